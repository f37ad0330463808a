// GetModuleFileNameW and the current directory without a length limit, the process heap, and
// ExitProcess.
#include "platform/win32/process.h"

#include <algorithm>
#include <cstdio>

#include "platform/win32/edit_text.h"
#include "platform/win32/gbk_wide.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {
namespace {

std::wstring ModuleFileName() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return std::wstring();
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    name.resize(name.size() * 2);  // the name was cut: ask again with more room
  }
}

std::wstring WorkingDirectory() {
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring directory(size, L'\0');
  directory.resize(GetCurrentDirectoryW(size, directory.data()));
  return directory;
}

void Replace(std::wstring& text, wchar_t from, wchar_t to) {
  std::replace(text.begin(), text.end(), from, to);
}

}  // namespace

std::string Paths::HandOut(std::wstring path) {
  Replace(path, L'\\', L'/');
  std::string gbk = ToGbk(path);
  handed_out_.emplace_back(gbk, path);
  return gbk;
}

std::string Paths::ProgramFileName() { return HandOut(ModuleFileName()); }

std::string Paths::CurrentDirectory() { return HandOut(WorkingDirectory()); }

bool Paths::SetCurrentDirectory(const std::string& directory) {
  if (directory.empty()) return false;
  std::wstring wide = GbkToWide(directory);
  for (const auto& [gbk, original] : handed_out_) {
    if (gbk == directory) {
      wide = original;
      break;
    }
    if (gbk.size() > directory.size() && gbk.compare(0, directory.size(), directory) == 0 &&
        gbk[directory.size()] == '/') {
      // The same number of parts of the original name: '/' is never part of a GBK character.
      std::size_t end = std::wstring::npos;
      std::size_t from = 0;
      for (auto slashes = std::count(directory.begin(), directory.end(), '/'); slashes >= 0;
           --slashes) {
        end = original.find(L'/', from);
        from = end + 1;
      }
      wide = original.substr(0, end);
      break;
    }
  }
  Replace(wide, L'/', L'\\');
  return SetCurrentDirectoryW(wide.c_str()) != 0;
}

void* HeapAllocate(std::size_t size) {
  // A zero-byte request still gets a block of its own.
  return HeapAlloc(GetProcessHeap(), 0, size == 0 ? 1 : size);
}

void HeapFree(void* block) {
  if (block != nullptr) ::HeapFree(GetProcessHeap(), 0, block);
}

void EndProcess(int exit_code) {
  std::fflush(nullptr);
  ::ExitProcess(static_cast<UINT>(exit_code));
}

}  // namespace platform::win32
