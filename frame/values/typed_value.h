// The 12-byte typed value in which every command argument and result travels: an 8-byte value
// field, little-endian, followed by a 32-bit type code. Commands decide by the code what to read.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace frame {

// Basic types have bits 31 and 30 set to 1 and 0.
inline constexpr std::uint32_t kTypeNone = 0;
inline constexpr std::uint32_t kTypeByte = 0x80000101;
inline constexpr std::uint32_t kTypeShort = 0x80000201;
inline constexpr std::uint32_t kTypeInteger = 0x80000301;
inline constexpr std::uint32_t kTypeLong = 0x80000401;
inline constexpr std::uint32_t kTypeSingle = 0x80000501;
inline constexpr std::uint32_t kTypeDouble = 0x80000601;
inline constexpr std::uint32_t kTypeBool = 0x80000002;
inline constexpr std::uint32_t kTypeDateTime = 0x80000003;
inline constexpr std::uint32_t kTypeText = 0x80000004;
inline constexpr std::uint32_t kTypeBytes = 0x80000005;
inline constexpr std::uint32_t kTypeRoutine = 0x80000006;

// A basic type code plus this flag is an array of that type; the value field holds its block.
inline constexpr std::uint32_t kArrayFlag = 0x20000000;

// Window and control types: bits 31 and 30 clear, high 16 bits 1, low 16 bits the type number.
// The unit records of a window description carry the same codes (the frame checks that they
// agree, in frame/windows/window_table.cpp).
inline constexpr std::uint32_t kTypeWindow = 0x00010001;
inline constexpr std::uint32_t kTypeEditBox = 0x00010005;
inline constexpr std::uint32_t kTypeLabel = 0x0001000A;
inline constexpr std::uint32_t kTypeButton = 0x0001000B;

constexpr bool IsBasicType(std::uint32_t code) { return (code & 0xC0000000u) == 0x80000000u; }

// The numeric test looks at the lowest byte only, so it also holds for numeric arrays.
constexpr bool IsNumericType(std::uint32_t code) {
  return IsBasicType(code) && (code & 0xFFu) == 0x01u;
}

constexpr bool IsArrayType(std::uint32_t code) { return (code & kArrayFlag) != 0; }

constexpr bool IsUnitType(std::uint32_t code) {
  return code != 0 && (code & 0xC0000000u) == 0 && (code >> 16) == 1;
}

// Width in bytes of one element: 1, 2, 4 or 8 for the number types (arrays included), else 0.
constexpr std::uint32_t ElementWidth(std::uint32_t code) {
  switch (code & ~kArrayFlag) {
    case kTypeByte:
      return 1;
    case kTypeShort:
      return 2;
    case kTypeInteger:
    case kTypeSingle:
      return 4;
    case kTypeLong:
    case kTypeDouble:
      return 8;
    default:
      return 0;
  }
}

struct TypedValue {
  unsigned char value[8];
  std::uint32_t type;

  // Builders: a datum narrower than 8 bytes sits in the low bytes, the rest is 0.
  static TypedValue Omitted() { return {}; }
  static TypedValue Of(std::uint32_t type_code, std::uint64_t bits) {
    TypedValue v{};
    v.SetBits(bits);
    v.type = type_code;
    return v;
  }
  static TypedValue Byte(std::uint8_t x) { return Of(kTypeByte, x); }
  static TypedValue Short(std::int16_t x) { return Of(kTypeShort, static_cast<std::uint16_t>(x)); }
  static TypedValue Integer(std::int32_t x) {
    return Of(kTypeInteger, static_cast<std::uint32_t>(x));
  }
  static TypedValue Long(std::int64_t x) { return Of(kTypeLong, static_cast<std::uint64_t>(x)); }
  static TypedValue Single(float x) { return Of(kTypeSingle, std::bit_cast<std::uint32_t>(x)); }
  static TypedValue Double(double x) { return Of(kTypeDouble, std::bit_cast<std::uint64_t>(x)); }
  static TypedValue Bool(bool x) { return Of(kTypeBool, x ? 1u : 0u); }
  static TypedValue DateTime(double x) {
    return Of(kTypeDateTime, std::bit_cast<std::uint64_t>(x));
  }
  static TypedValue Text(const char* text) { return Address(kTypeText, text); }
  static TypedValue Window(std::uint32_t window_id) { return Of(kTypeWindow, window_id); }
  // An address fills as much of the value field as it needs.
  static TypedValue Address(std::uint32_t type_code, const void* address) {
    return Of(type_code, reinterpret_cast<std::uintptr_t>(address));
  }

  // The whole value field as a little-endian 64-bit word; on a little-endian host a plain copy,
  // which the compiler makes one load or store (the byte loops it does not).
  std::uint64_t Bits() const {
    std::uint64_t bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&bits, value, sizeof bits);
      return bits;
    }
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | value[i];
    return bits;
  }
  void SetBits(std::uint64_t bits) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(value, &bits, sizeof bits);
      return;
    }
    for (unsigned char& byte : value) {
      byte = static_cast<unsigned char>(bits & 0xFFu);
      bits >>= 8;
    }
  }
  std::uint32_t Low() const { return static_cast<std::uint32_t>(Bits()); }
  std::uint32_t High() const { return static_cast<std::uint32_t>(Bits() >> 32); }

  float AsSingle() const { return std::bit_cast<float>(Low()); }
  double AsDouble() const { return std::bit_cast<double>(Bits()); }
  std::int64_t AsLong() const { return static_cast<std::int64_t>(Bits()); }
  std::int32_t AsInteger() const { return static_cast<std::int32_t>(Low()); }
  const void* AsAddress() const {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(Bits()));
  }
  const char* AsText() const { return static_cast<const char*>(AsAddress()); }
};

static_assert(sizeof(TypedValue) == 12, "a typed value is 12 bytes without padding");
static_assert(offsetof(TypedValue, value) == 0 && offsetof(TypedValue, type) == 8);
static_assert(sizeof(void*) <= 8, "an address must fit the value field");

// A command routine: result slot (zeroed by the caller), argument count, first argument.
using CommandRoutine = void (*)(TypedValue* result, std::int32_t count, const TypedValue* args);

// Calls a command with a zeroed result slot and hands the slot back.
TypedValue CallCommand(CommandRoutine command, std::int32_t count, const TypedValue* args);

template <typename... Args>
requires(std::same_as<Args, TypedValue>&&...) TypedValue
    CallCommand(CommandRoutine command, const Args&... args) {
  const TypedValue values[] = {args...};
  return CallCommand(command, static_cast<std::int32_t>(sizeof...(Args)), values);
}

}  // namespace frame
