// ToText: picks the source bytes by type code and hands them out through MakeText.
#include "commands/to_text.h"

#include <cstddef>
#include <cstring>

#include "commands/general_number.h"
#include "commands/single_text.h"
#include "commands/value_text.h"
#include "frame/values/memory.h"

namespace commands {
namespace {

// The bytes of a byte block or of a numeric array up to the first zero byte; null or empty
// blocks give nothing.
char* RawBytesText(const void* block, std::uint32_t element_width) {
  if (block == nullptr) return nullptr;
  const std::size_t size = std::size_t{frame::BlockCount(block)} * element_width;
  const auto* data = reinterpret_cast<const char*>(frame::BlockData(block));
  const void* zero = size == 0 ? nullptr : std::memchr(data, 0, size);
  const std::size_t length =
      zero == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(zero) - data);
  return frame::MakeText(data, length);
}

char* MakeValueText(const frame::TypedValue& v) {
  if (v.type == frame::kTypeSingle) {  // the index the calculate handler shows, first
    char text[kGeneralNumberBuffer];
    return frame::MakeText(text, FormatSingle(v.AsSingle(), text));
  }
  if (v.type == frame::kTypeText) return frame::MakeText(v.AsText());
  if (v.type == frame::kTypeBytes) return RawBytesText(v.AsAddress(), 1);
  if (frame::IsArrayType(v.type)) {
    // Only arrays of the six number types have an element width; others give no text.
    const std::uint32_t width = frame::ElementWidth(v.type);
    return width == 0 ? nullptr : RawBytesText(v.AsAddress(), width);
  }
  char buffer[kValueTextBuffer];
  const std::size_t length = FormatValueText(v, buffer);
  return frame::MakeText(buffer, length);
}

}  // namespace

void ToText(frame::TypedValue* result, std::int32_t count, const frame::TypedValue* args) {
  if (count < 1) return;
  char* text = MakeValueText(args[0]);
  // Only the address goes into the value field; the type code stays 0.
  const frame::TypedValue address = frame::TypedValue::Address(0, text);
  std::memcpy(result->value, address.value, sizeof result->value);
}

}  // namespace commands
