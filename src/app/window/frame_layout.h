#pragma once
// What one frame shows, in reference screen pixels (720 x 1280, origin top
// left): every active object's placeholder shape, image and label, back to
// front, with the object each belongs to. Drawing and tapping both read it, so
// a tap lands on what the player saw.
//
// Screen-space UI: what lies in a canvas (plat::OutermostCanvas, whose rule
// the tutorial's spotlight shares). A canvas is the screen: its own transform is ignored,
// and everything under it is placed in reference pixels from the screen
// centre (y up), with sizes in hundreds of pixels, so that the default size 1
// is a 100-pixel square. A canvas draws on its own layer ("UI" when it names
// none) by its sorting order, its contents in hierarchy order. A sprite on the
// "UI" layer under a world object stays in the world, drawn over the rooms.
//
// World objects are placed in world units through the camera; an empty
// sorting layer takes the nearest ancestor's. Layers draw in the order of
// LayerRank, then by sorting order; within one layer and order, world objects
// draw back to front by world y (higher further back), an object with its run
// of ancestors on the same layer and order standing at the outermost one's y,
// except on the default layer (floors, full-screen pictures); then in
// hierarchy order.
//
// The layer "Message" (system messages) draws over everything, the tutorial
// included, and only shows: taps pass through it to what lies below.
//
// An object with clipChildren shows its descendants only inside its box, and
// only what shows takes taps; what lies wholly outside is left out.
//
// An input field shows its text where a label would, in its label's font and
// size, even while empty, so a caret has a place.
//
// What a sprite item shows: the image's sprite, else the object's; an
// animator controller with art wins over both; an image that names none is
// "Solid", a box of its colour. With a sprite book, a name
// without art is marked a placeholder. A label with a box keeps to it: the
// text wraps at the box's width and shrinks (down to its least size) until it
// fits; the item's rect is the text block, placed in the box by its alignment.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/object.h"

namespace plat {
class Runtime;
}

namespace snugwin {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  Rect Intersect(const Rect& o) const;
  float CentreX() const { return x + w / 2; }
  float CentreY() const { return y + h / 2; }
};

struct TextSize {
  int w = 0, h = 0;
};

// What a label asks of the fonts, in pixels on the reference screen.
struct TextRequest {
  std::string text, font;
  int pixelSize = 0, minPixelSize = 0;
  int boxWidth = 0, boxHeight = 0;  // 0: that side is free
  bool wrap = true, shrink = true;
};
// The size it got and the block its lines take.
struct TextFit {
  int pixelSize = 0;
  int wrapWidth = 0;  // 0: one line per paragraph
  TextSize size;
};

class SpriteBook;

inline constexpr const char* kMessageLayer = "Message";

enum class DrawKind { Shape, Image, Label, FieldText, HitArea };

struct DrawItem {
  DrawKind kind = DrawKind::Shape;
  plat::ObjRef object;
  bool ui = false;
  Rect rect;
  Rect box;                           // the object's box (a label's box); `rect` is what is drawn of it
  std::optional<Rect> clip;           // under a clipping ancestor: only this part shows and takes taps
  plat::Color color;                  // alpha includes every enclosing group's alpha
  std::string sprite;                 // the name shown
  bool placeholder = false;           // the name has no art
  float fill = 1.0f;                  // share of the width drawn, from the left
  bool flipX = false, flipY = false;  // by the sign of the scale
  float rotation = 0;                 // degrees, counter-clockwise, with every ancestor's
  std::string text, font;
  int pixelSize = 0;  // font size on the reference screen, after fitting
  int wrapWidth = 0;  // pixels a line may take; 0: no wrapping
  plat::TextAlign align = plat::TextAlign::Centre;
  std::optional<plat::Color> outline;
  int outlinePixels = 0;
  bool tapThrough = false;  // on the message layer: shown, never tapped
};

class FrameLayout {
 public:
  using FitText = std::function<TextFit(const TextRequest&)>;

  // Without `fit`, texts are sized by an estimate; without `book`, nothing is a placeholder.
  static FrameLayout Build(const plat::Runtime& rt, const plat::CameraView& view, const FitText& fit,
                           const SpriteBook* book = nullptr);

  // Back to front.
  const std::vector<DrawItem>& items() const { return items_; }

  // The object a tap at this point reaches: UI before world, front first. A UI
  // element passes the tap to its nearest ancestor that takes taps and
  // otherwise swallows it; world objects take part only when they (or an
  // ancestor) take taps. Null when nothing takes the tap.
  plat::GameObject* HitTest(float x, float y) const;
  // The list the wheel or a drag at this point scrolls: the nearest ancestor
  // with a scroll view switched on of what a tap there reaches first.
  plat::GameObject* ScrollViewAt(float x, float y) const;

  // Where an object's first item was drawn, for tests and tools.
  const DrawItem* Find(const plat::GameObject* object) const;

  static int LayerRank(const std::string& layer);

 private:
  // The first object under the point, UI before world and front first, passed
  // to its nearest ancestor that `takes`; a UI object swallows the point.
  plat::GameObject* Pick(float x, float y, bool (*takes)(const plat::GameObject&)) const;
  std::vector<DrawItem> items_;
};

bool TakesTaps(const plat::GameObject& o);

}  // namespace snugwin
