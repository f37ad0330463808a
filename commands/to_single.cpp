// ToSingle by the argument's type code: the numbers by the hardware's round-to-nearest
// conversions, texts by the text path, everything else +0.
#include "commands/to_single.h"

#include <bit>
#include <cstring>

#include "commands/text_to_single.h"

namespace commands {
namespace {

template <typename T>
std::uint32_t Bits(T value) {
  return std::bit_cast<std::uint32_t>(static_cast<float>(value));
}

// The value field as one little-endian word, read in one load where the host is little-endian.
std::uint64_t ValueField(const frame::TypedValue& arg) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t field;
    std::memcpy(&field, arg.value, sizeof field);
    return field;
  } else {
    return arg.Bits();
  }
}

std::uint32_t SingleBitsOf(const frame::TypedValue& arg) {
  const std::uint64_t field = ValueField(arg);
  if (arg.type == frame::kTypeText) [[likely]] {  // what the calculate handler passes most
    return std::bit_cast<std::uint32_t>(
        TextToSingle(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(field))));
  }
  switch (arg.type) {
    case frame::kTypeByte:
      return Bits(static_cast<std::uint8_t>(field));
    case frame::kTypeShort:
      return Bits(static_cast<std::int16_t>(field));
    case frame::kTypeInteger:
    case frame::kTypeBool:  // the 32-bit word, read as a signed integer
      return Bits(static_cast<std::int32_t>(field));
    case frame::kTypeLong:
      return Bits(static_cast<std::int64_t>(field));  // one rounding
    case frame::kTypeRoutine:
      // An address fills as much of the value field as it needs: read it at its full width.
      return Bits(static_cast<std::uintptr_t>(field));
    case frame::kTypeSingle:
      return static_cast<std::uint32_t>(field);  // the bits as they are, a NaN's payload too
    case frame::kTypeDouble:
      return Bits(std::bit_cast<double>(field));  // a NaN comes out quiet
    default:
      return 0;  // date-time, bytes, arrays, omitted, windows and controls, unknown codes
  }
}

}  // namespace

void ToSingle(frame::TypedValue* result, std::int32_t /*count*/,
              const frame::TypedValue* args) noexcept {
  const std::uint32_t bits = args != nullptr ? SingleBitsOf(args[0]) : 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(result->value, &bits, sizeof bits);
  } else {
    for (int i = 0; i < 4; ++i) result->value[i] = static_cast<unsigned char>(bits >> (8 * i));
  }
}

}  // namespace commands
