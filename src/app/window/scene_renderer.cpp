/*
 * Paints a laid-out frame with SDL and works out how little of it needs painting again. Look walks
 * the items without drawing, hashes how each would appear and notes the pixels it may touch;
 * ChangedSinceDrawn compares those notes with the ones kept from the last DrawLooked; DrawLooked
 * then paints everything or just that area. Look and DrawSprite both take a sprite's position from
 * Place, so both follow the same motion. The calls belong in that order, with the same layout,
 * edited field and clock, and a plain Draw makes the kept notes unusable until the next
 * DrawLooked.
 */
#include "app/window/scene_renderer.h"

#include <algorithm>
#include <cmath>

namespace snugwin {
namespace {

constexpr int kPlaceholderSize = 64;
constexpr float kCornerRadius = 12.0f;
constexpr int kPlaceholderBorder = 16;
// Look widens a text's extent by the same twelfth of the font size, written out there as 12. A
// caret made wider only here could reach past that extent, and partial drawing would leave strips
// of it behind.
constexpr int kCaretWidthDivisor = 12;  // of the font size, so a caret keeps to its text's weight

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Rounds outwards, so a pixel the box only partly covers stays inside the clip: x 10.4 and width
// 5.2 give 10 to 16, not 10 to 15. A negative size becomes zero.
SDL_Rect ToClip(const Rect& r) {
  int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
  int x1 = int(std::ceil(r.x + r.w)), y1 = int(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Texture* MakePlaceholder(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const float n = float(kPlaceholderSize), r = kCornerRadius;
  for (int y = 0; y < kPlaceholderSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kPlaceholderSize; ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      // The nearest point of the inner box, 12 in from each side; its distance to the pixel's
      // centre decides the alpha. At pixel (0, 0) it is (12, 12), 16.3 away, so alpha is 0;
      // halfway down the left side it is 11.5 away, so alpha is 1.
      float cx = std::clamp(px, r, n - r), cy = std::clamp(py, r, n - r);
      float d = std::hypot(px - cx, py - cy);
      float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);  // a one-pixel soft edge
      row[x] = Uint32(Byte(a)) << 24 | 0x00FFFFFFu;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

// Nine pieces: corners kept, edges stretched one way, the middle both ways.
void NineSlice(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const float srcBorder[4], const Rect& dst,
               const float dstBorder[4]) {
  const float sx[4] = {float(src.x), float(src.x) + srcBorder[0], float(src.x + src.w) - srcBorder[2],
                       float(src.x + src.w)};
  const float sy[4] = {float(src.y), float(src.y) + srcBorder[1], float(src.y + src.h) - srcBorder[3],
                       float(src.y + src.h)};
  // Edges on whole pixels: neighbouring pieces share each edge exactly, so no hairline of what lies under shows between
  // them.
  const float dx[4] = {std::round(dst.x), std::round(dst.x + dstBorder[0]), std::round(dst.x + dst.w - dstBorder[2]),
                       std::round(dst.x + dst.w)};
  const float dy[4] = {std::round(dst.y), std::round(dst.y + dstBorder[1]), std::round(dst.y + dst.h - dstBorder[3]),
                       std::round(dst.y + dst.h)};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      SDL_Rect s{int(std::lround(sx[i])), int(std::lround(sy[j])), int(std::lround(sx[i + 1] - sx[i])),
                 int(std::lround(sy[j + 1] - sy[j]))};
      SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
      SDL_RenderCopyF(r, t, &s, &d);
    }
}

// Borders that fit the box: scaled down together when the box is smaller than they are.
void FitBorders(const float want[4], const Rect& box, float out[4]) {
  // One factor for all four sides keeps the corners' shape. Borders of 16 in a box 20 by 64 need
  // 32 across, so k is 20 / 32 = 0.625 and every border becomes 10, also the top and bottom ones
  // that would have fitted.
  float k = 1.0f;
  if (want[0] + want[2] > box.w) k = std::min(k, box.w / (want[0] + want[2]));
  if (want[1] + want[3] > box.h) k = std::min(k, box.h / (want[1] + want[3]));
  for (int i = 0; i < 4; ++i) out[i] = want[i] * k;
}

// The tint stays on a texture until it is set again, and items share textures, so it is set before
// each copy. The base's alpha is not used.
void Tint(SDL_Texture* t, const plat::Color& c, SDL_Color base = {255, 255, 255, 255}) {
  SDL_SetTextureColorMod(t, Byte(base.r / 255.0f * c.r), Byte(base.g / 255.0f * c.g), Byte(base.b / 255.0f * c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextCache& texts, const SpriteBook& book, SpriteAtlas& atlas)
    : renderer_(renderer),
      texts_(texts),
      book_(book),
      atlas_(atlas),
      pictures_(renderer),
      placeholder_(MakePlaceholder(renderer)) {}

SceneRenderer::~SceneRenderer() {
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

SDL_Color SceneRenderer::PlaceholderColour(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  float hue = float(h % 360) / 60.0f;
  float s = 0.45f + float((h >> 9) % 20) / 100.0f, v = 0.80f + float((h >> 17) % 15) / 100.0f;
  // Hue, saturation and brightness to red, green and blue: c is the strongest channel, x the
  // middle one, and m lifts all three. Hue 1.5 gives x = c / 2 and case 1, green with half as much
  // red before m is added.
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

// The smaller of the two ratios fits both ways. Art 20 by 20 in a box 100 by 50 gives k = 2.5, so
// it is drawn 50 by 50 with 25 free on either side. Art without a size fills the box.
Rect SceneRenderer::Contain(const Rect& box, SvgSize art) {
  if (art.w <= 0 || art.h <= 0) return box;
  float k = std::min(box.w / art.w, box.h / art.h);
  float w = art.w * k, h = art.h * k;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

// Draw and ClipTo read within_, so it is set just for this call; left set, it would cut the next
// full drawing. drawnKnown_ is set after Draw because Draw clears it. drawn_ is a copy, as the
// next Look refills looked_.
void SceneRenderer::DrawLooked(const FrameLayout& layout, const plat::GameObject* editing, double seconds,
                               const std::optional<Rect>& area) {
  within_ = area;
  Draw(layout, editing, seconds);
  within_.reset();
  drawnKnown_ = true;
  drawn_ = looked_;
}

void SceneRenderer::Draw(const FrameLayout& layout, const plat::GameObject* editing, double seconds) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  if (within_) {
    // A clear ignores the clip: only the area is filled.
    const SDL_Rect area = ToClip(*within_);
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else {
    SDL_RenderClear(renderer_);
  }
  // Items are painted in layout order, later ones over earlier. In a partial drawing those outside
  // the area still go through the caches, clipped away, so their textures count as used.
  for (const DrawItem& item : layout.items()) {
    if (item.color.a <= 0.0f) continue;
    // SDL keeps a clip until the next one, so each painted item sets its own. Fitted art and
    // pictures set it again, since their fill is measured on the art and not on the box.
    ClipTo(item, item.rect);
    switch (item.kind) {
      case DrawKind::Shape:
      case DrawKind::Image: DrawSprite(item, seconds); break;
      case DrawKind::Label: DrawLabel(item); break;
      case DrawKind::FieldText:
        DrawLabel(item);
        if (editing && item.object.get() == editing) DrawCaret(item);
        break;
      case DrawKind::HitArea: break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  drawnKnown_ = false;  // DrawLooked says what it drew; any other Draw (a capture) leaves it unknown
  // Only after the last item: an EndFrame may free textures, as the atlas does with those long
  // unused.
  texts_.EndFrame();
  motion_.EndFrame();
  pictures_.EndFrame();
  atlas_.EndFrame();
}

namespace {

// FNV-1a over what a picture is made of.
struct LookHash {
  uint64_t h = 14695981039346656037ull;
  void Bytes(const void* data, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  }
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  // Exact, not rounded to pixels: a box drawn a fraction of a pixel away, or a scale a hair off 1,
  // is filtered into other pixels, so a look that rounds it away would keep a stale picture.
  void Exact(double v) {
    v += 0.0;  // -0 and +0 draw alike
    Bytes(&v, sizeof v);
  }
  // The length goes first, so that "ab" then "c" does not hash like "a" then "bc".
  void Str(const std::string& s) {
    Int(int64_t(s.size()));
    Bytes(s.data(), s.size());
  }
  void Box(const Rect& r) { Exact(r.x), Exact(r.y), Exact(r.w), Exact(r.h); }
  void Colour(const plat::Color& c) { Int(Byte(c.r) | Byte(c.g) << 8 | Byte(c.b) << 16 | int64_t(Byte(c.a)) << 24); }
};

// Pixels a filtered, turned picture may reach beyond its box.
constexpr float kExtentMargin = 2;

}  // namespace

Rect SceneRenderer::Extent(const Placed& p) {
  // The box's corners turned about the hinge (SDL turns clockwise by the angle on screen).
  const double a = p.angle * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
  const float hx = p.dst.x + p.hinge.x, hy = p.dst.y + p.hinge.y;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (float cx : {p.dst.x, p.dst.x + p.dst.w})
    for (float cy : {p.dst.y, p.dst.y + p.dst.h}) {
      const float dx = cx - hx, dy = cy - hy;
      const float x = hx + float(dx * c - dy * s), y = hy + float(dx * s + dy * c);
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  return {x0 - kExtentMargin, y0 - kExtentMargin, x1 - x0 + 2 * kExtentMargin, y1 - y0 + 2 * kExtentMargin};
}

namespace {

Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The box turned about its centre, as a picture in it is turned.
Rect TurnedAboutCentre(const Rect& r, float degrees) {
  const double a = std::fabs(double(degrees)) * 3.14159265358979323846 / 180.0;
  const float c = float(std::fabs(std::cos(a))), s = float(std::fabs(std::sin(a)));
  // The upright box around the turned one: 40 by 20 turned by 90 degrees gives 20 by 40. The
  // absolute values make the result the same for either direction.
  const float w = r.w * c + r.h * s, h = r.w * s + r.h * c;
  return {r.CentreX() - w / 2, r.CentreY() - h / 2, w, h};
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Beyond this share of the screen, a partial drawing saves nothing worth its bookkeeping.
constexpr float kWholeAbove = 0.6f;

}  // namespace

SceneRenderer::Digest SceneRenderer::Look(const FrameLayout& layout, const plat::GameObject* editing, double seconds) {
  LookHash layoutHash, pictureHash;
  looked_.clear();
  for (const DrawItem& item : layout.items()) {
    if (item.kind == DrawKind::HitArea) continue;
    // A hidden item is noted too, with an empty extent, so its appearing changes one entry and not
    // the count, which would force a whole drawing.
    Seen seen{item.object.get(), item.kind, 0, {}};
    LookHash h, moving;  // this item's layout, and its motion
    const bool shows = item.color.a > 0.0f;
    h.Int(shows);
    if (shows) {
      h.Colour(item.color);
      h.Int(item.clip.has_value());
      if (item.clip) h.Box(*item.clip);
      h.Box(item.rect);
      h.Exact(item.rect.w * item.fill);
    }
    if (!shows) {
      // Hidden, it touches nothing.
    } else if (item.kind == DrawKind::Label || item.kind == DrawKind::FieldText) {
      h.Str(item.text), h.Str(item.font);
      h.Int(item.pixelSize), h.Int(item.wrapWidth), h.Int(int64_t(item.align)), h.Int(item.outlinePixels);
      if (item.outline) h.Colour(*item.outline);
      h.Int(editing && item.object.get() == editing);
      // The outline's margin, and the caret after the text.
      seen.extent = Grown(item.rect, float(item.outlinePixels) + std::max(2.0f, item.pixelSize / 12.0f) + 3);
    } else {
      const plat::GameObject* o = item.object.get();
      const bool picture = o && o->image && o->image->picture;
      if (picture) h.Int(int64_t(reinterpret_cast<uintptr_t>(o->image->picture.get())));
      h.Str(item.sprite);
      h.Int(item.flipX), h.Int(item.flipY);
      h.Exact(item.rotation);
      seen.extent = Grown(item.rotation != 0 ? TurnedAboutCentre(item.rect, item.rotation) : item.rect, kExtentMargin);
      if (!picture && !item.rect.Empty() && item.fill > 0 && item.sprite != SpriteBook::kSolid) {
        const Placed p = Place(item, seconds);
        if (p.shown) {
          // The frame's name goes with the motion, not the layout, so a blink changes the picture
          // digest and leaves the layout digest alone.
          moving.Str(*p.shown);
          moving.Box(Rect{p.dst.x, p.dst.y, p.dst.w, p.dst.h});
          moving.Exact(p.angle);
          moving.Int(p.flipX);
          seen.extent = Extent(p);
        }
      }
    }
    layoutHash.Int(int64_t(h.h));
    pictureHash.Int(int64_t(h.h)), pictureHash.Int(int64_t(moving.h));
    seen.digest = h.h ^ (moving.h * 0x9e3779b97f4a7c15ull);
    looked_.push_back(seen);
  }
  motion_.EndFrame();
  return {pictureHash.h, layoutHash.h};
}

std::optional<Rect> SceneRenderer::ChangedSinceDrawn() const {
  // No rectangle means draw everything; an empty one means nothing changed. Entries are compared
  // by position, so lists of different length cannot be matched up.
  if (!drawnKnown_ || looked_.size() != drawn_.size()) return std::nullopt;
  Rect area;
  for (size_t i = 0; i < looked_.size(); ++i) {
    const Seen &now = looked_[i], &then = drawn_[i];
    // Another object, or another order: the whole picture is drawn again.
    if (now.object != then.object || now.kind != then.kind) return std::nullopt;
    if (now.digest == then.digest) continue;
    // Both the old and the new place: a sprite moved from x 10-20 to 30-40 has to be wiped from
    // the first and painted in the second.
    area = Union(area, Union(now.extent, then.extent));
  }
  area = area.Intersect(Rect{0, 0, plat::kScreenWidth, plat::kScreenHeight});
  if (area.w * area.h > kWholeAbove * plat::kScreenWidth * plat::kScreenHeight) return std::nullopt;
  return area;
}

// The clip is the overlap of up to three boxes: the item's own, its filled share and the area of a
// partial drawing. With none of them the clip is switched off, or the previous item's would still
// hold.
void SceneRenderer::ClipTo(const DrawItem& item, const Rect& drawn) {
  std::optional<Rect> shown = item.clip;
  if (item.fill < 1.0f) {
    const Rect filled{drawn.x, drawn.y, drawn.w * item.fill, drawn.h};
    shown = shown ? shown->Intersect(filled) : filled;
  }
  if (within_) shown = shown ? shown->Intersect(*within_) : *within_;
  if (!shown) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect clip = ToClip(*shown);
  SDL_RenderSetClipRect(renderer_, &clip);
}

void SceneRenderer::DrawSolid(const DrawItem& item) {
  const plat::Color& c = item.color;
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_FRect r{item.rect.x, item.rect.y, item.rect.w * item.fill, item.rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void SceneRenderer::DrawPlaceholder(const DrawItem& item) {
  if (!placeholder_) return;
  Tint(placeholder_, item.color, PlaceholderColour(item.sprite));
  const float src[4] = {kPlaceholderBorder, kPlaceholderBorder, kPlaceholderBorder, kPlaceholderBorder};
  float dst[4];
  FitBorders(src, item.rect, dst);
  NineSlice(renderer_, placeholder_, SDL_Rect{0, 0, kPlaceholderSize, kPlaceholderSize}, src, item.rect, dst);
}

bool SceneRenderer::DrawPicture(const DrawItem& item) {
  const plat::GameObject* o = item.object.get();
  if (item.kind != DrawKind::Image || !o || !o->image || !o->image->picture) return false;
  const PictureTextures::Texture* pic = pictures_.Get(o->image->picture);
  if (!pic) return false;
  const Rect fitted = Contain(item.rect, SvgSize{float(pic->w), float(pic->h)});
  const SDL_FRect dst{fitted.x, fitted.y, fitted.w, fitted.h};
  const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  Tint(pic->texture, item.color);
  ClipTo(item, fitted);
  // The rotation counts anticlockwise and SDL's angle clockwise, hence the minus. A null centre
  // turns the picture about the middle of dst, as TurnedAboutCentre assumes for the extent.
  SDL_RenderCopyExF(renderer_, pic->texture, nullptr, &dst, -double(item.rotation), nullptr, SDL_RendererFlip(flip));
  return true;
}

SceneRenderer::Placed SceneRenderer::Place(const DrawItem& item, double seconds) {
  Placed p;
  const std::string& shown = book_.FrameAt(item.sprite, seconds);
  const SvgSize art = book_.Size(shown);
  // shown stays null for what DrawSprite paints as a placeholder or nine-sliced; such items take
  // no motion.
  if (item.placeholder || art.w <= 0 || book_.Entry(item.sprite).slice) return p;
  p.shown = &shown;
  p.fitted = Contain(item.rect, art);
  const SpriteEntry& entry = book_.Entry(item.sprite);
  Motion m;
  if (const plat::GameObject* o = item.object.get()) m = motion_.For(*o, seconds, p.fitted.h / 100.0f);
  const Rect& f = p.fitted;
  const float pivotX = f.x + entry.pivot[0] * f.w, pivotY = f.y + entry.pivot[1] * f.h;
  // Scaled about the pivot, then raised by the lift. With f.x 100, f.w 80 and the pivot at 0.5,
  // pivotX is 140; scaleX 1.1 gives x = 140 - 44 = 96 and a width of 88, so the pivot stays at
  // 140.
  p.dst = {pivotX - (pivotX - f.x) * m.scaleX, pivotY - (pivotY - f.y) * m.scaleY - m.lift, f.w * m.scaleX,
           f.h * m.scaleY};
  p.flipX = item.flipX != m.faceLeft;
  p.angle = -double(item.rotation + m.tilt);
  // SDL measures the turning point from dst's corner. The lift is already in dst.y, so it is taken
  // off here as well and the hinge moves up with the picture.
  p.hinge = {pivotX - p.dst.x, pivotY - m.lift - p.dst.y};
  return p;
}

void SceneRenderer::DrawSprite(const DrawItem& item, double seconds) {
  if (item.rect.w <= 0 || item.rect.h <= 0 || item.fill <= 0) return;
  if (DrawPicture(item)) return;
  if (item.sprite == SpriteBook::kSolid) return DrawSolid(item);
  const std::string& shown = book_.FrameAt(item.sprite, seconds);
  const SvgSize art = book_.Size(shown);
  if (item.placeholder || art.w <= 0) return DrawPlaceholder(item);
  const SpriteEntry& entry = book_.Entry(item.sprite);

  if (entry.slice) {
    // Drawn at its own size: viewBox units are reference pixels, so borders keep their width in any box.
    const SpriteImage* img = atlas_.Get(shown, int(std::ceil(art.w)), int(std::ceil(art.h)));
    if (!img) return DrawPlaceholder(item);
    // Raster pixels per viewBox unit. The atlas may hand back a raster of nearly the size asked
    // for: art 40 wide in a raster 50 wide gives kx 1.25, and a border of 8 units is 10 raster
    // pixels.
    const float kx = float(img->src.w) / art.w, ky = float(img->src.h) / art.h;
    const auto& s = *entry.slice;
    const float srcBorder[4] = {s[0] * kx, s[1] * ky, s[2] * kx, s[3] * ky};
    float dstBorder[4];
    FitBorders(s.data(), item.rect, dstBorder);
    Tint(img->texture, item.color);
    NineSlice(renderer_, img->texture, img->src, srcBorder, item.rect, dstBorder);
    return;
  }

  const Placed p = Place(item, seconds);
  // Sized by the fitted box before the motion, so a sprite that swells and shrinks does not ask
  // for another raster each frame. At least 1, because the atlas refuses a size of 0.
  const int rw = std::max(1, int(std::lround(p.fitted.w))), rh = std::max(1, int(std::lround(p.fitted.h)));
  const SpriteImage* img = atlas_.Get(shown, rw, rh);
  if (!img) return DrawPlaceholder(item);
  Tint(img->texture, item.color);
  ClipTo(item, p.fitted);
  const bool plain = !p.flipX && !item.flipY && p.angle == 0.0 && p.dst.w == p.fitted.w && p.dst.h == p.fitted.h;
  if (plain && rw == img->src.w && rh == img->src.h) {
    // Pixel for pixel: a copy, not a filtered stretch.
    SDL_Rect whole{int(std::lround(p.dst.x)), int(std::lround(p.dst.y)), rw, rh};
    SDL_RenderCopy(renderer_, img->texture, &img->src, &whole);
  } else {
    int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, img->texture, &img->src, &p.dst, p.angle, &p.hinge, SDL_RendererFlip(flip));
  }
}

void SceneRenderer::DrawLabel(const DrawItem& item) {
  const auto* t = texts_.Get(item.font, item.pixelSize, item.text, item.wrapWidth, item.align,
                             item.outline ? item.outlinePixels : 0);
  if (!t) return;
  // The textures carry a margin for the outline on every side, which item.rect leaves out; growing
  // the box by it keeps the letters in place.
  const float pad = float(t->outlinePixels);
  SDL_FRect dst{item.rect.x - pad, item.rect.y - pad, item.rect.w + 2 * pad, item.rect.h + 2 * pad};
  if (t->outline && item.outline) {
    plat::Color ink = *item.outline;
    ink.a *= item.color.a;
    Tint(t->outline, ink);
    SDL_RenderCopyF(renderer_, t->outline, nullptr, &dst);
  }
  Tint(t->texture, item.color);
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
  if (t->accent) {
    Tint(t->accent, {1, 1, 1, item.color.a});
    SDL_RenderCopyF(renderer_, t->accent, nullptr, &dst);
  }
}

// Steady rather than blinking, so a captured frame always shows it.
void SceneRenderer::DrawCaret(const DrawItem& item) {
  SDL_SetRenderDrawColor(renderer_, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a));
  float width = std::max(2.0f, float(item.pixelSize) / kCaretWidthDivisor);
  SDL_FRect caret{item.rect.x + item.rect.w + 1, item.rect.y, width, item.rect.h};
  SDL_RenderFillRectF(renderer_, &caret);
}

}  // namespace snugwin
