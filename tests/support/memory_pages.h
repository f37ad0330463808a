// Pages of the system's virtual memory for tests that put data next to an inaccessible page:
// reserved read-write, then made read-only or inaccessible. memory_pages_posix.cpp has them with
// mmap, tests/win32/memory_pages.cpp with VirtualAlloc.
#pragma once

#include <cstddef>

namespace testing_support::pages {

std::size_t Size();
// Null when the pages cannot be had.
char* Map(std::size_t size);
void ReadOnly(char* at, std::size_t size);
void NoAccess(char* at, std::size_t size);
void Unmap(char* at, std::size_t size);

}  // namespace testing_support::pages
