// The program's constant data block: 87 bytes of literal data, in the order the program stores
// them. The frame knows its bounds and never releases a text inside it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace program {

inline constexpr std::size_t kConstantSize = 87;
extern const std::array<unsigned char, kConstantSize> kConstantData;

// Byte offsets in the block.
namespace constant {
inline constexpr std::size_t kEmptyText = 0;
inline constexpr std::size_t kTooThin = 1;               // 你太瘦了
inline constexpr std::size_t kNormal = 10;               // 正常体重
inline constexpr std::size_t kOverweight = 19;           // 你胖了哦
inline constexpr std::size_t kObese = 28;                // 胖的超标了
inline constexpr std::size_t kThinThreshold = 39;        // 18.4
inline constexpr std::size_t kNormalThreshold = 47;      // 23.9
inline constexpr std::size_t kOverweightThreshold = 55;  // 27.9
inline constexpr std::size_t kObeseThreshold = 63;       // 28.0
inline constexpr std::size_t kTolerance = 71;            // 1e-7
inline constexpr std::size_t kObeseTolerance = 79;       // -1e-7
}  // namespace constant

inline const char* ConstantText(std::size_t offset) {
  return reinterpret_cast<const char*>(kConstantData.data() + offset);
}

inline double ConstantNumber(std::size_t offset) {
  double value;
  std::memcpy(&value, kConstantData.data() + offset, sizeof value);
  return value;
}

}  // namespace program
