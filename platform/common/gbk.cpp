// GBK <-> UTF-8 with the C library's iconv.
#include "platform/common/gbk.h"

#include <iconv.h>

#include <array>
#include <cerrno>

#include "platform/common/utf8.h"

namespace platform {
namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; on a byte sequence it cannot convert, calls `bad` with the remaining input
  // and lets it say how many bytes to skip (0: give up).
  template <typename OnBad>
  bool Convert(std::string_view in, std::string& out, OnBad bad) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    // The descriptor outlives the call, so it goes back to its initial state first; otherwise an
    // earlier conversion that gave up midway could affect this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // iconv takes a non-const pointer to its input but only reads the bytes.
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buffer[256];
    while (left > 0) {
      char* dst = buffer;
      std::size_t room = sizeof buffer;
      std::size_t rc = iconv(cd_, &src, &left, &dst, &room);
      // This comes before the error check because iconv may have converted part of the input
      // before it stopped, and src and left have already moved past that part.
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (rc != static_cast<std::size_t>(-1)) continue;
      // Only the 256-byte buffer is full: the next round goes on from src with an empty one.
      if (errno == E2BIG) continue;
      // Both an invalid sequence and one cut short at the end of the input arrive here.
      std::size_t skip = bad(std::string_view(src, left), out);
      if (skip == 0) return false;
      src += skip;
      left -= skip;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
  }

 private:
  iconv_t cd_;
};

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Null for a lone surrogate, which has no UTF-8 form.
std::optional<std::string> ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment
      // consumes the low half, so the loop does not meet it again.
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
    } else if (IsSurrogate(c)) {
      return std::nullopt;
    }
    AppendUtf8(c, out);
  }
  return out;
}

// The UTF-8 that GbkToUtf8 writes, which is well formed.
std::u16string FromUtf8(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, since no character takes more UTF-16 units than UTF-8 bytes.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte alone decides the length, which holds only for well-formed input. For example
    // E4 BD A0 has n = 3 and gives 0x4000 + 0xF40 + 0x20 = 0x4F60.
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

// The uncached measurement behind GbkBytesOf: it encodes the character and runs a whole
// conversion, with 0 standing for no GBK form.
int ConvertedBytes(char32_t code_point) {
  std::string utf8;
  AppendUtf8(code_point, utf8);
  const std::optional<std::size_t> length = GbkLength(utf8);
  return length ? static_cast<int>(*length) : 0;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  // A descriptor carries conversion state, so two threads must not use one at the same time.
  thread_local Converter converter("UTF-8", "GBK");
  std::string out;
  // A two-byte GBK character usually becomes three bytes of UTF-8.
  out.reserve(gbk.size() * 3 / 2);
  converter.Convert(gbk, out, [](std::string_view, std::string& text) -> std::size_t {
    text += "\xEF\xBF\xBD";
    // Skipping a single byte lets the next one be tried as the start of a character: 81 20 becomes
    // U+FFFD and a space.
    return 1;
  });
  return out;
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  thread_local Converter converter("GBK", "UTF-8");
  std::string out;
  out.reserve(utf8.size());
  // Giving up at the first bad sequence leaves the part converted so far in out, which is dropped
  // here, so a caller gets the whole text or null.
  if (!converter.Convert(utf8, out,
                         [](std::string_view, std::string&) -> std::size_t { return 0; }))
    return std::nullopt;
  return out;
}

std::optional<std::size_t> GbkLength(std::string_view utf8) {
  std::optional<std::string> gbk = Utf8ToGbk(utf8);
  if (!gbk) return std::nullopt;
  return gbk->size();
}

std::u16string GbkToUtf16(std::string_view gbk) { return FromUtf8(GbkToUtf8(gbk)); }

std::optional<std::string> Utf16ToGbk(std::u16string_view utf16) {
  const std::optional<std::string> utf8 = ToUtf8(utf16);
  if (!utf8) return std::nullopt;
  return Utf8ToGbk(*utf8);
}

int GbkBytesOf(char32_t code_point) {
  if (code_point < 0x80) return 1;
  // This must precede the table lookup, which has entries only up to 0xFFFF.
  if (IsSurrogate(code_point) || code_point > 0xFFFF) return 0;
  // Asked for every character an edit box counts, so each thread keeps the answers; -1 is not
  // asked yet.
  thread_local std::array<signed char, 0x10000> known = [] {
    std::array<signed char, 0x10000> unknown{};
    unknown.fill(-1);
    return unknown;
  }();
  // A reference, so that the answer stored below stays in the table; 0 is an answer too, and
  // characters without a GBK form are also converted only once.
  signed char& bytes = known[code_point];
  if (bytes < 0) bytes = static_cast<signed char>(ConvertedBytes(code_point));
  return bytes;
}

}  // namespace platform
