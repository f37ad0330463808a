// The icon file as Windows reads it: a header, a directory of 16-byte entries, then per image a
// BITMAPINFOHEADER with twice the height (colour and mask), a 16-entry palette of blue, green,
// red and a zero byte, the 4-bit colour rows and the 1-bit mask rows, both from the bottom up and
// each padded to four bytes.
#include "tools/ico_writer.h"

#include <fstream>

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
  const std::size_t colour_row = RowBytes(image.width, 4);
  const std::size_t mask_row = RowBytes(image.width, 1);
  Bytes out;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(image.width));
  Put32(out, static_cast<std::uint32_t>(image.height) * 2);
  Put16(out, 1);  // planes
  Put16(out, 4);  // bits per pixel
  Put32(out, 0);  // no compression
  Put32(out, static_cast<std::uint32_t>((colour_row + mask_row) *
                                        static_cast<std::size_t>(image.height)));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 16);  // palette entries
  Put32(out, 0);
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t rgb = image.palette[i];
    out.push_back(static_cast<std::uint8_t>(rgb));
    out.push_back(static_cast<std::uint8_t>(rgb >> 8));
    out.push_back(static_cast<std::uint8_t>(rgb >> 16));
    out.push_back(0);
  }
  for (int y = image.height; y-- > 0;) {
    Bytes row(colour_row, 0);
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint8_t index = image.pixels[static_cast<std::size_t>(y) * width + x] & 0x0F;
      row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  out.insert(out.end(), mask_row * static_cast<std::size_t>(image.height), 0);
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeIco(std::span<const platform::IconImage> images) {
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<std::uint32_t>(images.size()));
  std::vector<Bytes> bitmaps;
  for (const platform::IconImage& image : images) bitmaps.push_back(Bitmap(image));
  std::size_t offset = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    // 256 pixels are written as 0.
    out.push_back(static_cast<std::uint8_t>(images[i].width & 0xFF));
    out.push_back(static_cast<std::uint8_t>(images[i].height & 0xFF));
    out.push_back(16);  // colours
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 4);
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
