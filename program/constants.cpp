// The constant data block, laid out byte by byte: the empty text, the four verdicts, and the
// thresholds and tolerances of the classification as little-endian doubles.
#include "program/constants.h"

#include <bit>

namespace program {
namespace {

constexpr std::array<unsigned char, kConstantSize> MakeBlock() {
  std::array<unsigned char, kConstantSize> block{};
  std::size_t at = 0;
  auto text = [&](const char* s) {
    while (*s != '\0') block[at++] = static_cast<unsigned char>(*s++);
    block[at++] = 0;
  };
  auto number = [&](std::uint64_t bits) {
    for (int i = 0; i < 8; ++i) block[at++] = static_cast<unsigned char>(bits >> (8 * i));
  };
  text("");
  text("\xC4\xE3\xCC\xAB\xCA\xDD\xC1\xCB");          // 你太瘦了
  text("\xD5\xFD\xB3\xA3\xCC\xE5\xD6\xD8");          // 正常体重
  text("\xC4\xE3\xC5\xD6\xC1\xCB\xC5\xB6");          // 你胖了哦
  text("\xC5\xD6\xB5\xC4\xB3\xAC\xB1\xEA\xC1\xCB");  // 胖的超标了
  number(0x4032666666666666);                        // 18.4
  number(0x4037E66666666666);                        // 23.9
  number(0x403BE66666666666);                        // 27.9
  number(0x403C000000000000);                        // 28.0
  number(0x3E7AD7F29ABCAF48);                        // 1e-7
  number(0xBE7AD7F29ABCAF48);                        // -1e-7
  return at == kConstantSize ? block : throw "the constant block is not 87 bytes";
}

// The patterns are the doubles nearest the decimals.
static_assert(std::bit_cast<std::uint64_t>(18.4) == 0x4032666666666666);
static_assert(std::bit_cast<std::uint64_t>(23.9) == 0x4037E66666666666);
static_assert(std::bit_cast<std::uint64_t>(27.9) == 0x403BE66666666666);
static_assert(std::bit_cast<std::uint64_t>(28.0) == 0x403C000000000000);
static_assert(std::bit_cast<std::uint64_t>(1e-7) == 0x3E7AD7F29ABCAF48);
static_assert(std::bit_cast<std::uint64_t>(-1e-7) == 0xBE7AD7F29ABCAF48);

}  // namespace

alignas(8) constexpr std::array<unsigned char, kConstantSize> kConstantData = MakeBlock();

}  // namespace program
