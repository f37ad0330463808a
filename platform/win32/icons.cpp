// An icon of a 32-bit colour image without alpha and an all-opaque mask.
#include "platform/win32/icons.h"

#include <cstdint>
#include <vector>

namespace platform::win32 {

HICON IconFromImage(const IconImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.palette == nullptr || image.pixels == nullptr)
    return nullptr;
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
  auto* pixels = static_cast<std::uint32_t*>(bits);
  const std::size_t count =
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  for (std::size_t i = 0; i < count; ++i)
    pixels[i] = image.palette[image.pixels[i] & 0x0F] & 0x00FFFFFF;  // 0x00RRGGBB, as a DIB has it
  // A mask of zeros: every pixel of the image shows.
  const std::size_t row = ((static_cast<std::size_t>(image.width) + 15) / 16) * 2;
  std::vector<std::uint8_t> zeros(row * static_cast<std::size_t>(image.height), 0);
  HBITMAP mask = CreateBitmap(image.width, image.height, 1, 1, zeros.data());
  ICONINFO parts{};
  parts.fIcon = TRUE;
  parts.hbmColor = color;
  parts.hbmMask = mask;
  HICON icon = mask != nullptr ? CreateIconIndirect(&parts) : nullptr;
  DeleteObject(color);
  if (mask != nullptr) DeleteObject(mask);
  return icon;
}

}  // namespace platform::win32
