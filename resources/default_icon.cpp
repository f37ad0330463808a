// Draws "DEFAULT_ICON": a teal window with a black frame and a navy title bar holding a grey close
// box, crossed by white diagonal stripes, casting a soft shadow on a transparent ground. One
// layout, measured in sixteenths of the size, gives both the pixels (each the average of a grid of
// samples, so that round corners and stripes have smooth edges) and the SVG document. The images
// the frame shows at start are drawn at compile time, so that the start draws nothing.
#include "resources/default_icon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>

namespace program {
namespace {

constexpr std::uint32_t kFrame = 0xFF000000;
constexpr std::uint32_t kTitleBar = 0xFF000080;
constexpr std::uint32_t kClient = 0xFF008080;
constexpr std::uint32_t kStripe = 0xFFFFFFFF;
constexpr std::uint32_t kCloseBox = 0xFFC0C0C0;
constexpr std::uint32_t kShadow = 0x50000000;
constexpr std::uint32_t kClear = 0x00000000;

// The C library's floor and fabs are not constant expressions; the values here are small.
constexpr double Floor(double value) {
  const auto whole = static_cast<double>(static_cast<long long>(value));
  return whole > value ? whole - 1 : whole;
}
constexpr double Abs(double value) { return value < 0 ? -value : value; }

struct Box {
  double left, top, right, bottom;
  constexpr bool Contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// A box with corners rounded by `radius`.
constexpr bool RoundContains(const Box& box, double radius, double x, double y) {
  if (!box.Contains(x, y)) return false;
  const double cx = std::clamp(x, box.left + radius, box.right - radius);
  const double cy = std::clamp(y, box.top + radius, box.bottom - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// The picture's shapes at `scale` units to the pixel. Pixel images put the straight edges on
// whole pixels, with a frame at least one pixel wide, so that the small sizes stay crisp; the
// SVG keeps the exact measures. At sizes that are multiples of 32 the two agree.
struct Layout {
  Box window, shadow, inside, client, close;
  bool has_close = false;
  double radius = 0;
  std::array<double, 3> stripes{};  // the centres of the stripes, on the diagonal x + y
  double stripe_half = 0;           // half their width, measured along x + y

  constexpr Layout(double scale, bool whole_pixels) {
    auto at = [&](double units) {
      return whole_pixels ? Floor(units * scale + 0.5) : units * scale;
    };
    const double frame = whole_pixels ? std::max(1.0, Floor(scale / 2 + 0.5)) : scale / 2;
    window = {at(1), at(2), at(14), at(14)};
    shadow = {at(2), at(3), at(15), at(15)};
    inside = {window.left + frame, window.top + frame, window.right - frame, window.bottom - frame};
    client = {inside.left, at(5), inside.right, inside.bottom};
    const double side = client.top - inside.top - 2 * frame;
    has_close = whole_pixels ? side >= 3 : side > 0;
    close = {inside.right - frame - side, inside.top + frame, inside.right - frame,
             inside.top + frame + side};
    radius = 0.75 * scale;
    stripes = {12 * scale, 17 * scale, 22 * scale};
    // At least a pixel's width of full white, so that the small images show the stripes.
    stripe_half = whole_pixels ? std::max(1.0, 0.625 * scale) : 0.625 * scale;
  }

  // The colour of the topmost shape at a point.
  constexpr std::uint32_t At(double x, double y) const {
    if (client.Contains(x, y)) {
      for (const double centre : stripes)
        if (Abs(x + y - centre) <= stripe_half) return kStripe;
      return kClient;
    }
    if (has_close && close.Contains(x, y)) return kCloseBox;
    if (inside.Contains(x, y)) return kTitleBar;
    if (RoundContains(window, radius, x, y)) return kFrame;
    if (RoundContains(shadow, radius, x, y)) return kShadow;
    return kClear;
  }
};

// Samples per pixel along each axis.
constexpr int kGrid = 4;

// The average of the pixel's samples, the colours weighted by their alpha.
constexpr std::uint32_t PixelAt(const Layout& layout, int x, int y) {
  double alpha = 0, red = 0, green = 0, blue = 0;
  for (int j = 0; j < kGrid; ++j) {
    for (int i = 0; i < kGrid; ++i) {
      const std::uint32_t c = layout.At(x + (i + 0.5) / kGrid, y + (j + 0.5) / kGrid);
      const double a = static_cast<double>(c >> 24);
      alpha += a;
      red += a * static_cast<double>((c >> 16) & 0xFF);
      green += a * static_cast<double>((c >> 8) & 0xFF);
      blue += a * static_cast<double>(c & 0xFF);
    }
  }
  if (alpha == 0) return kClear;
  auto channel = [](double value) {
    return static_cast<std::uint32_t>(std::clamp(Floor(value + 0.5), 0.0, 255.0));
  };
  return channel(alpha / (kGrid * kGrid)) << 24 | channel(red / alpha) << 16 |
         channel(green / alpha) << 8 | channel(blue / alpha);
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string Colour(std::uint32_t argb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(argb & 0xFFFFFF));
  return text;
}

std::string Rect(const Box& box, std::uint32_t fill, double radius = 0) {
  std::string out = "<rect x=\"" + Number(box.left) + "\" y=\"" + Number(box.top) + "\" width=\"" +
                    Number(box.right - box.left) + "\" height=\"" + Number(box.bottom - box.top) +
                    "\"";
  if (radius > 0) out += " rx=\"" + Number(radius) + "\"";
  out += " fill=\"" + Colour(fill) + "\"";
  if ((fill >> 24) != 0xFF) out += " fill-opacity=\"" + Number((fill >> 24) / 255.0) + "\"";
  return out + "/>\n";
}

// The picture `size` pixels square into `pixels`, row by row.
constexpr void Draw(int size, std::uint32_t* pixels) {
  const Layout layout(size / 16.0, true);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) *pixels++ = PixelAt(layout, x, y);
  }
}

template <std::size_t kSize>
constexpr std::array<std::uint32_t, kSize * kSize> Drawn() {
  std::array<std::uint32_t, kSize * kSize> pixels{};
  Draw(static_cast<int>(kSize), pixels.data());
  return pixels;
}

constexpr auto kPixels16 = Drawn<16>();
constexpr auto kPixels32 = Drawn<32>();
constexpr auto kPixels48 = Drawn<48>();
constexpr platform::IconImage kImages[] = {
    {16, 16, kPixels16.data()}, {32, 32, kPixels32.data()}, {48, 48, kPixels48.data()}};

}  // namespace

platform::IconImage DrawIcon(int size, std::vector<std::uint32_t>& pixels) {
  size = std::clamp(size, 1, 1024);
  pixels.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  Draw(size, pixels.data());
  return {size, size, pixels.data()};
}

std::span<const platform::IconImage> DefaultIcon() { return kImages; }

std::string IconSvg(int size) {
  const Layout layout(1, false);
  const std::string side = std::to_string(size);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
         "\" viewBox=\"0 0 16 16\">\n";
  out += "<clipPath id=\"client\">" + Rect(layout.client, kClient) + "</clipPath>\n";
  out += Rect(layout.shadow, kShadow, layout.radius);
  out += Rect(layout.window, kFrame, layout.radius);
  out += Rect(layout.inside, kTitleBar);
  out += Rect(layout.close, kCloseBox);
  out += Rect(layout.client, kClient);
  // Each stripe as the band of the diagonal across the client's height, clipped to the client.
  out += "<g clip-path=\"url(#client)\" fill=\"" + Colour(kStripe) + "\">\n";
  const double top = layout.client.top;
  const double bottom = layout.client.bottom;
  for (const double centre : layout.stripes) {
    const double low = centre - layout.stripe_half;
    const double high = centre + layout.stripe_half;
    out += "<polygon points=\"" + Number(low - top) + "," + Number(top) + " " + Number(high - top) +
           "," + Number(top) + " " + Number(high - bottom) + "," + Number(bottom) + " " +
           Number(low - bottom) + "," + Number(bottom) + "\"/>\n";
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace program
