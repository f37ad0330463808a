// Draws "DEFAULT_ICON" at compile time: a teal window with a black frame and a navy title bar,
// crossed by white diagonal stripes, casting a grey shadow on a light grey ground dotted with grey.
#include "resources/default_icon.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace program {
namespace {

// The classic 16-colour palette, 0x00RRGGBB; the icon uses six of its entries.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

enum Ink : std::uint8_t {
  kBlack = 0,
  kNavy = 4,
  kTeal = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kWhite = 15,
};

// The remainder that is never negative.
constexpr int Modulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }

struct Box {
  int left, top, right, bottom;  // right and bottom lie just outside
  constexpr bool Contains(int x, int y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// One pixel of the icon drawn `size` pixels square. The shapes are measured in sixteenths of the
// size, so the three images show one picture; the ground's dots and the frame stay a pixel or two
// thin at every size, which keeps the pattern subtle and the 16 px image crisp.
constexpr Ink PixelAt(int size, int x, int y) {
  const int unit = size / 16;
  const int frame = 1 + size / 48;
  const Box window{unit, 2 * unit, size - 2 * unit, size - 2 * unit};
  const Box shadow{window.left + unit, window.top + unit, window.right + unit,
                   window.bottom + unit};
  const Box inside{window.left + frame, window.top + frame, window.right - frame,
                   window.bottom - frame};
  const int title_height = 3 * unit - frame;
  const Box client{inside.left, inside.top + title_height, inside.right, inside.bottom};

  if (client.Contains(x, y)) {
    // Stripes rising to the right, one through the middle and the others a period apart; a
    // stripe that would only clip a corner of the client is left out.
    const int period = 5 * unit;
    const int span = (client.right - client.left - 1) + (client.bottom - client.top - 1);
    const int along = (x - client.left) + (y - client.top);
    const int phase = Modulo(along - span / 2 + unit / 2, period);
    const int first = along - phase;
    const bool whole = first >= 2 * unit && first + unit - 1 <= span - 2 * unit;
    return phase < unit && whole ? kWhite : kTeal;
  }
  // A close box at the right end of the title bar, where the bar is tall enough for one.
  if (title_height >= 5) {
    const int side = title_height - 2;
    const Box close{inside.right - 1 - side, inside.top + 1, inside.right - 1,
                    inside.top + 1 + side};
    if (close.Contains(x, y)) return kLightGrey;
  }
  if (inside.Contains(x, y)) return kNavy;
  if (window.Contains(x, y)) return kBlack;
  if (shadow.Contains(x, y)) return kDarkGrey;
  // A sparse diagonal lattice of single dots, one pixel in eight.
  return x % 2 == 0 && y % 2 == 0 && (x + y) % 4 == 0 ? kDarkGrey : kLightGrey;
}

constexpr int kSizes[] = {16, 32, 48};
constexpr std::size_t kPixelCount = 16 * 16 + 32 * 32 + 48 * 48;

constexpr std::array<std::uint8_t, kPixelCount> kPixels = [] {
  std::array<std::uint8_t, kPixelCount> pixels{};
  std::size_t i = 0;
  for (const int size : kSizes) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) pixels[i++] = PixelAt(size, x, y);
    }
  }
  return pixels;
}();

constexpr std::array<platform::IconImage, 3> kImages = {{
    {16, 16, kPalette.data(), kPixels.data()},
    {32, 32, kPalette.data(), kPixels.data() + 16 * 16},
    {48, 48, kPalette.data(), kPixels.data() + 16 * 16 + 32 * 32},
}};

}  // namespace

std::span<const platform::IconImage> DefaultIcon() { return kImages; }

platform::IconImage DrawIcon(int size, std::vector<std::uint8_t>& pixels) {
  pixels.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  std::size_t i = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) pixels[i++] = PixelAt(size, x, y);
  }
  return {size, size, kPalette.data(), pixels.data()};
}

}  // namespace program
