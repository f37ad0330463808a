// The edit boxes' case table against the system's own conversion (CharUpperBuffW and
// CharLowerBuffW, what an EDIT of style ES_UPPERCASE or ES_LOWERCASE converts with), for every
// unit of the BMP where it matters: where the character or its mapping has a GBK form, so that a
// box could hold one of them.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/gbk.h"
#include "platform/common/input_policy.h"
#include "platform/win32/windows_api.h"
#include "tests/support/units.h"

namespace platform::win32 {
namespace {

std::string Unit(wchar_t unit) {
  return testing_support::Units(std::u16string(1, static_cast<char16_t>(unit)));
}

bool HasGbkForm(wchar_t unit) { return GbkBytesOf(static_cast<char32_t>(unit)) > 0; }

wchar_t SystemUpper(wchar_t unit) {
  CharUpperBuffW(&unit, 1);
  return unit;
}

wchar_t SystemLower(wchar_t unit) {
  CharLowerBuffW(&unit, 1);
  return unit;
}

void ExpectAgreement(char16_t (*ours)(char16_t), wchar_t (*system)(wchar_t),
                     const char* direction) {
  int compared = 0;
  for (unsigned code = 0; code <= 0xFFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    const auto unit = static_cast<wchar_t>(code);
    const auto mine = static_cast<wchar_t>(ours(static_cast<char16_t>(code)));
    const wchar_t theirs = system(unit);
    if (!HasGbkForm(unit) && !HasGbkForm(mine) && !HasGbkForm(theirs)) continue;
    ++compared;
    EXPECT_EQ(Unit(mine), Unit(theirs)) << direction << " of " << Unit(unit);
  }
  EXPECT_GT(compared, 20000) << direction;  // the GBK repertoire, not an empty loop
}

TEST(CaseConversion, AgreesWithTheSystemWhereABoxCouldHoldEitherSide) {
  ExpectAgreement(UpperCaseOf, SystemUpper, "upper case");
  ExpectAgreement(LowerCaseOf, SystemLower, "lower case");
}

}  // namespace
}  // namespace platform::win32
