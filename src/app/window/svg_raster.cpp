/*
 * Draws SVG text into an ARGB8888 surface of the asked size and inspects its alpha. The pixel
 * tests rely on that 32-bit layout, and SvgProblem chains size parsing, drawing and the ink test
 * into one verdict.
 */
#include "app/window/svg_raster.h"

#include <SDL_image.h>

#include <cmath>

#include "app/window/sprite_book.h"

namespace snugwin {
namespace {

template <typename Pred>
bool AllPixels(const SDL_Surface* s, Pred pred) {
  for (int y = 0; y < s->h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond its width.
    // The top byte of an ARGB8888 pixel is its alpha.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (!pred(row[x] >> 24)) return false;
  }
  return true;
}

}  // namespace

SDL_Surface* RasteriseSvg(const std::string& svgText, int w, int h) {
  if (w <= 0 || h <= 0 || svgText.empty()) return nullptr;
  // The stream reads the string's bytes in place, so it is closed before the text can go away.
  SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), int(svgText.size()));
  if (!rw) return nullptr;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!raw) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (argb && (argb->w != w || argb->h != h)) {
    // The reader keeps the drawing's aspect; the caller asked for a box of its own shape.
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (exact) {
      SDL_FillRect(exact, nullptr, 0);
      // Copies alpha as it is instead of blending it with the clear ground. A 100 x 50 result in a
      // 100 x 100 box lands at y 25, with clear bands above and below.
      SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
      SDL_Rect to{(w - argb->w) / 2, (h - argb->h) / 2, argb->w, argb->h};
      SDL_BlitSurface(argb, nullptr, exact, &to);
    }
    SDL_FreeSurface(argb);
    argb = exact;
  }
  return argb;
}

bool HasInk(const SDL_Surface* argb) {
  return argb && !AllPixels(argb, [](Uint32 a) { return a == 0; });
}

bool IsOpaque(const SDL_Surface* argb) {
  return argb && AllPixels(argb, [](Uint32 a) { return a == 255; });
}

std::string SvgProblem(const std::string& svgText) {
  if (svgText.find_first_not_of(" \t\r\n") == std::string::npos) return "empty";
  auto size = SpriteBook::ParseSize(svgText);
  if (!size) return "no viewBox or size";
  // Rounded up, so a side of 24.5 units is tried at 25 pixels and one of 0.4 still gets a pixel.
  const int w = std::max(1, int(std::ceil(size->w))), h = std::max(1, int(std::ceil(size->h)));
  SDL_Surface* s = RasteriseSvg(svgText, w, h);
  if (!s) return "unreadable";
  const bool ink = HasInk(s);
  SDL_FreeSurface(s);
  return ink ? std::string() : "fully transparent";
}

}  // namespace snugwin
