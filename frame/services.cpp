// The service table, filled with the frame's own services.
#include "frame/services.h"

#include "frame/frame_help.h"
#include "frame/load_window.h"
#include "frame/memory.h"
#include "frame/message_loop.h"
#include "frame/property_access.h"

namespace frame {

constinit ServiceTable service_table{
    &FrameHelp,     &LoadStartWindow, &RunMessageLoop, &ReadProperty,
    &WriteProperty, &CallCommand,     &FreeMemory,
};

}  // namespace frame
