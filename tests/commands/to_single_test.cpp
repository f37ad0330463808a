// ToSingle through CallCommand: the table of texts and of the other argument types, as bit
// patterns, and the rule that the command writes the low 4 bytes of the slot and nothing else.
#include "commands/to_single.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/commands/single_bits.h"

namespace commands {
namespace {

using frame::TypedValue;

// One row of a table: the name labels a failure, and expected is the low 32 bits of the result
// slot. Comparing bits instead of floats tells -0 from +0 and lets a NaN payload be checked, which
// == cannot do.
struct Case {
  std::string name;
  TypedValue argument;
  std::uint32_t expected;
};

constexpr std::uint32_t kPlusInfinity = 0x7F800000;
constexpr std::uint32_t kMinusInfinity = 0xFF800000;
constexpr std::uint32_t kMinusZero = 0x80000000;

// The label is built from the text itself, so the pointer must not be null; the null text goes
// through Of with a fixed name.
Case Text(const char* text, std::uint32_t expected) {
  return {std::string("text \"") + text + "\"", TypedValue::Text(text), expected};
}

// clang-format off
std::vector<Case> TextCases() {
  // The expected values are IEEE single patterns: 1.75 is 1.11 in binary, so 0x3F800000 for the
  // exponent plus the fraction 0x600000 gives 0x3FE00000. Where a digit follows a byte escape the
  // literal is split in two, because a hex escape takes in every hex digit after it.
  return {
      Text("", 0),
      Text("1.75", 0x3FE00000),
      Text("   1.75", 0x3FE00000),
      Text("\xA1\xA1" "1.75", 0x3FE00000),                  // 　1.75, ideographic space
      Text("\xA3\xB1\xA3\xAE\xA3\xB7\xA3\xB5", 0x3FE00000),  // １．７５
      Text("\xA3\xAD\xA3\xB6\xA3\xB0", 0xC2700000),          // －６０
      Text("60kg", 0x42700000),
      Text("1.75\xC3\xD7", 0x3FE00000),  // 1.75米
      Text("1,75", 0x3F800000),
      Text(".5", 0x3F000000),
      Text("5.", 0x40A00000),
      Text("-.5", 0xBF000000),
      Text("+", 0),
      Text("- 1", 0),
      Text("--1", 0),
      Text("abc", 0),
      Text("-abc", 0),  // no number: +0 whatever the sign
      Text("-0", kMinusZero),
      Text("0x1A", 0),
      Text("1e3", 0x447A0000),
      Text("1d3", 0x447A0000),
      Text("1E+03", 0x447A0000),
      Text("1e", 0x3F800000),
      Text("1e+", 0x3F800000),
      Text("1ex", 0x3F800000),
      Text("1e39", kPlusInfinity),  // beyond the single range, inside the double range
      Text("1e400", kPlusInfinity),
      Text("-1e400", kMinusInfinity),
      Text("1e-50", 0),
      Text("-1e-50", kMinusZero),
      Text("1.#INF", 0x3F800000),
      Text("-1.#INF", 0xBF800000),
      Text("1.#QNAN", 0x3F800000),
      Text("19.5918", 0x419CBC02),  // 19.591800689697265625
      Text("18.4", 0x41933333),     // 18.3999996185302734375
      Text("16777217", 0x4B800000),  // a single midpoint: ties to even, 16777216
      Text("inf", 0),
      Text("nan", 0),
      Text("#1", 0),
      Text(".", 0),
      Text("-0e99999", kMinusZero),  // a zero mantissa keeps its sign, whatever the exponent
      Text("0.000", 0),
      Text("1-2", 0x3F800000),
      Text("\t\n\v\f\r 2", 0x40000000),
      Text("\xA3\xAB" "2\xA3\xC5" "2", 0x43480000),  // ＋2Ｅ2
      Text("3\xA3\xE4" "1", 0x41F00000),             // 3ｄ1
      Text("2\xA3", 0x40000000),                     // a lone lead byte before the zero
      Text("\xA3\xB2\xA3", 0x40000000),              // ２ and a lone lead byte
      Text("\xA1\xAB" "1", 0),                       // ～ folds to "~", no number
      Text("\x81\x31" "1", 0),                       // a pair outside the table, trail "1"
      Text("1\xA3\x31", 0x3F800000),                 // 0xA3 with a trail outside A1..FE
      Text("3.4028235e38", 0x7F7FFFFF),
      Text("3.4028236e38", kPlusInfinity),
      Text("1.4e-45", 0x00000001),
      Text("7e-46", 0),  // below half the smallest subnormal
      Text("1.1754943e-38", 0x00800000),
  };
}
// clang-format on

Case Of(const char* name, TypedValue argument, std::uint32_t expected) {
  return {name, argument, expected};
}

std::vector<Case> OtherTypeCases() {
  // Works on a copy and leaves the low 32 bits as they are. OR can only add bits, so the upper
  // half ends up as the given pattern only if it was zero before.
  const auto with_high = [](TypedValue v, std::uint32_t high) {
    // Bytes that do not belong to the type must not be read.
    v.SetBits(v.Bits() | (std::uint64_t{high} << 32));
    return v;
  };
  // 200 is 0xC8; with 0x7F in the next byte a little-endian 16-bit read would see 0x7FC8, or
  // 32712. The expected 0x43480000 is 200 = 1.5625 * 2^7.
  TypedValue byte_with_junk = TypedValue::Byte(200);
  byte_with_junk.value[1] = 0x7F;
  // The junk sits just past the two bytes of the short, so the sign has to come from bit 15:
  // 0xFFFB is -5, while a four-byte read gives another number.
  TypedValue short_with_junk = TypedValue::Short(-5);
  short_with_junk.value[2] = 0x12;
  // 16777219 lies halfway between the singles 16777218 and 16777220 and goes to the one with the
  // even mantissa, 0x4B800002. Singles just above 2^60 are 2^37 apart, so 2^36 is the midpoint and
  // the extra 1 decides upwards; doubles there are 256 apart and would lose it. The word
  // 0xFFFFFFFF is -1 as a bool but 4294967295 as a routine pointer, which rounds to 2^32.
  return {
      Of("byte 255", TypedValue::Byte(255), 0x437F0000),
      Of("byte with junk above it", byte_with_junk, 0x43480000),
      Of("short -32768", TypedValue::Short(-32768), 0xC7000000),
      Of("short with junk above it", short_with_junk, 0xC0A00000),
      Of("integer 16777217", TypedValue::Integer(16777217), 0x4B800000),
      Of("integer 16777219 ties to even", TypedValue::Integer(16777219), 0x4B800002),
      Of("integer -2147483648", TypedValue::Integer(std::numeric_limits<std::int32_t>::min()),
         0xCF000000),
      Of("integer with junk above it", with_high(TypedValue::Integer(-3), 0x5555), 0xC0400000),
      Of("bool true", TypedValue::Bool(true), 0x3F800000),
      Of("bool false", TypedValue::Bool(false), 0),
      Of("bool word read as signed", TypedValue::Of(frame::kTypeBool, 0xFFFFFFFF), 0xBF800000),
      // 2^60 + 2^36 + 1 is above a single midpoint; by way of a double it would tie down.
      Of("long rounded once", TypedValue::Long(0x1000001000000001), 0x5D800001),
      Of("long minimum", TypedValue::Long(std::numeric_limits<std::int64_t>::min()), 0xDF000000),
      Of("long 2^53 + 1", TypedValue::Long((std::int64_t{1} << 53) + 1), 0x5A000000),
      Of("routine pointer unsigned", TypedValue::Of(frame::kTypeRoutine, 0xFFFFFFFF), 0x4F800000),
      Of("single 1.75", TypedValue::Single(1.75f), 0x3FE00000),
      Of("single -0", TypedValue::Of(frame::kTypeSingle, 0x80000000), kMinusZero),
      Of("single signalling NaN keeps its payload", TypedValue::Of(frame::kTypeSingle, 0x7FA00001),
         0x7FA00001),
      Of("single with junk above it", with_high(TypedValue::Single(2.5f), 0xFFFFFFFF), 0x40200000),
      Of("double 1e39", TypedValue::Double(1e39), kPlusInfinity),
      Of("double -1e39", TypedValue::Double(-1e39), kMinusInfinity),
      Of("double 0.1", TypedValue::Double(0.1), 0x3DCCCCCD),
      Of("double 1 + 2^-24 ties to even", TypedValue::Double(1.0 + 0x1p-24), 0x3F800000),
      Of("double 1 + 3 * 2^-24 ties to even", TypedValue::Double(1.0 + 0x3p-24), 0x3F800002),
      Of("double 1e-50", TypedValue::Double(1e-50), 0),
      Of("double -1e-50", TypedValue::Double(-1e-50), kMinusZero),
      Of("double smallest subnormal single", TypedValue::Double(0x1p-149), 0x00000001),
      Of("double -infinity", TypedValue::Double(-HUGE_VAL), kMinusInfinity),
      Of("date-time", TypedValue::DateTime(45000.5), 0),
      Of("bytes", TypedValue::Address(frame::kTypeBytes, "\1\0\0\0\1\0\0\0\x37"), 0),
      Of("integer array", TypedValue::Of(frame::kTypeInteger | frame::kArrayFlag, 0x1234), 0),
      Of("double array", TypedValue::Of(frame::kTypeDouble | frame::kArrayFlag, 0x1234), 0),
      Of("omitted", TypedValue::Omitted(), 0),
      Of("window", TypedValue::Window(0x52010001), 0),
      Of("edit box", TypedValue::Of(frame::kTypeEditBox, 7), 0),
      Of("unknown basic code", TypedValue::Of(0x80000007, 7), 0),
      Of("null text", TypedValue::Text(nullptr), 0),
  };
}

void ExpectCase(const Case& c) {
  SCOPED_TRACE(c.name);
  const TypedValue result = frame::CallCommand(ToSingle, c.argument);
  EXPECT_SINGLE_BITS(c.expected, result.Low());
  // Both are zero because the slot starts out zero in CallCommand and the command leaves these
  // parts alone; the test with the patterned slot shows the latter.
  EXPECT_EQ(result.High(), 0u);
  EXPECT_EQ(result.type, 0u);
}

TEST(ToSingle, Texts) {
  for (const Case& c : TextCases()) ExpectCase(c);
}

TEST(ToSingle, OtherTypes) {
  for (const Case& c : OtherTypeCases()) ExpectCase(c);
}

TEST(ToSingle, DoubleNaNBecomesQuietNaN) {
  for (const std::uint64_t nan :
       {0x7FF0000000000001ull, 0xFFF4000000000000ull, 0x7FF8000000000000ull}) {
    const TypedValue result = frame::CallCommand(ToSingle, TypedValue::Of(frame::kTypeDouble, nan));
    // The mask is the exponent field plus the quiet bit. The first NaN depends on that bit being
    // set: its one payload bit is the lowest of 52, and narrowing to 23 drops the lower 29, which
    // alone would leave the pattern of infinity. The rest of the payload is left open.
    EXPECT_EQ(result.Low() & 0x7FC00000u, 0x7FC00000u) << std::hex << nan;
    EXPECT_EQ(result.Low() >> 31, static_cast<std::uint32_t>(nan >> 63));
    EXPECT_EQ(result.High(), 0u);
  }
}

TEST(ToSingle, WritesOnlyTheLowFourBytesAndReadsOnlyTheFirstArgument) {
  const TypedValue args[] = {TypedValue::Text("60"), TypedValue::Text("7")};
  // Even a count of 0 has to read the first argument, so each round expects 60; a 7 would mean
  // that the second was taken.
  for (const std::int32_t count : {0, 1, 2}) {
    TypedValue slot;
    // A patterned slot is needed here, since a stray write of zeros would not show in a zeroed
    // one.
    std::memset(&slot, 0xAA, sizeof slot);
    ToSingle(&slot, count, args);
    EXPECT_SINGLE_BITS(0x42700000u, slot.Low());
    EXPECT_EQ(slot.High(), 0xAAAAAAAAu);
    EXPECT_EQ(slot.type, 0xAAAAAAAAu);
  }
}

}  // namespace
}  // namespace commands
