// Deflate with the fixed codes: literals and lengths 0-143 in 8 bits, 144-255 in 9, 256-279 in 7,
// 280-287 in 8; distances in 5 bits; Huffman codes go out from their highest bit, everything else
// from the lowest. Matches are taken greedily, the longest among the last few candidates.
#include "tools/deflate.h"

#include <array>
#include <cstddef>

namespace program {
namespace {

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::size_t kWindow = 32768;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
constexpr int kCandidates = 32;

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  // `count` bits of `value`, lowest first.
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      if (used_ == 0) out_.push_back(0);
      if ((value >> i) & 1) out_.back() |= static_cast<std::uint8_t>(1 << used_);
      used_ = (used_ + 1) % 8;
    }
  }
  // A Huffman code of `length` bits, highest first.
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bits((code >> i) & 1, 1);
  }

 private:
  std::vector<std::uint8_t>& out_;
  int used_ = 0;  // bits used of the last byte
};

void LiteralOrLength(BitWriter& bits, int symbol) {
  if (symbol < 144) {
    bits.Code(static_cast<std::uint32_t>(0x30 + symbol), 8);
  } else if (symbol < 256) {
    bits.Code(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
  } else if (symbol < 280) {
    bits.Code(static_cast<std::uint32_t>(symbol - 256), 7);
  } else {
    bits.Code(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
  }
}

void Match(BitWriter& bits, std::size_t length, std::size_t distance) {
  std::size_t code = kLengthBase.size() - 1;
  while (static_cast<std::size_t>(kLengthBase[code]) > length) --code;
  LiteralOrLength(bits, 257 + static_cast<int>(code));
  bits.Bits(static_cast<std::uint32_t>(length - static_cast<std::size_t>(kLengthBase[code])),
            kLengthExtra[code]);
  code = kDistanceBase.size() - 1;
  while (static_cast<std::size_t>(kDistanceBase[code]) > distance) --code;
  bits.Code(static_cast<std::uint32_t>(code), 5);
  bits.Bits(static_cast<std::uint32_t>(distance - static_cast<std::size_t>(kDistanceBase[code])),
            kDistanceExtra[code]);
}

std::size_t Hash(std::span<const std::uint8_t> data, std::size_t at) {
  return ((static_cast<std::size_t>(data[at]) << 10) ^
          (static_cast<std::size_t>(data[at + 1]) << 5) ^ data[at + 2]) &
         0x7FFF;
}

}  // namespace

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out;
  BitWriter bits(out);
  bits.Bits(1, 1);  // the final block
  bits.Bits(1, 2);  // fixed codes
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> head(0x8000, kNone);
  std::vector<std::size_t> previous(kWindow, kNone);
  auto insert = [&](std::size_t at) {
    if (at + kMinMatch > data.size()) return;
    const std::size_t hash = Hash(data, at);
    previous[at % kWindow] = head[hash];
    head[hash] = at;
  };
  std::size_t at = 0;
  while (at < data.size()) {
    std::size_t best_length = 0;
    std::size_t best_distance = 0;
    if (at + kMinMatch <= data.size()) {
      const std::size_t limit = std::min(kMaxMatch, data.size() - at);
      std::size_t candidate = head[Hash(data, at)];
      for (int tries = 0; candidate != kNone && at - candidate <= kWindow && tries < kCandidates;
           ++tries) {
        std::size_t length = 0;
        while (length < limit && data[candidate + length] == data[at + length]) ++length;
        if (length > best_length) {
          best_length = length;
          best_distance = at - candidate;
          if (length == limit) break;
        }
        const std::size_t next = previous[candidate % kWindow];
        if (next == kNone || next >= candidate) break;
        candidate = next;
      }
    }
    if (best_length >= kMinMatch) {
      Match(bits, best_length, best_distance);
      for (std::size_t i = 0; i < best_length; ++i) insert(at + i);
      at += best_length;
    } else {
      LiteralOrLength(bits, data[at]);
      insert(at);
      ++at;
    }
  }
  LiteralOrLength(bits, 256);  // end of block
  return out;
}

}  // namespace program
