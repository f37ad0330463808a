// MessageBox.
#include "commands/message_box.h"

#include "commands/value_text.h"
#include "frame/windows/window_table.h"
#include "platform/platform.h"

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

platform::Handle OwnerOf(const frame::TypedValue& owner) {
  if (owner.type == frame::kTypeInteger) return owner.Low();
  if (owner.type != frame::kTypeWindow) return 0;
  // Only a loaded window whose platform window still exists owns the box.
  const frame::WindowEntry* window = frame::FindWindow(owner.Low());
  if (window == nullptr || !window->loaded) return 0;
  const platform::Handle handle = window->handle();
  return platform::Current().IsAlive(handle) ? handle : 0;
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
  const platform::Handle owner = count >= 4 ? OwnerOf(args[3]) : 0;
  const int answer = platform::Current().ShowMessageBox(owner, message, caption, flags);
  const auto number = static_cast<std::uint32_t>(ButtonNumber(answer));
  for (int i = 0; i < 4; ++i) result->value[i] = static_cast<unsigned char>(number >> (8 * i));
}

}  // namespace commands
