// The date-time text: every day of the range against a calendar counted day by day, and the
// rounding of the time of day to the second with its carries.
#include "commands/date_time_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace commands {
namespace {

std::string Text(double value) {
  char text[kMaxDateTimeLength];
  const std::size_t length = FormatDateTime(value, text);
  EXPECT_LE(length, kMaxDateTimeLength);
  return std::string(text, length);
}

// GBK units: 年 月 日 时 分 秒.
std::string Date(int year, int month, int day) {
  char text[40];
  std::snprintf(text, sizeof text, "%d\xC4\xEA%d\xD4\xC2%d\xC8\xD5", year, month, day);
  return text;
}

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

TEST(DateTimeText, EveryDayOfTheRange) {
  const int days_in_month[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int year = 100;
  int month = 1;
  int day = 1;
  int mismatches = 0;
  for (int ole = -657434; ole <= 2958465; ++ole) {
    if (Text(ole) != Date(year, month, day) && ++mismatches <= 5) {
      ADD_FAILURE() << ole << ": " << Text(ole) << " instead of " << Date(year, month, day);
    }
    const int length = days_in_month[month - 1] + (month == 2 && Leap(year) ? 1 : 0);
    if (++day > length) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  EXPECT_EQ(10000, year) << "the last day is 9999-12-31";
  EXPECT_EQ(Date(1899, 12, 30), Text(0));
  EXPECT_EQ(Date(1900, 3, 1), Text(61));  // 1900 has no 29 February
  EXPECT_EQ(Date(2000, 2, 29), Text(36585));
}

TEST(DateTimeText, TimeOfDay) {
  const double second = 1.0 / 86400;
  const std::string day0 = Date(1899, 12, 30);
  struct Case {
    double value;
    std::string text;
  };
  const Case cases[] = {
      {0.25, day0 + "6\xCA\xB1"},
      {-0.5, day0 + "12\xCA\xB1"},  // the fraction counts forward from midnight of day 0
      {-1.25, Date(1899, 12, 29) + "6\xCA\xB1"},
      {0.51 * second, day0 + "0\xCA\xB1"
                             "0\xB7\xD6"
                             "1\xC3\xEB"},
      {0.49 * second, day0},
      // 1/256 day is exactly 337.5 seconds; the double below it is just under.
      {1.0 / 256, day0 + "0\xCA\xB1"
                         "5\xB7\xD6"
                         "38\xC3\xEB"},
      {std::nextafter(1.0 / 256, 0.0), day0 + "0\xCA\xB1"
                                              "5\xB7\xD6"
                                              "37\xC3\xEB"},
      {3661 * second, day0 + "1\xCA\xB1"
                             "1\xB7\xD6"
                             "1\xC3\xEB"},
      {60 * second, day0 + "0\xCA\xB1"
                           "1\xB7\xD6"},
      // Rounding to the second carries into the next day, month and year.
      {1 - 0.4 * second, Date(1899, 12, 31)},
      {-1 - (1 - 0.4 * second), day0},
      {2 - 0.3 * second, Date(1900, 1, 1)},
      {2958464.99999999, Date(9999, 12, 31)},
      // Limits: beyond them the value is the limit itself, its time of day midnight.
      {2958465.75, Date(9999, 12, 31)},
      {-657434.5, Date(100, 1, 1)},
      {-1e308, Date(100, 1, 1)},
      {std::nan(""), Date(9999, 12, 31)},
      {-std::nan(""), Date(9999, 12, 31)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, Text(c.value)) << std::hexfloat << c.value;
}

}  // namespace
}  // namespace commands
