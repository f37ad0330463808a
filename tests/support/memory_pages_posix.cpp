// Memory pages with mmap and mprotect.
#include <sys/mman.h>
#include <unistd.h>

#include "tests/support/memory_pages.h"

namespace testing_support::pages {

// Protection works on whole pages, so callers lay out their blocks in multiples of the size
// returned here and start each change on a page boundary.
std::size_t Size() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

char* Map(std::size_t size) {
  void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap reports failure as MAP_FAILED, not as null.
  return block == MAP_FAILED ? nullptr : static_cast<char*>(block);
}

void ReadOnly(char* at, std::size_t size) { mprotect(at, size, PROT_READ); }
void NoAccess(char* at, std::size_t size) { mprotect(at, size, PROT_NONE); }
void Unmap(char* at, std::size_t size) { munmap(at, size); }

}  // namespace testing_support::pages
