// The text of a single as ToText forms it: the six-digit rounding, then the general-number layout
// with six digits; for most singles by a short path that gives the same text.
#pragma once

#include <cstddef>

namespace commands {

// Writes the text of x into out (kGeneralNumberBuffer bytes), without a terminating zero, and
// returns its length: always the text of FormatSingleByFullSteps below.
//   19.59183692932129 -> "19.5918"   999999.5 -> "1e+006"   -19.5918 -> "-19.5918"
std::size_t FormatSingle(float x, char* out);

namespace detail {

// The definition: RoundToSixDigits, then FormatGeneralNumber with 6 digits.
std::size_t FormatSingleByFullSteps(float x, char* out);

// The short path alone, for the tests that hold it against the definition: the text of a normal
// single, or 0 (and nothing meaningful in out) for the singles it leaves to the full steps:
// zero, subnormals, infinities, NaNs, and the few whose scaled value lies within 2^-31 of a half.
std::size_t FormatSingleShort(float x, char* out);

}  // namespace detail

}  // namespace commands
