// The text path of ToSingle as a pure function: full-width folding, decimal scanning, and the
// rounding of the decimal to the nearest double and of that double to the nearest single.
#pragma once

namespace commands {

// Any byte sequence up to its terminating zero is a valid text; null is the empty text. Text
// without a number gives +0; the result is finite or an infinity, never a NaN. The text is
// only read, never past its terminating zero; nothing is allocated.
float TextToSingle(const char* text) noexcept;

namespace detail {
// The same without the short way for plain decimals in front (plain_decimal.h): the scanner
// and the two roundings for every text.
float TextToSingleByFullPath(const char* text) noexcept;
}  // namespace detail

}  // namespace commands
