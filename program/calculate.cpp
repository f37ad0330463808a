// The calculate handler: the height and weight from their boxes, the index into the third box,
// and the verdict on the index as it is shown there.
#include <bit>
#include <cstdint>

#include "commands/message_box.h"
#include "commands/to_single.h"
#include "commands/to_text.h"
#include "frame/process/services.h"
#include "frame/values/extended.h"
#include "frame/values/typed_value.h"
#include "program/constants.h"
#include "program/identifiers.h"
#include "program/routines.h"

namespace program {

float height = 0;
float weight = 0;
float bmi = 0;

namespace {

using frame::Extended;
using frame::TypedValue;

// A command call through the frame, with its arguments as typed values.
template <typename... Args>
TypedValue Call(frame::CommandRoutine command, const Args&... args) {
  const TypedValue values[] = {args...};
  return frame::Services().CallCommand(command, static_cast<std::int32_t>(sizeof...(Args)), values);
}

// Reads a box's content and converts it; the text read is released right after. `number`, when
// given, tells whether the text shows a number at all: the index of an infinity or a NaN is
// shown as "1.#INF", "-1.#INF" or "1.#QNAN", which converts to 1 or -1 but has no category.
float ReadNumber(std::uint32_t box, bool* number = nullptr) {
  const auto* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(
      frame::Services().ReadProperty(kMainWindow, box, Content, kWholeValue)));
  const char* argument = text != nullptr ? text : ConstantText(constant::kEmptyText);
  const TypedValue single = Call(&commands::ToSingle, TypedValue::Text(argument));
  if (number != nullptr) {
    const char* s = argument[0] == '-' ? argument + 1 : argument;
    *number = !(s[0] == '1' && s[1] == '.' && s[2] == '#');
  }
  if (text != nullptr) frame::Services().FreeMemory(text);
  return single.AsSingle();
}

// x - threshold with a 64-bit significand, and a tolerance to compare it with.
Extended Difference(float x, std::size_t threshold) {
  return Extended::FromFloat(x) - Extended::FromDouble(ConstantNumber(threshold));
}
Extended Tolerance(std::size_t tolerance) {
  return Extended::FromDouble(ConstantNumber(tolerance));
}

bool Above(float x, std::size_t threshold, std::size_t tolerance) {
  return Difference(x, threshold) > Tolerance(tolerance);
}

bool AtLeast(float x, std::size_t threshold, std::size_t tolerance) {
  return Difference(x, threshold) >= Tolerance(tolerance);
}

void Show(std::size_t verdict) {
  Call(&commands::MessageBox, TypedValue::Text(ConstantText(verdict)), TypedValue::Integer(0),
       TypedValue::Omitted(), TypedValue::Omitted());
}

}  // namespace

void CalculateHandler() {
  height = ReadNumber(编辑框1);
  weight = ReadNumber(编辑框2);

  // The square of a single has at most 48 significant bits: exact as a double.
  const double square = static_cast<double>(height) * static_cast<double>(height);
  const double quotient = (Extended::FromFloat(weight) / Extended::FromDouble(square)).ToDouble();
  bmi = Call(&commands::ToSingle, TypedValue::Double(quotient)).AsSingle();

  const TypedValue shown = Call(&commands::ToText, TypedValue::Single(bmi));
  const std::uint64_t address = shown.Bits();
  frame::Services().WriteProperty(kMainWindow, 编辑框3, Content, kWholeValue,
                                  static_cast<std::uint32_t>(address),
                                  static_cast<std::uint32_t>(address >> 32));
  frame::Services().FreeMemory(shown.AsAddress());

  // The verdict follows the index as shown, read back before every test. An index that is not a
  // number gets none.
  bool number = false;
  float x = ReadNumber(编辑框3, &number);
  if (!number) return;
  if (!Above(x, constant::kThinThreshold, constant::kTolerance)) return Show(constant::kTooThin);
  x = ReadNumber(编辑框3);
  if (!Above(x, constant::kNormalThreshold, constant::kTolerance)) return Show(constant::kNormal);
  x = ReadNumber(编辑框3);
  if (!Above(x, constant::kOverweightThreshold, constant::kTolerance))
    return Show(constant::kOverweight);
  x = ReadNumber(编辑框3);
  // Below 28 is still overweight by the standard the window shows.
  Show(AtLeast(x, constant::kObeseThreshold, constant::kObeseTolerance) ? constant::kObese
                                                                        : constant::kOverweight);
}

}  // namespace program
