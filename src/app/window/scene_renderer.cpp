#include "app/window/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace snugwin {
namespace {

constexpr int kCaptionPixels = 14;
constexpr int kArcSegments = 6;
constexpr float kCornerRadius = 12.0f;
constexpr int kCaretWidthDivisor = 12;  // of the font size, so a caret keeps to its text's weight

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Rect ToClip(const Rect& r) {
  int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
  int x1 = int(std::ceil(r.x + r.w)), y1 = int(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SDL_Color SceneRenderer::PlaceholderColour(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  float hue = float(h % 360) / 60.0f;
  float s = 0.45f + float((h >> 9) % 20) / 100.0f, v = 0.80f + float((h >> 17) % 15) / 100.0f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (int(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {Byte(r + m), Byte(g + m), Byte(b + m), 255};
}

void SceneRenderer::Draw(const FrameLayout& layout, const plat::GameObject* editing) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer_);
  for (const DrawItem& item : layout.items()) {
    if (item.color.a <= 0.0f) continue;
    switch (item.kind) {
      case DrawKind::Shape:
      case DrawKind::Image: DrawShape(item); break;
      case DrawKind::Label: DrawLabel(item); break;
      case DrawKind::FieldText:
        DrawLabel(item);
        if (editing && item.object.get() == editing) DrawCaret(item);
        break;
      case DrawKind::HitArea: break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
}

void SceneRenderer::FillRoundedRect(const Rect& r, SDL_Color colour) {
  float radius = std::min({kCornerRadius, r.w / 4, r.h / 4});
  const float cx = r.CentreX(), cy = r.CentreY();
  const SDL_FPoint corners[4] = {{r.x + r.w - radius, r.y + radius}, {r.x + radius, r.y + radius},
                                 {r.x + radius, r.y + r.h - radius}, {r.x + r.w - radius, r.y + r.h - radius}};
  std::vector<SDL_Vertex> rim;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kArcSegments; ++i) {
      float a = float(M_PI / 2) * (float(corner) + float(i) / kArcSegments);
      rim.push_back({{corners[corner].x + radius * std::cos(a), corners[corner].y - radius * std::sin(a)},
                     colour, {0, 0}});
    }
  }
  std::vector<SDL_Vertex> tris;
  tris.reserve(rim.size() * 3);
  const SDL_Vertex centre{{cx, cy}, colour, {0, 0}};
  for (size_t i = 0; i < rim.size(); ++i) {
    tris.push_back(centre);
    tris.push_back(rim[i]);
    tris.push_back(rim[(i + 1) % rim.size()]);
  }
  SDL_RenderGeometry(renderer_, nullptr, tris.data(), int(tris.size()), nullptr, 0);
}

void SceneRenderer::DrawShape(const DrawItem& item) {
  if (item.rect.w <= 0 || item.rect.h <= 0 || item.fill <= 0) return;
  SDL_Color base = PlaceholderColour(item.caption);
  SDL_Color c{Byte(base.r / 255.0f * item.color.r), Byte(base.g / 255.0f * item.color.g),
              Byte(base.b / 255.0f * item.color.b), Byte(item.color.a)};
  Rect shown = item.rect;
  shown.w *= item.fill;
  SDL_Rect clip = ToClip(shown);
  SDL_RenderSetClipRect(renderer_, &clip);
  FillRoundedRect(item.rect, c);

  if (item.rect.w >= 24 && item.rect.h >= kCaptionPixels) {
    if (const auto* t = texts_.Get("", kCaptionPixels, item.caption)) {
      bool light = base.r * 0.3 + base.g * 0.59 + base.b * 0.11 > 140;
      uint8_t ink = light ? 30 : 240;
      SDL_SetTextureColorMod(t->texture, ink, ink, ink);
      SDL_SetTextureAlphaMod(t->texture, c.a);
      // Along the top edge, so a label set on the shape stays readable.
      float top = item.rect.h >= 3.0f * float(t->h) ? item.rect.y + 4 : item.rect.CentreY() - float(t->h) / 2;
      SDL_FRect dst{item.rect.CentreX() - float(t->w) / 2, top, float(t->w), float(t->h)};
      SDL_Rect inner = ToClip(Rect{shown.x + 2, shown.y, std::max(0.0f, shown.w - 4), shown.h});
      SDL_RenderSetClipRect(renderer_, &inner);
      SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::DrawLabel(const DrawItem& item) {
  const auto* t = texts_.Get(item.font, item.pixelSize, item.text);
  if (!t) return;
  SDL_SetTextureColorMod(t->texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
  SDL_SetTextureAlphaMod(t->texture, Byte(item.color.a));
  SDL_FRect dst{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

// Steady rather than blinking, so a captured frame always shows it.
void SceneRenderer::DrawCaret(const DrawItem& item) {
  SDL_SetRenderDrawColor(renderer_, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a));
  float width = std::max(2.0f, float(item.pixelSize) / kCaretWidthDivisor);
  SDL_FRect caret{item.rect.x + item.rect.w + 1, item.rect.y, width, item.rect.h};
  SDL_RenderFillRectF(renderer_, &caret);
}

}  // namespace snugwin
