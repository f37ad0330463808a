// The rounding of a single to six significant decimal digits that ToText applies before it lays
// the number out: the value handed on is a double.
#pragma once

namespace commands {

// x rounded to six significant digits, halves away from zero, computed in eight fixed steps with
// a 64-bit significand. Zero and subnormals below 1e-38 go to a multiple of 1e-44, -0 becomes +0,
// infinities stay, and every NaN becomes a positive quiet NaN.
double RoundToSixDigits(float x);

}  // namespace commands
