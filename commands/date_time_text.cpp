// Date-time text: day and second of the day from the OLE date, the proleptic Gregorian calendar
// for the day, and GBK units between the numbers.
#include "commands/date_time_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "frame/values/extended.h"

namespace commands {
namespace {

constexpr double kFirstDay = -657434;  // 0100-01-01
constexpr double kLastDay = 2958465;   // 9999-12-31
constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 1970-01-01 back to 1899-12-30, the day 0 of OLE dates.
constexpr std::int64_t kOleDayZero = -25569;

struct Date {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// The civil date of a day counted from 1970-01-01, by eras of 400 years (146097 days) that start
// on 1 March, so that the leap day ends each year.
Date CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto day_of_era = static_cast<unsigned>(days - era * 146097);
  const unsigned year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const unsigned day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const unsigned shifted_month = (5 * day_of_year + 2) / 153;  // 0 is March
  const unsigned day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
  const unsigned month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
  const std::int64_t year =
      static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

char* PutNumber(char* p, std::int64_t n) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) *p++ = digits[--count];
  return p;
}

char* PutUnit(char* p, const char (&unit)[3]) {
  std::memcpy(p, unit, 2);
  return p + 2;
}

}  // namespace

std::size_t FormatDateTime(double value, char* out) {
  if (std::isnan(value) || value > kLastDay) value = kLastDay;
  if (value < kFirstDay) value = kFirstDay;
  const double whole_days = std::trunc(value);
  // The fraction is exact, and so is its product with 86400 in 64 bits (53 + 10 bits), so the
  // rounding to the second is decided on the exact number of seconds, halves up.
  const double fraction = std::fabs(value - whole_days);
  using frame::Extended;
  const Extended seconds = Extended::FromDouble(fraction) * Extended::FromDouble(86400);
  std::int64_t second_of_day = seconds.TruncateToInt64();
  if (seconds - Extended::FromInt64(second_of_day) >= Extended::FromDouble(0.5)) ++second_of_day;
  auto day = static_cast<std::int64_t>(whole_days);
  if (second_of_day == kSecondsPerDay) {
    ++day;
    second_of_day = 0;
  }

  const Date date = CivilFromDays(day + kOleDayZero);
  const std::int64_t hour = second_of_day / 3600;
  const std::int64_t minute = second_of_day / 60 % 60;
  const std::int64_t second = second_of_day % 60;
  char* p = out;
  p = PutUnit(PutNumber(p, date.year), "\xC4\xEA");                                          // 年
  p = PutUnit(PutNumber(p, date.month), "\xD4\xC2");                                         // 月
  p = PutUnit(PutNumber(p, date.day), "\xC8\xD5");                                           // 日
  if (second != 0 || minute != 0 || hour != 0) p = PutUnit(PutNumber(p, hour), "\xCA\xB1");  // 时
  if (second != 0 || minute != 0) p = PutUnit(PutNumber(p, minute), "\xB7\xD6");             // 分
  if (second != 0) p = PutUnit(PutNumber(p, second), "\xC3\xEB");                            // 秒
  return static_cast<std::size_t>(p - out);
}

}  // namespace commands
