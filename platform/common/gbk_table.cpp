// GBK <-> Unicode by the table that tools/make_gbk_table.py writes at build time (packed: it goes
// to the browser): the two-byte codes, and the single bytes (ASCII, and 0x80 for the euro sign as
// glibc has it). Bytes that are no character come out as U+FFFD one byte at a time, as iconv's
// conversion skips them.
#include "platform/common/gbk_table.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/common/utf8.h"

namespace platform::gbk_table {
namespace {

#include "gbk_codes.inc"

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEuro = 0x20AC;
constexpr unsigned char kEuroByte = 0x80;

// The code point of every two-byte code, by lead byte, then trail byte (0: none), unpacked from
// kGbkPacked once, at the first conversion.
using CodePoints = std::array<std::uint16_t, kGbkLeads * kGbkTrails>;

CodePoints Unpacked() {
  CodePoints points{};
  std::size_t place = 0;
  std::int32_t previous = 0;
  for (std::size_t at = 0; at < sizeof kGbkPacked && place < points.size();) {
    std::uint32_t token = 0;
    for (int shift = 0; at < sizeof kGbkPacked; shift += 7) {
      const unsigned char byte = kGbkPacked[at++];
      token |= std::uint32_t{byte & 0x7Fu} << shift;
      if ((byte & 0x80) == 0) break;
    }
    if (token & 1) {  // a run of places without a code point, already 0
      place += token >> 1;
      continue;
    }
    const std::uint32_t zigzag = token >> 1;
    const auto half = static_cast<std::int32_t>(zigzag >> 1);
    previous += (zigzag & 1) != 0 ? -half - 1 : half;
    points[place++] = static_cast<std::uint16_t>(previous);
  }
  return points;
}

const CodePoints& Points() {
  static const CodePoints points = Unpacked();
  return points;
}

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The tag characters, which glibc's iconv leaves out of a GBK text without a trace (they only
// label the language of what follows), where every other character without a GBK form fails the
// conversion.
bool IsTag(char32_t c) { return c >= 0xE0000 && c <= 0xE007F; }

// The place of a trail byte in a lead byte's row, or -1 when it is no trail byte.
int TrailIndex(unsigned char trail) {
  if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return -1;
  return trail < 0x7F ? trail - 0x40 : trail - 0x41;
}

// The character at the start of `gbk` and the bytes it takes; U+FFFD and 1 for a byte that
// starts none.
struct Decoded {
  char32_t code_point;
  std::size_t bytes;
};

Decoded DecodeAt(std::string_view gbk, std::size_t at) {
  const auto lead = static_cast<unsigned char>(gbk[at]);
  if (lead < 0x80) return {lead, 1};
  if (lead == kEuroByte) return {kEuro, 1};
  if (lead == 0xFF || at + 1 == gbk.size()) return {kReplacement, 1};
  const int trail = TrailIndex(static_cast<unsigned char>(gbk[at + 1]));
  if (trail < 0) return {kReplacement, 1};
  const char32_t code_point =
      Points()[static_cast<std::size_t>((lead - 0x81) * kGbkTrails + trail)];
  if (code_point == 0) return {kReplacement, 1};
  return {code_point, 2};
}

// The GBK code of every character of the BMP (0: none), from the decoding table, made once.
const std::vector<std::uint16_t>& Codes() {
  static const std::vector<std::uint16_t> codes = [] {
    std::vector<std::uint16_t> made(0x10000, 0);
    for (char32_t c = 1; c < 0x80; ++c) made[c] = static_cast<std::uint16_t>(c);
    made[kEuro] = kEuroByte;
    const CodePoints& points = Points();
    for (int lead = 0; lead < kGbkLeads; ++lead) {
      for (int trail = 0; trail < kGbkTrails; ++trail) {
        const std::uint16_t code_point =
            points[static_cast<std::size_t>(lead * kGbkTrails + trail)];
        const int trail_byte = trail < 0x3F ? 0x40 + trail : 0x41 + trail;
        if (code_point != 0)
          made[code_point] = static_cast<std::uint16_t>((0x81 + lead) << 8 | trail_byte);
      }
    }
    return made;
  }();
  return codes;
}

// Appends the GBK bytes of `c`; false when it has none.
bool AppendGbk(char32_t c, std::string& out) {
  if (c == 0) {
    out += '\0';
    return true;
  }
  if (c > 0xFFFF) return false;
  const std::uint16_t code = Codes()[c];
  if (code == 0) return false;
  if (code > 0xFF) out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
  return true;
}

// The code point at the start of well-formed UTF-8 and its bytes; 0 bytes for anything else
// (overlong forms, surrogates, beyond U+10FFFF, a sequence cut short).
Decoded Utf8At(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t n = 0;
  char32_t c = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, c = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, c = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, c = lead & 0x07, lowest = 0x10000;
  } else {
    return {0, 0};
  }
  if (utf8.size() - at < n) return {0, 0};
  for (std::size_t k = 1; k < n; ++k) {
    const auto next = static_cast<unsigned char>(utf8[at + k]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (next & 0x3F);
  }
  if (c < lowest || c > 0x10FFFF || IsSurrogate(c)) return {0, 0};
  return {c, n};
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  for (std::size_t at = 0; at < gbk.size();) {
    const Decoded d = DecodeAt(gbk, at);
    AppendUtf8(d.code_point, out);
    at += d.bytes;
  }
  return out;
}

std::u16string GbkToUtf16(std::string_view gbk) {
  std::u16string out;
  out.reserve(gbk.size());
  for (std::size_t at = 0; at < gbk.size();) {
    const Decoded d = DecodeAt(gbk, at);
    out += static_cast<char16_t>(d.code_point);  // every GBK character is in the BMP
    at += d.bytes;
  }
  return out;
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Decoded d = Utf8At(utf8, at);
    if (d.bytes == 0) return std::nullopt;
    if (!IsTag(d.code_point) && !AppendGbk(d.code_point, out)) return std::nullopt;
    at += d.bytes;
  }
  return out;
}

std::optional<std::string> Utf16ToGbk(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 2);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (!IsSurrogate(unit)) {
      if (!AppendGbk(unit, out)) return std::nullopt;
      continue;
    }
    // A pair is a character beyond the BMP, which has no GBK form unless it is a tag; a
    // surrogate alone has none either.
    if (unit > 0xDBFF || i + 1 == utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF)
      return std::nullopt;
    const char32_t c =
        0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{utf16[++i]} - 0xDC00);
    if (!IsTag(c)) return std::nullopt;
  }
  return out;
}

std::optional<std::size_t> GbkLength(std::string_view utf8) {
  const std::optional<std::string> gbk = Utf8ToGbk(utf8);
  if (!gbk) return std::nullopt;
  return gbk->size();
}

int GbkBytesOf(char32_t code_point) {
  if (code_point < 0x80) return 1;
  if (IsSurrogate(code_point) || code_point > 0xFFFF) return 0;
  const std::uint16_t code = Codes()[code_point];
  return code == 0 ? 0 : code > 0xFF ? 2 : 1;
}

}  // namespace platform::gbk_table
