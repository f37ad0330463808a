// The text of a date-time value: an OLE Automation date (days since 1899-12-30, the fraction
// being the time of day) as "Y年M月D日" with the hour, minute and second that are needed.
#pragma once

#include <cstddef>

namespace commands {

// The longest text: "9999年12月31日23时59分59秒" in GBK.
inline constexpr std::size_t kMaxDateTimeLength = 32;

// Writes the text into out without a terminating zero and returns its length. The value is
// limited to -657434 .. 2958465 (years 100 to 9999), a NaN taken as the upper limit, and rounded
// to the nearest second. For a negative value the fraction still counts forward from midnight of
// its day: -1.25 is 1899-12-29 06:00.
//   0 -> "1899年12月30日"   0.5 -> "1899年12月30日12时"   1.75 -> "1899年12月31日18时"
std::size_t FormatDateTime(double value, char* out);

}  // namespace commands
