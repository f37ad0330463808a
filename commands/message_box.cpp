// MessageBox.
#include "commands/message_box.h"

#include "commands/value_text.h"
#include "frame/values/host.h"
#include "platform/types.h"

namespace commands {
namespace {

constexpr char kDefaultCaption[] = "\xD0\xC5\xCF\xA2\xA3\xBA";  // 信息：

// The message in place: a text as it is, a number, bool or date-time formed into `buffer`.
const char* MessageOf(const frame::TypedValue& message, char* buffer) {
  const std::uint32_t type = message.type;
  if (type == frame::kTypeText) return message.AsText() != nullptr ? message.AsText() : "";
  // An array of a number type shows the number its value field holds, as a plain value would.
  if (frame::IsNumericType(type) || type == frame::kTypeBool || type == frame::kTypeDateTime) {
    frame::TypedValue plain = message;
    plain.type = type & ~frame::kArrayFlag;
    FormatValueText(plain, buffer);
    return buffer;
  }
  return "";
}

std::uint32_t OwnerOf(const frame::TypedValue& owner) {
  if (owner.type == frame::kTypeInteger) return owner.Low();
  // Only a loaded window whose platform window still exists owns the box.
  return owner.type == frame::kTypeWindow ? frame::Host().window_handle(owner.Low()) : 0;
}

}  // namespace

std::uint32_t MessageBoxFlags(std::uint32_t flags) {
  return (flags & platform::box::kSystemModal) != 0 ? flags : flags + platform::box::kTaskModal;
}

std::int32_t ButtonNumber(int answer) {
  return answer >= platform::box::kAnswerOk && answer <= platform::box::kAnswerNo ? answer - 1 : 0;
}

void MessageBox(frame::TypedValue* result, std::int32_t count, const frame::TypedValue* args) {
  char buffer[kValueTextBuffer];
  const char* message = MessageOf(args[0], buffer);
  const std::uint32_t flags = MessageBoxFlags(args[1].Low());
  const char* caption = args[2].type == frame::kTypeNone ? kDefaultCaption : args[2].AsText();
  const std::uint32_t owner = count >= 4 ? OwnerOf(args[3]) : 0;
  const int answer = frame::Host().show_message_box(owner, message, caption, flags);
  const auto number = static_cast<std::uint32_t>(ButtonNumber(answer));
  for (int i = 0; i < 4; ++i) result->value[i] = static_cast<unsigned char>(number >> (8 * i));
}

}  // namespace commands
