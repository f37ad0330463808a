// Property values to and from the two 32-bit halves of the property services.
#include "frame/windows/property_shapes.h"

#include <bit>
#include <cstring>

#include "frame/values/memory.h"

namespace frame {
namespace {

// Going through uintptr_t widens a 32-bit address with zeros, which leaves the high half 0 there.
std::uint64_t AddressOf(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

// An address fills as much of the value as it needs: on a 64-bit machine both halves.
const void* Address(std::uint32_t low, std::uint32_t high) {
  // Both halves are widened before the shift, since shifting a 32-bit value by 32 is undefined.
  // Low 0x89ABCDEF with high 1 gives 0x189ABCDEF; a 32-bit machine then keeps just the low half.
  const std::uint64_t bits = std::uint64_t{low} | std::uint64_t{high} << 32;
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bits));
}

}  // namespace

std::uint64_t PropertyResult(const std::optional<window::PropertyValue>& value) {
  if (!value) return 0;
  // The unsigned cast prevents sign extension: -1 comes back as 0x00000000FFFFFFFF, with the high
  // half 0.
  if (const auto* word = std::get_if<std::int32_t>(&*value))
    return static_cast<std::uint32_t>(*word);
  // The bit pattern is passed on, not a rounded number: 1.0 gives low 0 and high 0x3FF00000.
  if (const auto* number = std::get_if<double>(&*value))
    return std::bit_cast<std::uint64_t>(*number);
  if (const auto* text = std::get_if<window::Text>(&*value))
    return AddressOf(MakeText(text->bytes.data(), text->bytes.size()));
  const std::string& bytes = std::get<window::ByteString>(*value).bytes;
  return AddressOf(MakeBytes(bytes.data(), bytes.size()));
}

window::PropertyValue PropertyArgument(window::PropertyKind kind, std::uint32_t low,
                                       std::uint32_t high) {
  using K = window::PropertyKind;
  switch (kind) {
    case K::kInteger:
    case K::kChoice:
    case K::kColor:
    case K::kBool:
      // The high half is ignored for these kinds; low 0xFFFFFFFF is read as -1.
      return static_cast<std::int32_t>(low);
    case K::kDouble:
      return std::bit_cast<double>(std::uint64_t{low} | std::uint64_t{high} << 32);
    case K::kText: {
      // A text is read up to its terminating zero, whereas a byte block below brings its own count
      // and may hold zeros.
      const auto* text = static_cast<const char*>(Address(low, high));
      return window::Text{text != nullptr ? std::string(text) : std::string()};
    }
    case K::kBytes:
    case K::kFont: {
      const void* block = Address(low, high);
      if (block == nullptr) return window::ByteString{};
      const auto* data = reinterpret_cast<const char*>(BlockData(block));
      return window::ByteString{std::string(data, BlockCount(block))};
    }
  }
  return std::int32_t{0};
}

}  // namespace frame
