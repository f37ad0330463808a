// The edit boxes' case table against the toolkit's own conversion (QString::toUpper, toLower),
// for every unit of the BMP where it matters: where the character or its mapping has a GBK form,
// so that a box could hold one of them. The table maps one unit to one and only where the
// mapping goes back again, as the Windows edit control converts. The toolkit also applies the
// full mappings of several units ("\u00DF" -> "SS", U+0130 -> "i\u0307"), which no one-to-one
// table holds, and one-way mappings (the micro sign to Greek capital mu, whose lower case is
// small mu): for those, neither the character nor the table's mapping of it has a GBK form, so a
// box takes none of them.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/gbk.h"
#include "platform/common/input_policy.h"
#include "platform/qt/test_driver.h"
#include "tests/support/units.h"

namespace platform::qt {
namespace {

using testing_support::Units;

bool HasGbkForm(std::u16string_view text) {
  for (char16_t unit : text)
    if (GbkBytesOf(static_cast<char32_t>(unit)) > 0) return true;
  return false;
}

void ExpectAgreement(char16_t (*ours)(char16_t), std::u16string (*toolkit)(char16_t),
                     std::u16string (*back)(char16_t), const char* direction) {
  int compared = 0;
  for (char32_t code = 0; code <= 0xFFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    const auto unit = static_cast<char16_t>(code);
    const std::u16string mine(1, ours(unit));
    const std::u16string theirs = toolkit(unit);
    if (!HasGbkForm(std::u16string(1, unit)) && !HasGbkForm(mine) && !HasGbkForm(theirs)) continue;
    const bool one_way =
        theirs.size() == 1 && theirs[0] != unit && back(theirs[0]) != std::u16string(1, unit);
    if (theirs.size() > 1 || one_way) {
      // Neither the character nor what the table makes of it has a GBK form: a box takes none.
      EXPECT_FALSE(HasGbkForm(std::u16string(1, unit)) || HasGbkForm(mine))
          << direction << " of " << Units(std::u16string(1, unit)) << " is " << Units(theirs)
          << " in the toolkit, " << Units(mine) << " in the table";
      continue;
    }
    ++compared;
    EXPECT_EQ(Units(mine), Units(theirs)) << direction << " of " << Units(std::u16string(1, unit));
  }
  EXPECT_GT(compared, 20000) << direction;  // the GBK repertoire, not an empty loop
}

TEST(CaseConversion, AgreesWithTheToolkitWhereABoxCouldHoldEitherSide) {
  ExpectAgreement(UpperCaseOf, ToolkitUpperCase, ToolkitLowerCase, "upper case");
  ExpectAgreement(LowerCaseOf, ToolkitLowerCase, ToolkitUpperCase, "lower case");
}

}  // namespace
}  // namespace platform::qt
