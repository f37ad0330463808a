// PNG encoding as the format defines it: signature, IHDR, one IDAT holding a zlib stream of the
// filtered scan lines, IEND; every chunk closed by its CRC-32, the zlib stream by its Adler-32.
#include "tools/png_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "tools/deflate.h"

namespace program {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBigEndian32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian32(out, Crc32(out.data() + start, out.size() - start));
}

// The byte of filter `type` for `raw` at `i`, from the pixel to the left (four bytes back) and the
// row above (`up`, zeros for the first row).
std::uint8_t Filtered(int type, const Bytes& raw, const Bytes& up, std::size_t i) {
  const int a = i >= 4 ? raw[i - 4] : 0;
  const int b = up[i];
  const int c = i >= 4 ? up[i - 4] : 0;
  int predicted = 0;
  switch (type) {
    case 1:
      predicted = a;
      break;
    case 2:
      predicted = b;
      break;
    case 3:
      predicted = (a + b) / 2;
      break;
    case 4: {
      const int p = a + b - c;
      const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      break;
    }
    default:
      break;
  }
  return static_cast<std::uint8_t>(raw[i] - predicted);
}

// The scan lines: four bytes to a pixel, red, green, blue and alpha; each row led by the filter
// that makes its bytes smallest as signed numbers, the usual guess at what compresses best.
Bytes ScanLines(const platform::IconImage& image, int scale) {
  const int width = image.width * scale;
  const int height = image.height * scale;
  const std::size_t row_bytes = 4 * static_cast<std::size_t>(width);
  Bytes lines;
  lines.reserve(static_cast<std::size_t>(height) * (1 + row_bytes));
  Bytes up(row_bytes, 0), raw(row_bytes), best, trial(row_bytes);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = image.pixels + static_cast<std::ptrdiff_t>(y / scale) * image.width;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = row[x / scale];
      const std::size_t at = 4 * static_cast<std::size_t>(x);
      raw[at] = static_cast<std::uint8_t>(argb >> 16);
      raw[at + 1] = static_cast<std::uint8_t>(argb >> 8);
      raw[at + 2] = static_cast<std::uint8_t>(argb);
      raw[at + 3] = static_cast<std::uint8_t>(argb >> 24);
    }
    long best_cost = -1;
    int best_type = 0;
    for (int type = 0; type < 5; ++type) {
      long cost = 0;
      for (std::size_t i = 0; i < row_bytes; ++i) {
        trial[i] = Filtered(type, raw, up, i);
        cost += std::abs(static_cast<std::int8_t>(trial[i]));
      }
      if (best_cost < 0 || cost < best_cost) {
        best_cost = cost;
        best_type = type;
        best = trial;
      }
    }
    lines.push_back(static_cast<std::uint8_t>(best_type));
    lines.insert(lines.end(), best.begin(), best.end());
    up = raw;
  }
  return lines;
}

// A zlib stream: deflate with a 32 KiB window and no preset dictionary.
Bytes Zlib(const Bytes& data) {
  Bytes out = {0x78, 0x01};
  const Bytes compressed = Deflate(data);
  out.insert(out.end(), compressed.begin(), compressed.end());
  PutBigEndian32(out, Adler32(data));
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const platform::IconImage& image, int scale) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  Bytes header;
  PutBigEndian32(header, static_cast<std::uint32_t>(image.width * scale));
  PutBigEndian32(header, static_cast<std::uint32_t>(image.height * scale));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filter, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", Zlib(ScanLines(image, scale)));
  PutChunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::filesystem::path& path, const platform::IconImage& image, int scale) {
  const Bytes bytes = EncodePng(image, scale);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return file.good();
}

}  // namespace program
