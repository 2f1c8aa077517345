#include "app/window/frame_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "app/window/sprite_book.h"
#include "platform/canvas.h"
#include "platform/runtime.h"

namespace snugwin {
namespace {

using plat::GameObject;

constexpr float kUiPixelsPerSize = 100.0f;
// Font sizes are pixels on the reference screen at the default camera, so a
// world label keeps its look when the camera zooms by its zoom.
constexpr float kReferencePixelsPerUnit = 100.0f;
constexpr float kOutlinePixels = 2.0f;

bool IsRoot(const plat::Runtime& rt, const GameObject* o) { return o == rt.sceneRoot() || o == rt.persistentRoot(); }

std::string EffectiveLayer(const plat::Runtime& rt, const GameObject* o) {
  for (; o && !IsRoot(rt, o); o = o->parent())
    if (!o->sortingLayer.empty()) return o->sortingLayer;
  return {};
}

float GroupAlpha(const plat::Runtime& rt, const GameObject* o) {
  float a = 1.0f;
  for (; o && !IsRoot(rt, o); o = o->parent())
    if (o->groupAlpha) a *= std::clamp(*o->groupAlpha, 0.0f, 1.0f);
  return a;
}

struct Placement {
  plat::Vec3 position;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
};

// The object's position, scale and turn in the space of `space` (exclusive).
Placement PlaceIn(const GameObject* o, const GameObject* space) {
  Placement p{o->position, o->scale.x, o->scale.y, o->rotation};
  for (const GameObject* a = o->parent(); a && a != space; a = a->parent()) {
    p.position = plat::Vec3{p.position.x * a->scale.x, p.position.y * a->scale.y, p.position.z} + a->position;
    p.scaleX *= a->scale.x;
    p.scaleY *= a->scale.y;
    p.rotation += a->rotation;
  }
  return p;
}

// The name an object's sprite item shows.
const std::string& ShownSprite(const GameObject& o, const SpriteBook* book) {
  if (!o.animController.empty() && book && book->HasArt(o.animController)) return o.animController;
  if (o.image && !o.image->sprite.empty()) return o.image->sprite;
  if (!o.sprite.empty()) return o.sprite;
  // An image that names no sprite is a flat box of its colour (a fade, a bar).
  static const std::string kSolid = SpriteBook::kSolid;
  return o.image ? kSolid : o.sprite;
}

// Where a world object stands for drawing order: its outermost run of
// ancestors on the same layer and order draws as one group (a cushion with its
// resting staff, a timer with its text) at the group's height.
float StandingY(const plat::Runtime& rt, const GameObject* o, const std::string& layer) {
  const GameObject* top = o;
  for (const GameObject* a = o->parent(); a && !IsRoot(rt, a); a = a->parent()) {
    if (a->sortingOrder != o->sortingOrder || EffectiveLayer(rt, a) != layer) break;
    top = a;
  }
  return top->WorldPosition().y;
}

struct Keyed {
  int layer, order;
  float depth;  // world objects: higher up stands further back; 0 for the UI and the backdrop layer
  size_t seq;
  DrawItem item;
};

}  // namespace

int FrameLayout::LayerRank(const std::string& layer) {
  if (layer.empty() || layer == "Default") return 0;
  if (layer == "Room_Waiting") return 1;
  if (layer == "Room_Main") return 2;
  if (layer == "UI") return 4;
  if (layer == "Tutorial") return 5;
  if (layer == kMessageLayer) return 6;
  return 3;  // a layer we do not know yet: over the rooms, under the UI
}

Rect Rect::Intersect(const Rect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool TakesTaps(const GameObject& o) {
  return o.onPress || o.onRelease || o.onPointerExit || o.button.has_value() || o.inputField.has_value();
}

FrameLayout FrameLayout::Build(const plat::Runtime& rt, const plat::CameraView& view, const FitText& fit,
                               const SpriteBook* book) {
  std::vector<Keyed> keyed;
  const float ppu = view.PixelsPerUnit();
  size_t seq = 0;
  // What each object's children show within, for those under a clipping ancestor.
  std::unordered_map<const GameObject*, Rect> childClips;
  for (GameObject* o : rt.AllActiveObjects()) {
    const GameObject* canvas = plat::OutermostCanvas(rt, o);
    const bool ui = canvas != nullptr;
    Rect centre;  // a zero-sized rect at the object's screen point
    float unit, textScaleX, textScaleY;
    Placement p = ui ? (o == canvas ? Placement{} : PlaceIn(o, canvas)) : PlaceIn(o, nullptr);
    // Scaled to nothing (a button waiting to grow in): nothing to see or tap.
    if (p.scaleX == 0 || p.scaleY == 0) continue;
    if (ui) {
      centre = {plat::kScreenWidth / 2 + p.position.x, plat::kScreenHeight / 2 - p.position.y, 0, 0};
      unit = kUiPixelsPerSize;
      textScaleX = std::fabs(p.scaleX);
      textScaleY = std::fabs(p.scaleY);
    } else {
      plat::Vec3 s = view.WorldToScreenPoint(p.position);
      centre = {s.x, s.y, 0, 0};
      unit = ppu;
      textScaleX = std::fabs(p.scaleX) * ppu / kReferencePixelsPerUnit;
      textScaleY = std::fabs(p.scaleY) * ppu / kReferencePixelsPerUnit;
    }
    auto boxed = [&](float w, float h) { return Rect{centre.x - w / 2, centre.y - h / 2, w, h}; };
    const Rect box = boxed(o->size * unit * std::fabs(p.scaleX), o->size * unit * std::fabs(p.scaleY));
    std::optional<Rect> clip;
    if (auto inherited = childClips.find(o->parent()); inherited != childClips.end()) clip = inherited->second;
    if (o->clipChildren)
      childClips[o] = clip ? clip->Intersect(box) : box;
    else if (clip)
      childClips[o] = *clip;

    int layer, order;
    float depth = 0;
    if (ui) {
      std::string canvasLayer = EffectiveLayer(rt, canvas);
      layer = LayerRank(canvasLayer.empty() ? "UI" : canvasLayer);
      order = canvas->sortingOrder;
    } else {
      const std::string worldLayer = EffectiveLayer(rt, o);
      layer = LayerRank(worldLayer);
      order = o->sortingOrder;
      // The default layer holds the floors and full-screen pictures: they keep their build order.
      if (layer != LayerRank("Default")) depth = StandingY(rt, o, worldLayer);
    }
    const float groupAlpha = GroupAlpha(rt, o);
    plat::Color color = o->color;
    color.a = std::clamp(color.a, 0.0f, 1.0f) * groupAlpha;

    auto add = [&](DrawItem item, plat::Color c) {
      // An empty field's text has no width but keeps its place for the caret; the renderer's clip trims it.
      if (clip && !item.rect.Empty() && clip->Intersect(item.rect).Empty()) return;
      item.clip = clip;
      item.tapThrough = layer == LayerRank(kMessageLayer);
      item.object = o->Ref();
      item.ui = ui;
      item.color = c;
      keyed.push_back({layer, order, depth, seq++, std::move(item)});
    };

    bool drewBody = false;
    if (o->image || !o->sprite.empty()) {
      DrawItem it;
      it.kind = o->image ? DrawKind::Image : DrawKind::Shape;
      it.rect = it.box = box;
      it.sprite = ShownSprite(*o, book);
      it.placeholder = book && !book->HasArt(it.sprite);
      it.fill = o->image ? std::clamp(o->image->fillAmount, 0.0f, 1.0f) : 1.0f;
      it.flipX = p.scaleX < 0;
      it.flipY = p.scaleY < 0;
      it.rotation = p.rotation;
      add(std::move(it), color);
      drewBody = true;
    }
    auto addText = [&](DrawKind kind, const plat::UiLabel& label, const std::string& text) {
      TextRequest req;
      req.text = text;
      req.font = label.font;
      req.pixelSize = std::max(1, int(std::lround(float(label.fontSize) * textScaleY)));
      req.minPixelSize = std::clamp(int(std::lround(float(label.minFontSize) * textScaleY)), 1, req.pixelSize);
      req.boxWidth = label.boxWidth > 0 ? std::max(1, int(std::lround(label.boxWidth * textScaleX))) : 0;
      req.boxHeight = label.boxHeight > 0 ? std::max(1, int(std::lround(label.boxHeight * textScaleY))) : 0;
      req.wrap = label.wrap;
      req.shrink = label.shrinkToFit;
      TextFit fitted =
          fit ? fit(req) : TextFit{req.pixelSize, 0, {int(label.PreferredWidth() * textScaleY), req.pixelSize}};
      if (fitted.size.h == 0) fitted.size.h = fitted.pixelSize;
      DrawItem it;
      it.kind = kind;
      it.text = text;
      it.font = label.font;
      it.pixelSize = fitted.pixelSize;
      it.wrapWidth = fitted.wrapWidth;
      it.align = label.align;
      it.outline = label.outline;
      if (label.outline)
        it.outlinePixels = std::max(
            1, int(std::lround(kOutlinePixels * float(fitted.pixelSize) / float(std::max(1, label.fontSize)))));
      const float w = float(fitted.size.w), h = float(fitted.size.h);
      it.box = boxed(req.boxWidth ? float(req.boxWidth) : w, req.boxHeight ? float(req.boxHeight) : h);
      float x = centre.x - w / 2;
      if (req.boxWidth && label.align == plat::TextAlign::Left) x = it.box.x;
      if (req.boxWidth && label.align == plat::TextAlign::Right) x = it.box.x + it.box.w - w;
      it.rect = {x, centre.y - h / 2, w, h};
      plat::Color ink{label.textColor.r * o->color.r, label.textColor.g * o->color.g, label.textColor.b * o->color.b,
                      std::clamp(label.textColor.a * o->color.a, 0.0f, 1.0f) * groupAlpha};
      add(std::move(it), ink);
    };
    if (o->inputField) {
      // Its text may be empty, so it leaves a field without an image its hit area.
      addText(DrawKind::FieldText, o->label ? *o->label : plat::UiLabel{}, o->inputField->text);
    } else if (o->label && !o->label->text.empty()) {
      addText(DrawKind::Label, *o->label, o->label->text);
      drewBody = true;
    }
    if (!drewBody && TakesTaps(*o)) {
      DrawItem it;
      it.kind = DrawKind::HitArea;
      it.rect = it.box = box;
      add(std::move(it), color);
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.seq < b.seq;
  });
  FrameLayout layout;
  layout.items_.reserve(keyed.size());
  for (auto& k : keyed) layout.items_.push_back(std::move(k.item));
  return layout;
}

plat::GameObject* FrameLayout::Pick(float x, float y, bool (*takes)(const GameObject&)) const {
  auto target = [takes](GameObject* o) -> GameObject* {
    for (; o; o = o->parent())
      if (takes(*o)) return o;
    return nullptr;
  };
  for (bool uiPass : {true, false}) {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      GameObject* o = it->object.get();
      if (it->ui != uiPass || it->tapThrough || !o || !it->rect.Contains(x, y)) continue;
      if (it->clip && !it->clip->Contains(x, y)) continue;
      GameObject* found = target(o);
      if (uiPass) return found;  // UI swallows the point even when nothing takes it
      if (found) return found;
    }
  }
  return nullptr;
}

plat::GameObject* FrameLayout::HitTest(float x, float y) const { return Pick(x, y, TakesTaps); }

plat::GameObject* FrameLayout::ScrollViewAt(float x, float y) const {
  return Pick(x, y, [](const GameObject& o) { return o.scrollView && o.scrollView->enabled; });
}

const DrawItem* FrameLayout::Find(const plat::GameObject* object) const {
  for (const auto& it : items_)
    if (it.object.get() == object) return &it;
  return nullptr;
}

}  // namespace snugwin
