// PNG encoding as the format defines it: signature, IHDR, PLTE, one IDAT holding a zlib stream
// of stored blocks, IEND; every chunk closed by its CRC-32, the zlib stream by its Adler-32.
#include "tools/png_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <string_view>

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

// The filtered scan lines: each row is filter type 0 (none) and two pixels to a byte, the left
// one in the high nibble; an odd row ends in a zero nibble.
Bytes ScanLines(const platform::IconImage& image, int scale) {
  const int width = image.width * scale;
  const int height = image.height * scale;
  Bytes lines;
  lines.reserve(static_cast<std::size_t>(height) * static_cast<std::size_t>(1 + (width + 1) / 2));
  for (int y = 0; y < height; ++y) {
    lines.push_back(0);
    const std::uint8_t* row = image.pixels + static_cast<std::ptrdiff_t>(y / scale) * image.width;
    for (int x = 0; x < width; x += 2) {
      const int high = row[x / scale] & 0xF;
      const int low = x + 1 < width ? row[(x + 1) / scale] & 0xF : 0;
      lines.push_back(static_cast<std::uint8_t>((high << 4) | low));
    }
  }
  return lines;
}

// A zlib stream (deflate, 32 KiB window, no preset dictionary) of stored blocks of at most
// 65535 bytes each.
Bytes ZlibStored(const Bytes& data) {
  Bytes out = {0x78, 0x01};
  std::size_t offset = 0;
  do {
    const std::size_t length = std::min<std::size_t>(data.size() - offset, 0xFFFF);
    const bool last = offset + length == data.size();
    out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00; the rest of the byte is padding
    const auto len = static_cast<std::uint16_t>(length);
    const auto nlen = static_cast<std::uint16_t>(~len);
    out.push_back(static_cast<std::uint8_t>(len & 0xFF));
    out.push_back(static_cast<std::uint8_t>(len >> 8));
    out.push_back(static_cast<std::uint8_t>(nlen & 0xFF));
    out.push_back(static_cast<std::uint8_t>(nlen >> 8));
    const auto begin = data.begin() + static_cast<std::ptrdiff_t>(offset);
    out.insert(out.end(), begin, begin + static_cast<std::ptrdiff_t>(length));
    offset += length;
  } while (offset < data.size());
  PutBigEndian32(out, Adler32(data));
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const platform::IconImage& image, int scale) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  Bytes header;
  PutBigEndian32(header, static_cast<std::uint32_t>(image.width * scale));
  PutBigEndian32(header, static_cast<std::uint32_t>(image.height * scale));
  header.insert(header.end(),
                {4, 3, 0, 0, 0});  // bit depth, indexed colour, deflate, filter, no interlace
  PutChunk(out, "IHDR", header);

  Bytes palette;
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t rgb = image.palette[i];
    palette.insert(palette.end(),
                   {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                    static_cast<std::uint8_t>(rgb)});
  }
  PutChunk(out, "PLTE", palette);
  PutChunk(out, "IDAT", ZlibStored(ScanLines(image, scale)));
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
