// The frame's memory services over the host's heap.
#include "frame/values/memory.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "frame/values/host.h"

namespace frame {
namespace {

// Blocks come from whichever host is installed at the moment of the call, and a refusal ends the
// program, so the builders below write into a new block without checking it. An empty text or byte
// string takes no block at all. The two variables here describe one address range, set by
// SetConstantBlock and consulted by FreeMemory, which lets callers free a text without knowing
// whether it is constant.
const unsigned char* constant_begin = nullptr;
std::size_t constant_size = 0;

[[noreturn]] void ReportAllocationFailure(std::size_t size) {
  Host().refused(size);
  std::abort();  // a host's refusal does not come back
}

bool InsideConstantBlock(const void* address) {
  if (constant_begin == nullptr || constant_size == 0) return false;
  const auto a = reinterpret_cast<std::uintptr_t>(address);
  const auto begin = reinterpret_cast<std::uintptr_t>(constant_begin);
  // Testing a >= begin first keeps the subtraction from wrapping. With begin 0x1000 and size 0x10,
  // 0x100F is inside and 0x1010 is not.
  return a >= begin && a - begin < constant_size;
}

// A run of bytes, the texts of numbers and boxes among them, by two copies of a fixed size that
// overlap as much as the length needs, instead of a call.
void CopyBytes(char* to, const char* from, std::size_t length) {
  // For 11 bytes the first copy covers 0 to 7 and the second 3 to 10.
  if (length >= 8 && length <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + length - 8, from + length - 8, 8);
  } else if (length >= 4 && length < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + length - 4, from + length - 4, 4);
  } else if (length < 4) {
    // The length must be at least 1, since length - 1 would wrap at 0; MakeText returns before
    // that. Length 1 writes index 0 three times, 2 writes 0, 1, 1, and 3 writes 0, 1, 2.
    to[0] = from[0];
    to[length / 2] = from[length / 2];
    to[length - 1] = from[length - 1];
  } else {
    std::memcpy(to, from, length);
  }
}

void PutWord(unsigned char* at, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(word >> (8 * i));
}

}  // namespace

void SetConstantBlock(const void* begin, std::size_t size) {
  constant_begin = static_cast<const unsigned char*>(begin);
  constant_size = begin != nullptr ? size : 0;
}

void* AllocateMemory(std::size_t size) {
  void* block = Host().allocate(size);
  if (block == nullptr) ReportAllocationFailure(size);
  return block;
}

void FreeMemory(const void* address) {
  if (address == nullptr || InsideConstantBlock(address)) return;
  Host().release(const_cast<void*>(address));
}

char* MakeText(const char* source) {
  if (source == nullptr) return nullptr;
  return MakeText(source, std::strlen(source));
}

char* MakeText(const char* bytes, std::size_t length) {
  if (length == 0) return nullptr;
  // For this one length, length + 1 would wrap to 0 and the copy would overrun the block.
  if (length == std::numeric_limits<std::size_t>::max()) ReportAllocationFailure(length);
  auto* text = static_cast<char*>(AllocateMemory(length + 1));
  CopyBytes(text, bytes, length);
  text[length] = '\0';
  return text;
}

unsigned char* MakeBytes(const void* data, std::size_t length) {
  if (length == 0) return nullptr;
  // The count has to fit its 32-bit word with room for the header, so 4294967287 is the longest
  // length accepted.
  if (length > std::numeric_limits<std::uint32_t>::max() - kByteBlockHeader)
    ReportAllocationFailure(length + kByteBlockHeader);
  auto* block = static_cast<unsigned char*>(AllocateMemory(length + kByteBlockHeader));
  PutWord(block, 1);
  PutWord(block + 4, static_cast<std::uint32_t>(length));
  std::memcpy(block + kByteBlockHeader, data, length);
  return block;
}

std::uint32_t BlockCount(const void* block) {
  if (block == nullptr) return 0;
  const auto* bytes = static_cast<const unsigned char*>(block) + 4;
  std::uint32_t count = 0;
  // The highest byte is taken first: 2C 01 00 00 gives 0x12C, which is 300.
  for (int i = 3; i >= 0; --i) count = count << 8 | bytes[i];
  return count;
}

}  // namespace frame
