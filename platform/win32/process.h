// The process services: the program's file name and the current directory as GBK texts with '/'
// between their parts (as the frame splits them), the heap, and the end of the process.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::win32 {

class Paths {
 public:
  std::string ProgramFileName();
  std::string CurrentDirectory();
  // Also a directory whose name has no GBK form: a text that this object handed out (or a
  // directory part of one) goes back to the original name.
  bool SetCurrentDirectory(const std::string& directory);

 private:
  std::string HandOut(std::wstring path);
  std::vector<std::pair<std::string, std::wstring>> handed_out_;
};

// The GBK text on the program's standard output. A program of the Windows subsystem has one only
// when its starter gave it one (a pipe or a file: UTF-8, lines ended by CR LF, as a console
// program's C library writes them); otherwise the text goes to the console of the program that
// started it, if that has one. False when neither took it.
bool WriteOut(std::string_view gbk);

void* HeapAllocate(std::size_t size);
void HeapFree(void* block);

// As ExitProcess does: no destructors and no exit handlers; what the C library buffered still
// goes out. -1 is the exit code 0xFFFFFFFF.
[[noreturn]] void EndProcess(int exit_code);

}  // namespace platform::win32
