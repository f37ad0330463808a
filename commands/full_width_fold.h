// Stage one of the text path: full-width folding, done on the fly while the scanner reads, so the
// argument text is never copied and never changed.
//
// The folding takes a byte below 0x80 as it is, and a byte of 0x80 or more together with the
// byte after it, whatever that is; a lead byte with the terminating zero behind it is dropped and
// ends the folded text. Pairs fold by this table, and any other pair stays as it is:
//   A1 A1 -> " "   A1 AB -> "~"   A1 EE, A1 EF -> "*"   A3 A1..FE -> 21..7E ("!" to "~")
// Of all this only the characters that can be part of a number matter to the scanner: white
// space, signs, digits, the point and the exponent letters, in ASCII or folded from A1 A1 and
// from A3 xx. Every other character, folded or not, ends a number, and so does the end of the
// folded text. The readers below recognise exactly those characters, so reading through them is
// reading the folded text. They look at a second byte only behind a non-zero first byte, so
// they never read past the terminating zero.
#pragma once

namespace commands::fold {

inline constexpr unsigned char kFullWidthLead = 0xA3;  // A3 xx folds to xx - 0x80

// The digit at p, 0 to 9, advancing p past it; 10 or more, with p unchanged, for a non-digit.
inline unsigned TakeDigit(const unsigned char*& p) {
  unsigned d = static_cast<unsigned>(p[0]) - '0';
  if (d < 10) {
    ++p;
  } else if (p[0] == kFullWidthLead && (d = static_cast<unsigned>(p[1]) - (0x80 + '0')) < 10) {
    p += 2;
  }
  return d;
}

// Whether a digit, in either form, starts at p.
inline bool IsDigit(const unsigned char* p) {
  return static_cast<unsigned>(p[0]) - '0' < 10 ||
         (p[0] == kFullWidthLead && static_cast<unsigned>(p[1]) - (0x80 + '0') < 10);
}

// Whether the character at p is the ASCII character c (one of "!" to "~"), in either form;
// advances p past it if so.
inline bool TakeChar(const unsigned char*& p, char c) {
  const auto ascii = static_cast<unsigned char>(c);
  if (p[0] == ascii) {
    ++p;
    return true;
  }
  if (p[0] == kFullWidthLead && p[1] == ascii + 0x80) {
    p += 2;
    return true;
  }
  return false;
}

// A sign: +1 or -1, advancing p past it, or 0 when there is none.
inline int TakeSign(const unsigned char*& p) {
  if (TakeChar(p, '-')) return -1;
  return TakeChar(p, '+') ? 1 : 0;
}

// White space: space, tab, line feed, vertical tab, form feed, carriage return, and the
// ideographic space A1 A1, which folds to a space.
inline bool TakeSpace(const unsigned char*& p) {
  if (p[0] == ' ' || static_cast<unsigned>(p[0]) - '\t' < 5) {
    ++p;
    return true;
  }
  if (p[0] == 0xA1 && p[1] == 0xA1) {
    p += 2;
    return true;
  }
  return false;
}

// "e", "E", "d" or "D" in either form, advancing p past it.
inline bool TakeExponentLetter(const unsigned char*& p) {
  const auto lower = [](unsigned char c) { return static_cast<unsigned char>(c | 0x20); };
  if (lower(p[0]) == 'e' || lower(p[0]) == 'd') {
    ++p;
    return true;
  }
  if (p[0] == kFullWidthLead && (lower(p[1]) == 'e' + 0x80 || lower(p[1]) == 'd' + 0x80)) {
    p += 2;
    return true;
  }
  return false;
}

}  // namespace commands::fold
