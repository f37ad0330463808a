// GBK <-> UTF-8 with the C library's iconv.
#include "platform/common/gbk.h"

#include <iconv.h>

#include <cerrno>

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
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buffer[256];
    while (left > 0) {
      char* dst = buffer;
      std::size_t room = sizeof buffer;
      std::size_t rc = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (rc != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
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

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  thread_local Converter converter("UTF-8", "GBK");
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  converter.Convert(gbk, out, [](std::string_view, std::string& text) -> std::size_t {
    text += "\xEF\xBF\xBD";
    return 1;
  });
  return out;
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  thread_local Converter converter("GBK", "UTF-8");
  std::string out;
  out.reserve(utf8.size());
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

}  // namespace platform
