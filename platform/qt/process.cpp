// Process services over the C library and /proc.
#include "platform/qt/process.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/common/gbk.h"

namespace platform::qt {

std::string ProgramFile() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::string();
    if (static_cast<std::size_t>(length) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    buffer.resize(buffer.size() * 2);  // the name may have been cut: ask again with more room
  }
}

std::string WorkingDirectory() {
  std::vector<char> buffer(256);
  for (;;) {
    if (getcwd(buffer.data(), buffer.size()) != nullptr) return std::string(buffer.data());
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
}

bool ChangeDirectory(const std::string& directory) { return chdir(directory.c_str()) == 0; }

void KeepAbsoluteSearchPath() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return;
  std::string kept;
  std::string_view rest(path);
  for (;;) {
    const std::size_t colon = rest.find(':');
    const std::string_view entry = rest.substr(0, colon);
    if (!entry.empty() && entry.front() == '/') {
      if (!kept.empty()) kept += ':';
      kept += entry;
    }
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  // An empty PATH would stand for the current folder again; without one the C library's default
  // folders are searched.
  if (kept.empty()) {
    unsetenv("PATH");
  } else {
    setenv("PATH", kept.c_str(), 1);
  }
}

bool WriteOut(std::string_view gbk) {
  const std::string utf8 = GbkToUtf8(gbk);
  const bool written = std::fwrite(utf8.data(), 1, utf8.size(), stdout) == utf8.size();
  return std::fflush(stdout) == 0 && written;
}

std::uint64_t ThreadId() { return static_cast<std::uint64_t>(syscall(SYS_gettid)); }

void EndProcess(int exit_code) {
  // As a process exit on the desktop the program came from: no destructors and no exit
  // handlers run; what the C library buffered still goes out.
  std::fflush(nullptr);
  _exit(exit_code & 0xFF);
}

}  // namespace platform::qt
