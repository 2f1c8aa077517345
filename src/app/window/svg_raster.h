#pragma once
// SVG text to pixels (SDL2_image's reader), and what the pixels hold.
#include <SDL.h>

#include <string>

namespace snugwin {

// The drawing at exactly w x h pixels (its viewBox stretched to them), as a
// 32-bit ARGB surface the caller frees; null when the text is not a drawing.
SDL_Surface* RasteriseSvg(const std::string& svgText, int w, int h);

// Any pixel with some alpha / every pixel fully opaque.
bool HasInk(const SDL_Surface* argb);
bool IsOpaque(const SDL_Surface* argb);

// Why an SVG cannot be shipped: no size, unreadable, or nothing visible at
// its own size; empty when it draws.
std::string SvgProblem(const std::string& svgText);

}  // namespace snugwin
