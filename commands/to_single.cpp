// ToSingle by the argument's type code: the numbers by the hardware's round-to-nearest
// conversions, texts by the text path, everything else +0.
#include "commands/to_single.h"

#include <bit>
#include <cstring>

#include "commands/plain_decimal.h"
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

const char* TextOf(std::uint64_t field) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(field));
}

std::uint32_t SingleBitsOf(const frame::TypedValue& arg) {
  const std::uint64_t field = ValueField(arg);
  switch (arg.type) {
    case frame::kTypeText:
      return std::bit_cast<std::uint32_t>(detail::TextToSingleByFullPath(TextOf(field)));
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

void PutSingle(frame::TypedValue* result, std::uint32_t bits) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(result->value, &bits, sizeof bits);
  } else {
    for (int i = 0; i < 4; ++i) result->value[i] = static_cast<unsigned char>(bits >> (8 * i));
  }
}

// Every argument but a text that starts with a plain decimal.
[[gnu::noinline]] void ToSingleOfAnyArgument(frame::TypedValue* result,
                                             const frame::TypedValue* args) {
  PutSingle(result, args != nullptr ? SingleBitsOf(args[0]) : 0);
}

}  // namespace

void ToSingle(frame::TypedValue* result, std::int32_t /*count*/,
              const frame::TypedValue* args) noexcept {
  // What the calculate handler passes most: a text someone typed, or the index read back.
  if (args != nullptr && args[0].type == frame::kTypeText) [[likely]] {
    const char* text = TextOf(ValueField(args[0]));
    float single;
    if (text != nullptr && PlainDecimalToSingle(text, single)) {
      return PutSingle(result, std::bit_cast<std::uint32_t>(single));
    }
  }
  ToSingleOfAnyArgument(result, args);
}

}  // namespace commands
