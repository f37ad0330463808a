// The frame's memory services: every block handed to a handler comes from AllocateMemory and goes
// back through FreeMemory. Texts are zero-terminated GBK bytes; null is the empty text.
#pragma once

#include <cstddef>
#include <cstdint>

namespace frame {

// Never returns null: a block the heap cannot give ends the program with a run-time error.
void* AllocateMemory(std::size_t size);

// Ignores null and every address inside the constant data block; gives everything else back.
void FreeMemory(const void* address);

// The program's constant data block, whose texts FreeMemory never gives back; null for none.
void SetConstantBlock(const void* begin, std::size_t size);

// A text to hand out: null for a null or empty source, else a new block of length + 1 bytes.
char* MakeText(const char* source);
// The same for a run of n bytes: null when n is 0, else n bytes and a terminating zero.
char* MakeText(const char* bytes, std::size_t length);

// A byte block holds the word 1, the word n and the n bytes; the empty byte string is null.
inline constexpr std::size_t kByteBlockHeader = 8;
unsigned char* MakeBytes(const void* data, std::size_t length);
// The count word of a byte block (or of an array block), read little-endian; 0 for null.
std::uint32_t BlockCount(const void* block);
inline const unsigned char* BlockData(const void* block) {
  return static_cast<const unsigned char*>(block) + kByteBlockHeader;
}

}  // namespace frame
