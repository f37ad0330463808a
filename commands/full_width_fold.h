// Stage one of the text path: full-width folding. It runs on the fly, one character ahead of the
// scanner, so the argument text is never copied and never changed.
#pragma once

namespace commands {

// One character of the folded text and the bytes it takes in the original.
struct FoldedChar {
  unsigned char ch;     // 0 at the end of the folded text
  unsigned char width;  // 1 or 2; never used to step past the end
};

// Stands for a two-byte character outside the folding table. It is no digit, sign, point, letter
// or white space, so it ends any number, which is all the scanner needs to know of such a pair.
inline constexpr unsigned char kUnfoldedPair = 0x80;

// A byte of 0x80 or more takes the next byte with it, whatever that byte is; a lead byte with the
// terminating zero behind it is dropped and ends the folded text.
inline FoldedChar FoldPair(const unsigned char* p) {
  const unsigned char lead = p[0];
  const unsigned char trail = p[1];
  if (trail == 0) return {0, 1};
  if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
    // The full-width forms of "!" to "~": digits, signs, point and exponent letters among them.
    return {static_cast<unsigned char>(trail - 0x80), 2};
  }
  if (lead == 0xA1) {
    if (trail == 0xA1) return {' ', 2};                   // ideographic space
    if (trail == 0xAB) return {'~', 2};                   // ～
    if (trail == 0xEE || trail == 0xEF) return {'*', 2};  // ☆ ★
  }
  return {kUnfoldedPair, 2};
}

// The folded character that starts at p, which points into the text, at most at its zero.
inline FoldedChar PeekFolded(const unsigned char* p) {
  if (p[0] < 0x80) [[likely]]
    return {p[0], 1};
  return FoldPair(p);
}

}  // namespace commands
