// Keeps the Wine session's desktop alive between the tests: Wine ends its desktop process soon
// after the last program on it, and a program that starts while it goes down gets no windows on
// the screen. This one has a window that is never shown and waits until Wine is ended.
#include <windows.h>

int main() {
  CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
