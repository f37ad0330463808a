// The service table, filled with the frame's own services.
#include "frame/process/services.h"

#include "frame/process/frame_help.h"
#include "frame/process/message_loop.h"
#include "frame/values/memory.h"
#include "frame/windows/events.h"
#include "frame/windows/load_window.h"
#include "frame/windows/property_access.h"

namespace frame {

constinit ServiceTable service_table{
    &FrameHelp,     &LoadStartWindow, &RunMessageLoop, &ReadProperty,
    &WriteProperty, &CallCommand,     &FreeMemory,     &SetEventResult,
};

}  // namespace frame
