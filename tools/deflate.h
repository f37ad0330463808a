// A small deflate compressor (RFC 1951) for the icon files, so that they need no compression
// library: matches found through a hash of three bytes, coded with the fixed Huffman codes in
// one block.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace program {

// The raw deflate stream of `data` (no zlib header or checksum).
std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data);

}  // namespace program
