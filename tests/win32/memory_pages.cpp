// Memory pages with VirtualAlloc and VirtualProtect, for the Windows build of the tests.
#include "tests/support/memory_pages.h"

#include <windows.h>

namespace testing_support::pages {

std::size_t Size() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize;
}

char* Map(std::size_t size) {
  return static_cast<char*>(VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
}

void ReadOnly(char* at, std::size_t size) {
  DWORD old;
  VirtualProtect(at, size, PAGE_READONLY, &old);
}

void NoAccess(char* at, std::size_t size) {
  DWORD old;
  VirtualProtect(at, size, PAGE_NOACCESS, &old);
}

void Unmap(char* at, std::size_t) { VirtualFree(at, 0, MEM_RELEASE); }

}  // namespace testing_support::pages
