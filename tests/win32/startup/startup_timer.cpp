// Start-up of bmi.exe against the bare Win32 window with the same controls, timed the same way
// in the same run: from process creation until the program has shown and painted its window and
// waits for input (WaitForInputIdle), rounds taken in turn. Prints the medians and the ratio.
//
//   startup_timer ROUNDS PROGRAM.exe PEER.exe [REPORT.txt]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::wstring WindowsPath(const char* path) {
  std::wstring wide;
  for (const char* c = path; *c != '\0'; ++c) wide += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  return path[0] == '/' ? L"Z:" + wide : wide;
}

bool HasVisibleWindow(DWORD process) {
  struct Search {
    DWORD process;
    bool found;
  } search{process, false};
  EnumWindows(
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner == s.process && IsWindowVisible(hwnd)) s.found = true;
        return !s.found;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void CloseWindowsOf(DWORD process) {
  EnumWindows(
      [](HWND hwnd, LPARAM data) -> BOOL {
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner == static_cast<DWORD>(data) && IsWindowVisible(hwnd))
          PostMessageW(hwnd, WM_CLOSE, 0, 0);
        return TRUE;
      },
      static_cast<LPARAM>(process));
}

// Milliseconds from CreateProcess to the first wait for input; negative when it failed.
double StartOnce(const std::wstring& program) {
  std::wstring command = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  LARGE_INTEGER frequency, begin, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info))
    return -1;
  const DWORD idle = WaitForInputIdle(info.hProcess, 20000);
  QueryPerformanceCounter(&end);
  const bool shown = idle == 0 && HasVisibleWindow(info.dwProcessId);
  CloseWindowsOf(info.dwProcessId);
  if (WaitForSingleObject(info.hProcess, 10000) != WAIT_OBJECT_0)
    TerminateProcess(info.hProcess, 1);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  if (!shown) return -1;
  return static_cast<double>(end.QuadPart - begin.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fputs("usage: startup_timer ROUNDS PROGRAM.exe PEER.exe [REPORT.txt]\n", stderr);
    return 2;
  }
  const int rounds = std::max(1, std::atoi(argv[1]));
  const std::wstring program = WindowsPath(argv[2]);
  const std::wstring peer = WindowsPath(argv[3]);
  StartOnce(program);  // both once before timing: the files and the session are warm alike
  StartOnce(peer);
  std::vector<double> ours, theirs;
  for (int i = 0; i < rounds; ++i) {
    const double a = StartOnce(program);
    const double b = StartOnce(peer);
    if (a < 0 || b < 0) {
      std::fprintf(stderr, "startup_timer: %s did not show its window\n",
                   a < 0 ? argv[2] : argv[3]);
      return 1;
    }
    ours.push_back(a);
    theirs.push_back(b);
  }
  const double mine = Median(ours);
  const double bare = Median(theirs);
  char report[400];
  std::snprintf(report, sizeof report,
                "start-up to the first painted window, median of %d rounds under Wine:\n"
                "  bmi.exe            %7.1f ms\n"
                "  bare Win32 window  %7.1f ms\n"
                "  ratio              %7.2fx\n",
                rounds, mine, bare, mine / bare);
  std::fputs(report, stdout);
  if (argc == 5) {
    if (FILE* file = _wfopen(WindowsPath(argv[4]).c_str(), L"w")) {
      std::fputs(report, file);
      std::fclose(file);
    }
  }
  return 0;
}
