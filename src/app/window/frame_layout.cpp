#include "app/window/frame_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/runtime.h"

namespace snugwin {
namespace {

using plat::GameObject;

constexpr float kUiPixelsPerSize = 100.0f;
// Font sizes are pixels on the reference screen at the default camera, so a
// world label keeps its look when the camera zooms by its zoom.
constexpr float kReferencePixelsPerUnit = 100.0f;

bool IsRoot(const plat::Runtime& rt, const GameObject* o) {
  return o == rt.sceneRoot() || o == rt.persistentRoot();
}

const GameObject* CanvasOf(const plat::Runtime& rt, const GameObject* o) {
  const GameObject* canvas = nullptr;
  for (; o && !IsRoot(rt, o); o = o->parent()) {
    bool topLevel = !o->parent() || IsRoot(rt, o->parent());
    if (o->name.find("Canvas") != std::string::npos || (topLevel && o->sortingLayer == "UI")) canvas = o;
  }
  return canvas;
}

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
};

// The object's position and scale in the space of `space` (exclusive).
Placement PlaceIn(const GameObject* o, const GameObject* space) {
  Placement p{o->position, o->scale.x, o->scale.y};
  for (const GameObject* a = o->parent(); a && a != space; a = a->parent()) {
    p.position = plat::Vec3{p.position.x * a->scale.x, p.position.y * a->scale.y, p.position.z} + a->position;
    p.scaleX *= a->scale.x;
    p.scaleY *= a->scale.y;
  }
  return p;
}

struct Keyed {
  int layer, order;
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
  return 3;  // a layer we do not know yet: over the rooms, under the UI
}

bool TakesTaps(const GameObject& o) {
  return o.onPress || o.onRelease || o.onPointerExit || o.button.has_value() || o.inputField.has_value();
}

FrameLayout FrameLayout::Build(const plat::Runtime& rt, const plat::CameraView& view, const MeasureText& measure) {
  std::vector<Keyed> keyed;
  const float ppu = view.PixelsPerUnit();
  size_t seq = 0;
  for (GameObject* o : rt.AllActiveObjects()) {
    const GameObject* canvas = CanvasOf(rt, o);
    const bool ui = canvas != nullptr;
    Rect centre;  // a zero-sized rect at the object's screen point
    float unit, fontScale;
    if (ui) {
      Placement p = o == canvas ? Placement{} : PlaceIn(o, canvas);
      centre = {plat::kScreenWidth / 2 + p.position.x, plat::kScreenHeight / 2 - p.position.y, 0, 0};
      unit = kUiPixelsPerSize;
      fontScale = std::fabs(p.scaleY);
      centre.w = std::fabs(p.scaleX);
      centre.h = std::fabs(p.scaleY);
    } else {
      Placement p = PlaceIn(o, nullptr);
      plat::Vec3 s = view.WorldToScreenPoint(p.position);
      centre = {s.x, s.y, std::fabs(p.scaleX), std::fabs(p.scaleY)};
      unit = ppu;
      fontScale = std::fabs(p.scaleY) * ppu / kReferencePixelsPerUnit;
    }
    auto boxed = [&](float w, float h) { return Rect{centre.x - w / 2, centre.y - h / 2, w, h}; };
    const Rect box = boxed(o->size * unit * centre.w, o->size * unit * centre.h);

    int layer, order;
    if (ui) {
      std::string canvasLayer = EffectiveLayer(rt, canvas);
      layer = LayerRank(canvasLayer.empty() ? "UI" : canvasLayer);
      order = canvas->sortingOrder;
    } else {
      layer = LayerRank(EffectiveLayer(rt, o));
      order = o->sortingOrder;
    }
    plat::Color color = o->color;
    color.a = std::clamp(color.a, 0.0f, 1.0f) * GroupAlpha(rt, o);

    auto add = [&](DrawItem item) {
      item.object = o->Ref();
      item.ui = ui;
      item.color = color;
      keyed.push_back({layer, order, seq++, std::move(item)});
    };

    bool drewBody = false;
    if (o->image) {
      DrawItem it;
      it.kind = DrawKind::Image;
      it.rect = box;
      it.caption = !o->image->sprite.empty() ? o->image->sprite : !o->sprite.empty() ? o->sprite : o->name;
      it.fill = std::clamp(o->image->fillAmount, 0.0f, 1.0f);
      add(std::move(it));
      drewBody = true;
    } else if (!o->sprite.empty()) {
      DrawItem it;
      it.kind = DrawKind::Shape;
      it.rect = box;
      it.caption = o->sprite;
      add(std::move(it));
      drewBody = true;
    }
    auto addText = [&](DrawKind kind, const plat::UiLabel& label) {
      DrawItem it;
      it.kind = kind;
      it.text = label.text;
      it.font = label.font;
      it.pixelSize = std::max(1, int(std::lround(float(label.fontSize) * fontScale)));
      TextSize ts = measure ? measure(it.font, it.pixelSize, it.text)
                            : TextSize{int(label.PreferredWidth() * fontScale), it.pixelSize};
      if (ts.h == 0) ts.h = it.pixelSize;
      it.rect = boxed(float(ts.w), float(ts.h));
      add(std::move(it));
    };
    if (o->inputField) {
      // Its text may be empty, so it leaves a field without an image its hit area.
      plat::UiLabel shown = o->label ? *o->label : plat::UiLabel{};
      shown.text = o->inputField->text;
      addText(DrawKind::FieldText, shown);
    } else if (o->label && !o->label->text.empty()) {
      addText(DrawKind::Label, *o->label);
      drewBody = true;
    }
    if (!drewBody && TakesTaps(*o)) {
      DrawItem it;
      it.kind = DrawKind::HitArea;
      it.rect = box;
      add(std::move(it));
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  FrameLayout layout;
  layout.items_.reserve(keyed.size());
  for (auto& k : keyed) layout.items_.push_back(std::move(k.item));
  return layout;
}

plat::GameObject* FrameLayout::HitTest(float x, float y) const {
  auto tapTarget = [](GameObject* o) -> GameObject* {
    for (; o; o = o->parent())
      if (TakesTaps(*o)) return o;
    return nullptr;
  };
  for (bool uiPass : {true, false}) {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      GameObject* o = it->object.get();
      if (it->ui != uiPass || !o || !it->rect.Contains(x, y)) continue;
      GameObject* target = tapTarget(o);
      if (uiPass) return target;  // UI swallows the tap even when nothing takes it
      if (target) return target;
    }
  }
  return nullptr;
}

const DrawItem* FrameLayout::Find(const plat::GameObject* object) const {
  for (const auto& it : items_)
    if (it.object.get() == object) return &it;
  return nullptr;
}

}  // namespace snugwin
