#pragma once
// What one frame shows, in reference screen pixels (720 x 1280, origin top
// left): every active object's placeholder shape, image and label, back to
// front, with the object each belongs to. Drawing and tapping both read it, so
// a tap lands on what the player saw.
//
// Screen-space UI: a canvas is an object whose name contains "Canvas"
// ("PopupCanvas", "Canvas_SystemMessage", "Tutorial_Canvas"), or one directly
// under the scene root (or the survivors' root) on the sorting layer "UI"; the
// outermost one counts. A canvas is the screen: its own transform is ignored,
// and everything under it is placed in reference pixels from the screen
// centre (y up), with sizes in hundreds of pixels, so that the default size 1
// is a 100-pixel square. A canvas draws on its own layer ("UI" when it names
// none) by its sorting order, its contents in hierarchy order. A sprite on the
// "UI" layer under a world object stays in the world, drawn over the rooms.
//
// World objects are placed in world units through the camera; an empty
// sorting layer takes the nearest ancestor's. Layers draw in the order of
// LayerRank, then by sorting order, then in hierarchy order.
//
// An input field shows its text where a label would, in its label's font and
// size, even while empty, so a caret has a place.
#include <functional>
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
  float CentreX() const { return x + w / 2; }
  float CentreY() const { return y + h / 2; }
};

struct TextSize {
  int w = 0, h = 0;
};

enum class DrawKind { Shape, Image, Label, FieldText, HitArea };

struct DrawItem {
  DrawKind kind = DrawKind::Shape;
  plat::ObjRef object;
  bool ui = false;
  Rect rect;
  plat::Color color;     // alpha includes every enclosing group's alpha
  std::string caption;   // the sprite (or object) name a placeholder shows and is coloured by
  float fill = 1.0f;     // share of the width drawn, from the left
  std::string text, font;
  int pixelSize = 0;     // font size on the reference screen
};

class FrameLayout {
 public:
  using MeasureText = std::function<TextSize(const std::string& font, int pixelSize, const std::string& text)>;

  static FrameLayout Build(const plat::Runtime& rt, const plat::CameraView& view, const MeasureText& measure);

  // Back to front.
  const std::vector<DrawItem>& items() const { return items_; }

  // The object a tap at this point reaches: UI before world, front first. A UI
  // element passes the tap to its nearest ancestor that takes taps and
  // otherwise swallows it; world objects take part only when they (or an
  // ancestor) take taps. Null when nothing takes the tap.
  plat::GameObject* HitTest(float x, float y) const;

  // Where an object's first item was drawn, for tests and tools.
  const DrawItem* Find(const plat::GameObject* object) const;

  static int LayerRank(const std::string& layer);

 private:
  std::vector<DrawItem> items_;
};

bool TakesTaps(const plat::GameObject& o);

}  // namespace snugwin
