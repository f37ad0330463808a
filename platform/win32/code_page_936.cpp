// GBK conversions over the Windows code page 936 (MultiByteToWideChar, WideCharToMultiByte): in
// the Windows build, the platform layer's GBK for every backend and for the tests.
#include "platform/common/gbk.h"
#include "platform/win32/gbk_wide.h"
#include "platform/win32/windows_api.h"

namespace platform {
namespace {

// Converts between GBK, UTF-16 and UTF-8, with UTF-16 as the form every conversion passes through.
// The whole-text conversions ask Windows twice: first without a buffer for the size, then to fill
// a string of that size. Decoding GBK puts U+FFFD for bytes it cannot read, while encoding to GBK
// gives nullopt when a character has no GBK form. Empty text is answered before any Windows call,
// because those calls return 0 both for a zero length and for a failure.
constexpr UINT kGbk = 936;

int Length(std::size_t size) { return static_cast<int>(size); }

// The whole text at once, or nothing when some byte sequence is no GBK character.
bool StrictToWide(std::string_view gbk, std::wstring& out) {
  // Without MB_ERR_INVALID_CHARS a bad sequence would be replaced silently, and the caller's
  // character-by-character pass would never start.
  const int count =
      MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, gbk.data(), Length(gbk.size()), nullptr, 0);
  if (count <= 0) return false;
  out.resize(static_cast<std::size_t>(count));
  return MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, gbk.data(), Length(gbk.size()), out.data(),
                             count) == count;
}

bool IsLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace

std::wstring GbkToWide(std::string_view gbk) {
  std::wstring out;
  if (gbk.empty() || StrictToWide(gbk, out)) return out;
  // Character by character: a pair that the code page takes is one character; any other byte
  // that does not convert alone becomes U+FFFD.
  out.clear();
  std::wstring one;
  for (std::size_t i = 0; i < gbk.size();) {
    const auto byte = static_cast<unsigned char>(gbk[i]);
    // A failed pair uses up one byte only, so the second byte gets its own turn. For 0x81 0x20 the
    // pair fails, 0x81 alone fails and gives U+FFFD, then 0x20 is read as a space.
    if (IsLead(byte) && i + 1 < gbk.size() && StrictToWide(gbk.substr(i, 2), one)) {
      out += one;
      i += 2;
    } else if (StrictToWide(gbk.substr(i, 1), one)) {
      out += one;
      i += 1;
    } else {
      out += L'\xFFFD';
      i += 1;
    }
  }
  return out;
}

std::optional<std::string> WideToGbk(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  BOOL used_default = FALSE;
  // WC_NO_BEST_FIT_CHARS stops Windows from choosing a similar-looking character; whatever has no
  // exact form then sets used_default, which makes the whole result nullopt.
  const int count = WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, wide.data(),
                                        Length(wide.size()), nullptr, 0, nullptr, &used_default);
  if (count <= 0 || used_default) return std::nullopt;
  std::string out(static_cast<std::size_t>(count), '\0');
  WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, wide.data(), Length(wide.size()), out.data(),
                      count, nullptr, &used_default);
  if (used_default) return std::nullopt;
  return out;
}

// 0 means that the unit has no GBK form; otherwise the result is 1 or 2. ASCII is answered without
// a call, and half of a surrogate pair is refused at once.
int GbkBytesOf(wchar_t unit) {
  if (unit < 0x80) return 1;
  if (unit >= 0xD800 && unit <= 0xDFFF) return 0;
  char bytes[2];
  BOOL used_default = FALSE;
  const int count =
      WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, 2, nullptr, &used_default);
  return count > 0 && !used_default ? count : 0;
}

std::string GbkToUtf8(std::string_view gbk) {
  const std::wstring wide = GbkToWide(gbk);
  if (wide.empty()) return std::string();
  const int count = WideCharToMultiByte(CP_UTF8, 0, wide.data(), Length(wide.size()), nullptr, 0,
                                        nullptr, nullptr);
  std::string out(static_cast<std::size_t>(count > 0 ? count : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), Length(wide.size()), out.data(), count, nullptr,
                      nullptr);
  return out;
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  if (utf8.empty()) return std::string();
  const int count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                        Length(utf8.size()), nullptr, 0);
  if (count <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), Length(utf8.size()), wide.data(),
                      count);
  return WideToGbk(wide);
}

std::u16string GbkToUtf16(std::string_view gbk) {
  const std::wstring wide = GbkToWide(gbk);
  return std::u16string(wide.begin(), wide.end());
}

std::optional<std::string> Utf16ToGbk(std::u16string_view utf16) {
  return WideToGbk(std::wstring(utf16.begin(), utf16.end()));
}

int GbkBytesOf(char32_t code_point) {
  return code_point > 0xFFFF ? 0 : GbkBytesOf(static_cast<wchar_t>(code_point));
}

// Counts bytes, not characters: one ASCII letter and one Chinese character give 3. Invalid UTF-8
// and characters outside GBK both give nullopt.
std::optional<std::size_t> GbkLength(std::string_view utf8) {
  std::optional<std::string> gbk = Utf8ToGbk(utf8);
  if (!gbk) return std::nullopt;
  return gbk->size();
}

}  // namespace platform
