// One checker for single results: it compares bit patterns, so the sign of a zero and a NaN's
// payload count, and shows both sides in hex and in decimal when they differ.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace commands::testing {

inline std::string DescribeSingle(std::uint32_t bits) {
  char text[64];
  std::snprintf(text, sizeof text, "0x%08X (%.9g)", static_cast<unsigned>(bits),
                static_cast<double>(std::bit_cast<float>(bits)));
  return text;
}

inline std::uint32_t BitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

}  // namespace commands::testing

#define EXPECT_SINGLE_BITS(expected, actual)               \
  EXPECT_EQ(::commands::testing::DescribeSingle(expected), \
            ::commands::testing::DescribeSingle(actual))
