// The property calls of the tests.
#include "tests/support/property_calls.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/values/memory.h"
#include "frame/windows/property_access.h"
#include "program/identifiers.h"

namespace testing_support {
namespace {

// Carries test values across the frame's raw 64-bit property interface, where a number sits in the
// low half and an address may fill both. The typed reads start from ReadRaw; texts and byte blocks
// are copied and then freed, so a test never holds frame memory. Text and block writes end in
// WriteAddress, which passes the caller's own memory.
const void* AsAddress(std::uint64_t bits) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bits));
}

// The top byte is made unsigned before its shift, because 0x80 or more shifted by 24 as an int
// would run into the sign bit. Bytes 2, 1, 0, 0 give 258.
std::uint32_t Word(const unsigned char* at) {
  return static_cast<std::uint32_t>(at[0] | at[1] << 8 | at[2] << 16) |
         static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

std::uint64_t ReadRaw(std::uint32_t unit, std::int32_t property, std::int32_t element) {
  return frame::ReadProperty(program::kMainWindow, unit, property, element);
}

std::int32_t ReadNumber(std::uint32_t unit, std::int32_t property, std::int32_t element) {
  const std::uint64_t bits = ReadRaw(unit, property, element);
  // A failed expectation doesn't stop the test, so the low half is still returned.
  EXPECT_EQ(bits >> 32, 0u) << "property " << property;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::optional<std::string> ReadText(std::uint32_t unit, std::int32_t property) {
  const auto* text = static_cast<const char*>(AsAddress(ReadRaw(unit, property)));
  if (text == nullptr) return std::nullopt;
  std::string copy(text);
  EXPECT_FALSE(copy.empty()) << "an empty text is handed out as null";
  // Freed only after the copy is made, as the pointer is dead from here on.
  frame::FreeMemory(text);
  return copy;
}

std::optional<std::string> ReadBytes(std::uint32_t unit, std::int32_t property,
                                     std::int32_t element) {
  const auto* block =
      static_cast<const unsigned char*>(AsAddress(ReadRaw(unit, property, element)));
  if (block == nullptr) return std::nullopt;
  EXPECT_EQ(Word(block), 1u);
  // The length comes from the second word, so zero bytes inside the data survive. A block of 1,
  // then 3, then "abc" gives three bytes from offset 8.
  const std::uint32_t count = Word(block + 4);
  EXPECT_GT(count, 0u) << "an empty byte string is handed out as null";
  std::string bytes(reinterpret_cast<const char*>(block + 8), count);
  frame::FreeMemory(block);
  return bytes;
}

void WriteNumber(std::uint32_t unit, std::int32_t property, std::int32_t value,
                 std::int32_t element) {
  // A negative value goes as its 32-bit pattern, -1 as 0xFFFFFFFF, with the high half left 0.
  frame::WriteProperty(program::kMainWindow, unit, property, element,
                       static_cast<std::uint32_t>(value), 0);
}

void WriteAddress(std::uint32_t unit, std::int32_t property, const void* address,
                  std::int32_t element) {
  // The address is split into halves: 0x112345678 goes as 0x12345678 and 1.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
  frame::WriteProperty(program::kMainWindow, unit, property, element,
                       static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32));
}

void WriteText(std::uint32_t unit, std::int32_t property, const char* text) {
  WriteAddress(unit, property, text);
}

void WriteBytes(std::uint32_t unit, std::int32_t property, std::string_view bytes,
                std::int32_t element) {
  if (bytes.empty()) return WriteAddress(unit, property, nullptr, element);
  std::vector<unsigned char> block(8 + bytes.size());
  const auto n = static_cast<std::uint32_t>(bytes.size());
  // Both header words are laid out lowest byte first, as Word reads them: a length of 300 becomes
  // 0x2C, 1, 0, 0.
  for (int i = 0; i < 4; ++i) {
    block[static_cast<std::size_t>(i)] = i == 0 ? 1 : 0;
    block[static_cast<std::size_t>(4 + i)] = static_cast<unsigned char>(n >> (8 * i));
  }
  std::copy(bytes.begin(), bytes.end(), block.begin() + 8);
  // The block dies when this function returns, so its address is good only during the call.
  WriteAddress(unit, property, block.data(), element);
}

}  // namespace testing_support
