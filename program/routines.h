// The program's own routines: the entry the frame calls, and the routines it binds.
#pragma once

namespace program {

// InitProgram, the floating-point reset, the global initialisation, the exit routine's
// registration, the start-up window, the message loop; 0.
int Entry();

void GlobalInitialisation();
void ExitRoutine();
// Bound to the window's Created event.
void CreatedHandler();
// Bound to Clicked of 按钮1.
void CalculateHandler();

// The program-level variables of the calculation; each click overwrites all three.
extern float height;
extern float weight;
extern float bmi;

}  // namespace program
