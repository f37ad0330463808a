// The frame services that start the program: FrameHelp and what its codes select.
#pragma once

#include <cstdint>
#include <string>

#include "frame/process/program_header.h"

namespace frame {

namespace help {
inline constexpr std::int32_t kRegisterExitRoutine = 3;
inline constexpr std::int32_t kInitProgram = 6;
}  // namespace help

// Code 6: InitProgram. Code 3: RegisterExitRoutine(routine). Every other code is accepted and
// does nothing in this program.
void FrameHelp(std::int32_t code, Routine routine = nullptr);

void InitProgram();
void RegisterExitRoutine(Routine routine);

// The program's directory and file name from its full file name, split at the last '/'.
struct ProgramPath {
  std::string directory;  // "/" for a program in the root directory, empty with no '/' at all
  std::string file_name;
  // The directory with exactly one trailing '/' (empty stays empty).
  std::string DirectoryWithSlash() const {
    return directory.empty() || directory.back() == '/' ? directory : directory + "/";
  }
};
ProgramPath SplitProgramPath(const std::string& full_name);

}  // namespace frame
