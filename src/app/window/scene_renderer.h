#pragma once
// Draws a frame's layout on the reference screen from cached textures: the
// sprites' art (tinted, faded, cut to their fill amount from the left,
// mirrored by the sign of their scale, turned, nine-sliced to their box or
// fitted inside it, moved a little by the motion of animated ones), the
// "Solid" sprite as a flat box of its colour, a plain rounded square for a
// name without art, labels with their ink and outline, and input fields'
// texts with a caret after the one being edited. Nine-slice sprites are
// neither turned nor mirrored: panels and bars stay square to the screen. An
// image handed a fetched picture shows it fitted in its box, in its sprite's
// place, unless it cannot be drawn.
#include <SDL.h>

#include <optional>
#include <vector>

#include "app/window/frame_layout.h"
#include "app/window/motion.h"
#include "app/window/picture_textures.h"
#include "app/window/sprite_atlas.h"
#include "app/window/sprite_book.h"
#include "app/window/text_cache.h"

namespace snugwin {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, TextCache& texts, const SpriteBook& book, SpriteAtlas& atlas);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // `editing`: the input field that shows a caret; null for none. `seconds`:
  // the game's clock, for motions and frame cycles.
  void Draw(const FrameLayout& layout, const plat::GameObject* editing = nullptr, double seconds = 0);
  // Digests of what Draw would put on the screen, to whole pixels: the same
  // `picture`, the same picture, so a frame that would look as the last one
  // need not be drawn (motions are followed as Draw follows them). `layout`
  // leaves out the motions and frame cycles: what changes while nothing
  // happens but breathing and blinking.
  struct Digest {
    uint64_t picture = 0, layout = 0;
  };
  Digest Look(const FrameLayout& layout, const plat::GameObject* editing = nullptr, double seconds = 0);
  // Draws what the last Look saw, on the same layout: within `area` only
  // (the rest of the target left as it was), or all of it. Unlike Draw, it
  // remembers what it drew, for ChangedSinceDrawn.
  void DrawLooked(const FrameLayout& layout, const plat::GameObject* editing, double seconds,
                  const std::optional<Rect>& area = std::nullopt);
  // After Look: the part of the screen that changed since the last
  // DrawLooked (empty: none), when the same objects are drawn in the same
  // order and no other Draw came between; nothing when the whole picture
  // must be drawn (also when most of it changed).
  std::optional<Rect> ChangedSinceDrawn() const;

  // The placeholder colour of a sprite name: the same name, the same colour.
  static SDL_Color PlaceholderColour(const std::string& name);
  // The picture of a sprite drawn "contain" in a box: fitted, keeping its shape, centred.
  static Rect Contain(const Rect& box, SvgSize art);
  static constexpr SDL_Color kBackground{46, 52, 64, 255};

 private:
  // Where a sprite's picture goes once its motion moves it.
  struct Placed {
    const std::string* shown = nullptr;  // the frame of its cycle; null: not drawn as art
    Rect fitted;                         // inside the item's box, before the motion
    SDL_FRect dst{};
    double angle = 0;
    bool flipX = false;
    SDL_FPoint hinge{};
  };
  Placed Place(const DrawItem& item, double seconds);
  static Rect Extent(const Placed& p);
  // An item as Look found it: whose, how it looked, and the pixels it may touch.
  struct Seen {
    const plat::GameObject* object = nullptr;
    DrawKind kind = DrawKind::Shape;
    uint64_t digest = 0;
    Rect extent;
  };
  void DrawSprite(const DrawItem& item, double seconds);
  bool DrawPicture(const DrawItem& item);
  void DrawPlaceholder(const DrawItem& item);
  void DrawSolid(const DrawItem& item);
  void DrawLabel(const DrawItem& item);
  void DrawCaret(const DrawItem& item);
  // Only the item's filled share of `drawn`, within the well that clips it, if any.
  void ClipTo(const DrawItem& item, const Rect& drawn);

  SDL_Renderer* renderer_;
  TextCache& texts_;
  const SpriteBook& book_;
  SpriteAtlas& atlas_;
  MotionTracker motion_;
  PictureTextures pictures_;
  SDL_Texture* placeholder_ = nullptr;  // a white rounded square, tinted and nine-sliced
  std::optional<Rect> within_;          // the part being drawn, for a partial Draw
  // What the last Look saw, and what the last Draw put on the target (after a Look of the same frame).
  std::vector<Seen> looked_, drawn_;
  bool drawnKnown_ = false;
};

}  // namespace snugwin
