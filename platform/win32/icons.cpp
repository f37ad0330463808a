// An icon of a 32-bit image with alpha: the colour bitmap carries the alpha channel, and the mask
// marks the fully transparent pixels for the places that draw without alpha.
#include "platform/win32/icons.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::win32 {

HICON IconFromImage(const IconImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.pixels == nullptr) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // rows from the top, as the image has them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (color == nullptr) return nullptr;
  const std::size_t count =
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  // 0xAARRGGBB words are a 32-bit DIB's blue, green, red and alpha bytes, alpha not premultiplied
  // as icons have it.
  std::memcpy(bits, image.pixels, count * sizeof(std::uint32_t));
  const std::size_t row = ((static_cast<std::size_t>(image.width) + 15) / 16) * 2;
  std::vector<std::uint8_t> mask_bits(row * static_cast<std::size_t>(image.height), 0);
  for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(image.width); ++x) {
      if ((image.pixels[y * static_cast<std::size_t>(image.width) + x] >> 24) == 0)
        mask_bits[y * row + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  HBITMAP mask = CreateBitmap(image.width, image.height, 1, 1, mask_bits.data());
  ICONINFO parts{};
  parts.fIcon = TRUE;
  parts.hbmColor = color;
  parts.hbmMask = mask;
  HICON icon = mask != nullptr ? CreateIconIndirect(&parts) : nullptr;
  DeleteObject(color);
  if (mask != nullptr) DeleteObject(mask);
  return icon;
}

HICON ProgramIcon(HINSTANCE instance, bool small) {
  const int width = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  const int height = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
  return static_cast<HICON>(
      LoadImageW(instance, L"DEFAULT_ICON", IMAGE_ICON, width, height, LR_SHARED));
}

}  // namespace platform::win32
