// The one calling form of the core commands.
#include "frame/values/typed_value.h"

namespace frame {

TypedValue CallCommand(CommandRoutine command, std::int32_t count, const TypedValue* args) {
  TypedValue slot{};
  command(&slot, count, args);
  return slot;
}

}  // namespace frame
