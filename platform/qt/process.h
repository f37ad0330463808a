// The Linux process services behind the platform's process calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::qt {

// The running program's file, from /proc/self/exe, however long its name.
std::string ProgramFile();
// Empty when the directory cannot be read.
std::string WorkingDirectory();
bool ChangeDirectory(const std::string& directory);
// Takes the empty and relative entries out of PATH: the program runs in its own folder, and
// nothing it starts may be found there (or in whatever folder is current) by name.
void KeepAbsoluteSearchPath();
std::uint64_t ThreadId();
// The GBK text as UTF-8 on standard output, flushed; false (errno tells why) when it failed.
bool WriteOut(std::string_view gbk);
// Ends the process at once with the exit code (its low eight bits: -1 is 255).
[[noreturn]] void EndProcess(int exit_code);

}  // namespace platform::qt
