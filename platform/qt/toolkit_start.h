// Starting the toolkit: the search path first made safe, and a start without a usable display
// ending the process with one line on standard error that names the cause (status 1).
#pragma once

#include <memory>

#include "platform/qt/application.h"

namespace platform::qt {

std::unique_ptr<Application> StartApplication(int& argc, char** argv);

}  // namespace platform::qt
