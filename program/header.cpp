// The program header: format version 3, flags 0x10051, the two handler offsets, the constant
// block, the window description, one control library, no external routines, the icon.
#include "program/header.h"

#include "program/constants.h"
#include "program/identifiers.h"
#include "program/main_window_data.h"
#include "program/routines.h"
#include "resources/default_icon.h"

namespace program {
namespace {

constexpr frame::HandlerEntry kHandlers[] = {
    {kCreatedOffset, &CreatedHandler},
    {kCalculateOffset, &CalculateHandler},
};

constexpr frame::ControlLibrary kLibraries[] = {{"window", nullptr}};

}  // namespace

const frame::ProgramHeader& Header() {
  static const frame::ProgramHeader header{
      .version = 3,
      .reserved = 0,
      .flags = 0x10051,
      .handlers = kHandlers,
      .constant_data = kConstantData.data(),
      .constant_size = static_cast<std::uint32_t>(kConstantData.size()),
      .window_data = MainWindowData().data(),
      .window_size = static_cast<std::uint32_t>(MainWindowData().size()),
      .control_libraries = kLibraries,
      .external_routine_count = 0,
      .default_icon = DefaultIcon(),
  };
  return header;
}

}  // namespace program
