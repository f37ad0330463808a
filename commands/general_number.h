// The general-number layout: the one text form of floating-point numbers, "%.Pg"-like with
// three-digit exponents and the texts "1.#INF", "1.#QNAN", "1.#SNAN" and "1.#IND".
#pragma once

#include <cstddef>
#include <cstdint>

namespace commands {

// The longest text the layout makes: "-" + 17 digits + "." + "e+308", or "-0.0000" + 17 digits.
inline constexpr std::size_t kMaxGeneralNumberLength = 24;
// The room the layout needs in its output: it writes in fixed-size pieces, some bytes past the
// end of the text, which is faster than copying runs of exactly the right length.
inline constexpr std::size_t kGeneralNumberBuffer = 48;

// Writes v with `digits` significant digits (1 to 17) into out (kGeneralNumberBuffer bytes),
// without a terminating zero, and returns the length. The digits are the exact value rounded to 17
// digits and then to `digits`, halves up both times, so 0.15 (0.1499999999999999944...) gives
// "0.15" with 2 digits.
//   1234567 (6)      -> "1.23457e+006"        0.00001234567 (6) -> "1.23457e-005"
//   100 (6)          -> "100"                 1.0 / 3 (13)      -> "0.3333333333333"
//   -0.0             -> "-0"                  +inf, -inf        -> "1.#INF", "-1.#INF"
//   quiet NaN        -> "1.#QNAN"             signaling NaN     -> "1.#SNAN"
//   0xFFF8000000000000 (the default NaN of the floating-point unit) -> "-1.#IND"
std::size_t FormatGeneralNumber(double v, int digits, char* out);

}  // namespace commands
