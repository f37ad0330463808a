// Number, bool and date-time texts by type code.
#include "commands/value_text.h"

#include <cstdint>
#include <cstring>

#include "commands/date_time_text.h"
#include "commands/general_number.h"
#include "commands/single_text.h"

namespace commands {
namespace {

static_assert(kValueTextBuffer >= kGeneralNumberBuffer + 1 &&
                  kValueTextBuffer >= kMaxDateTimeLength + 1,
              "every formatter's text and its terminating zero fit the buffer");

// Writes no terminating zero; the returned count tells the caller where the text ends.
std::size_t PutUnsigned(std::uint64_t n, char* out) {
  // Twenty digits hold the largest 64-bit value, 18446744073709551615.
  char digits[20];
  std::size_t count = 0;
  // The test comes last so that 0 still yields one digit.
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  // The remainders came out lowest digit first: 120 is stored as 0, 2, 1 and has to be copied
  // backwards.
  for (std::size_t i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
  return count;
}

std::size_t PutSigned(std::int64_t n, char* out) {
  if (n >= 0) return PutUnsigned(static_cast<std::uint64_t>(n), out);
  // The sign takes out[0], so the digits start at out + 1 and the length grows by one.
  out[0] = '-';
  // Negated in unsigned arithmetic, so that the most negative value has a magnitude too.
  return 1 + PutUnsigned(~static_cast<std::uint64_t>(n) + 1, out + 1);
}

std::size_t Put(const char* text, char* out) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return length;
}

}  // namespace

std::size_t FormatValueText(const frame::TypedValue& v, char* buffer) {
  std::size_t length = 0;
  switch (v.type) {
    case frame::kTypeByte:
      length = PutUnsigned(v.value[0], buffer);
      break;
    case frame::kTypeShort:
      // Only the low 16 bits count, and the cast restores their sign: 0xFFFF gives -1, not 65535.
      length = PutSigned(static_cast<std::int16_t>(v.Low() & 0xFFFFu), buffer);
      break;
    case frame::kTypeInteger:
      length = PutSigned(v.AsInteger(), buffer);
      break;
    case frame::kTypeLong:
      length = PutSigned(v.AsLong(), buffer);
      break;
    case frame::kTypeSingle:
      length = FormatSingle(v.AsSingle(), buffer);
      break;
    case frame::kTypeDouble:
      length = FormatGeneralNumber(v.AsDouble(), 13, buffer);
      break;
    case frame::kTypeBool:
      // Any non-zero word counts as true, not just 1.
      length = Put(v.Low() != 0 ? "\xD5\xE6" : "\xBC\xD9", buffer);  // 真, 假
      break;
    case frame::kTypeDateTime:
      length = FormatDateTime(v.AsDouble(), buffer);
      break;
    default:
      break;
  }
  // PutUnsigned, PutSigned and Put leave the end open, so it is closed here; an unhandled code
  // arrives with length 0 and becomes the empty text.
  buffer[length] = '\0';
  return length;
}

}  // namespace commands
