// Standard output for a program of the Windows subsystem, which gets no console of its own: the
// handle its starter gave it (a pipe or a file, when the output is redirected), else the console
// of the program that started it (cmd.exe, PowerShell), attached for the one write.
#include "platform/common/gbk.h"
#include "platform/win32/gbk_wide.h"
#include "platform/win32/process.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {
namespace {

// Lines end in CR LF on Windows, in a file as on a console.
std::string WithWindowsLineEnds(std::string_view text) {
  std::string ended;
  for (const char c : text) {
    if (c == '\n' && (ended.empty() || ended.back() != '\r')) ended += '\r';
    ended += c;
  }
  return ended;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// A console takes UTF-16, whatever its code page.
bool WriteToConsole(HANDLE console, const std::string& gbk) {
  const std::wstring wide = GbkToWide(gbk);
  DWORD written = 0;
  return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
         written == wide.size();
}

bool WriteBytes(HANDLE handle, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written,
                   nullptr) ||
        written == 0)
      return false;
    done += written;
  }
  return true;  // WriteFile keeps nothing back: no flush (on a pipe it would wait for the reader)
}

bool WriteToParentConsole(const std::string& gbk) {
  // Refused with ERROR_ACCESS_DENIED when the program is in a console already (one its starter
  // shared with it): then that one is written to, and kept.
  const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
  if (!attached && GetLastError() != ERROR_ACCESS_DENIED) return false;
  HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  const bool written = console != INVALID_HANDLE_VALUE && WriteToConsole(console, gbk);
  if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
  if (attached) FreeConsole();
  return written;
}

}  // namespace

bool WriteOut(std::string_view gbk) {
  const std::string text = WithWindowsLineEnds(gbk);
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out != nullptr && out != INVALID_HANDLE_VALUE) {
    if (IsConsole(out)) return WriteToConsole(out, text);
    const DWORD type = GetFileType(out);
    // A redirection: a full disk or a closed pipe is a failure, not a reason to write elsewhere.
    if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) return WriteBytes(out, GbkToUtf8(text));
    // A character device (the NUL device) takes the bytes; a console handle inherited from a
    // console that is not ours does not, and the parent's console is tried.
    if (type == FILE_TYPE_CHAR && WriteBytes(out, GbkToUtf8(text))) return true;
  }
  return WriteToParentConsole(text);
}

}  // namespace platform::win32
