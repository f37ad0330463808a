// The icon file as Windows reads it: a header, a directory of 16-byte entries, then per image
// either a PNG file or a BITMAPINFOHEADER with twice the height (colour and mask), the 32-bit
// blue, green, red and alpha rows and the 1-bit mask rows (set where a pixel is fully transparent,
// for drawing without alpha), both from the bottom up, each row padded to four bytes.
#include "tools/ico_writer.h"

#include <fstream>

#include "tools/png_writer.h"

namespace program {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

std::size_t RowBytes(int width, int bits) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

Bytes Bitmap(const platform::IconImage& image) {
  const auto width = static_cast<std::size_t>(image.width);
  const std::size_t mask_row = RowBytes(image.width, 1);
  Bytes out;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(image.width));
  Put32(out, static_cast<std::uint32_t>(image.height) * 2);
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, static_cast<std::uint32_t>((4 * width + mask_row) *
                                        static_cast<std::size_t>(image.height)));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);  // no palette
  Put32(out, 0);
  for (int y = image.height; y-- > 0;) {
    const std::uint32_t* row = image.pixels + static_cast<std::size_t>(y) * width;
    for (std::size_t x = 0; x < width; ++x) Put32(out, row[x]);  // 0xAARRGGBB is B, G, R, A
  }
  for (int y = image.height; y-- > 0;) {
    const std::uint32_t* row = image.pixels + static_cast<std::size_t>(y) * width;
    Bytes mask(mask_row, 0);
    for (std::size_t x = 0; x < width; ++x) {
      if ((row[x] >> 24) == 0) mask[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), mask.begin(), mask.end());
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeIco(std::span<const platform::IconImage> images) {
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<std::uint32_t>(images.size()));
  std::vector<Bytes> bitmaps;
  for (const platform::IconImage& image : images)
    bitmaps.push_back(image.width >= 256 ? EncodePng(image) : Bitmap(image));
  std::size_t offset = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    // 256 pixels are written as 0.
    out.push_back(static_cast<std::uint8_t>(images[i].width & 0xFF));
    out.push_back(static_cast<std::uint8_t>(images[i].height & 0xFF));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
    Put32(out, static_cast<std::uint32_t>(offset));
    offset += bitmaps[i].size();
  }
  for (const Bytes& bitmap : bitmaps) out.insert(out.end(), bitmap.begin(), bitmap.end());
  return out;
}

bool WriteIco(const std::filesystem::path& path, std::span<const platform::IconImage> images) {
  const Bytes bytes = EncodeIco(images);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace program
