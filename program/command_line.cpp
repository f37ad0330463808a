// The two questions the program answers on the terminal. Nothing here touches the window
// system, so they work without a display. The texts are ASCII, which is GBK as it is.
#include "program/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace program {
namespace {

constexpr std::string_view kHelp =
    "Usage: bmi [--help | --version]\n"
    "\n"
    "A body-mass index calculator. Type your height in metres and your weight in\n"
    "kilograms into the window's first two boxes and press its button: the index\n"
    "appears in the third box with six significant digits, and a message names the\n"
    "weight category. The window and its messages are in Chinese. Other arguments\n"
    "are ignored.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

constexpr std::string_view kVersion = "bmi " BMI_VERSION "\n";

}  // namespace

std::string_view TerminalAnswer(int argc, const char* const* argv) {
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view argument(argv[i]);
    if (argument == "--") break;
    if (argument == "--help") return kHelp;
    if (argument == "--version") return kVersion;
  }
  return {};
}

int PrintTerminalAnswer(platform::Platform& platform, std::string_view answer) {
  errno = 0;
  if (platform.WriteStandardOutput(answer)) return 0;
  std::fprintf(stderr, "bmi: cannot write to standard output: %s\n",
               errno != 0 ? std::strerror(errno) : "write error");
  return 1;
}

}  // namespace program
