/*
 * Turns each OnGUI pass into scene objects that are kept from pass to pass. Button, Label and
 * TextField take the next index of their kind, Control finds or makes the object for it and lays
 * it out, and HideUnused deactivates those past the counts. A button's listener only queues its
 * click; Run later replays it as a pass in which Button returns true, so the reaction runs inside
 * a pass and not inside the click.
 */
#include "platform/immediate_gui.h"

#include <algorithm>

#include "platform/camera.h"

namespace plat {
namespace {
constexpr float kPixelsPerSize = 100.0f;  // a UI object of size 1 and scale 1 is 100 pixels across
constexpr const char* kButtonSprite = "Popup_Button";
constexpr const char* kFieldSprite = "Input_Field";
constexpr int kMinFontSize = 10;
constexpr float kTextShare = 0.9f;  // a boxed control's text keeps clear of its plate's border

// From top-left, y-down pixels to a centre origin with y up: on a 720 x 1280 screen {0, 0, 100,
// 50} becomes (50 - 360, 640 - 25) = (-310, 615).
Vec3 CentreOf(const GuiRect& r) {
  return {r.x + r.width / 2 - kScreenWidth / 2, kScreenHeight / 2 - (r.y + r.height / 2), 0};
}
}  // namespace

ObjRef& ImmediateGui::Slot(std::vector<ObjRef>& pool, int index) {
  if (index >= int(pool.size())) pool.resize(size_t(index) + 1);
  return pool[size_t(index)];
}

GameObject* ImmediateGui::Control(ObjRef& slot, const GuiRect& rect, bool boxed) {
  GameObject* obj = slot.get();
  if (!obj) {
    obj = canvas_.AddChild("GUI");
    slot = obj->Ref();
  }
  obj->SetActive(true);
  obj->position = CentreOf(rect);
  const float w = std::max(rect.width, 1.0f), h = std::max(rect.height, 1.0f);
  // A boxed control is an image scaled to its box; its text keeps plain pixels.
  const float sx = boxed ? w / kPixelsPerSize : 1, sy = boxed ? h / kPixelsPerSize : 1;
  obj->size = 1;
  obj->scale = {sx, sy, 1};
  if (!obj->label) obj->label.emplace();
  UiLabel& l = *obj->label;
  // Divided by the scale, which multiplies it back: a boxed control 200 x 50 has sx 2 and sy 0.5,
  // so the text box is 90 wide (180 on screen) and the font 36 (18 on screen).
  l.boxWidth = (boxed ? w * kTextShare : w) / sx;
  l.boxHeight = h / sy;
  l.fontSize = std::max(1, int(kFontSize / sy));
  l.minFontSize = std::max(1, int(kMinFontSize / sy));
  l.wrap = false;
  l.localised = false;
  return obj;
}

bool ImmediateGui::Button(const GuiRect& rect, const std::string& text) {
  const int index = buttons_used_++;
  GameObject* obj = Control(Slot(buttons_, index), rect, true);
  obj->name = text;
  obj->label->text = text;
  obj->label->align = TextAlign::Centre;
  if (!obj->image) obj->image.emplace();
  obj->image->sprite = kButtonSprite;
  if (!obj->button) {
    obj->button.emplace();
    // The index is fixed because a slot keeps its object, but the caption is read at click time,
    // so Button can drop a click whose caption has changed since.
    obj->button->AddListener([this, alive = std::weak_ptr<int>(alive_), index, ref = obj->Ref()] {
      if (!alive.expired() && ref) clicks_.push_back({index, ref->label->text});
    });
  }
  return current_.button == index && current_.caption == text;
}

void ImmediateGui::Label(const GuiRect& rect, const std::string& text) {
  GameObject* obj = Control(Slot(labels_, labels_used_++), rect, false);
  obj->name = "Label " + text;
  obj->label->text = text;
  obj->label->align = TextAlign::Left;
}

std::string ImmediateGui::TextField(const GuiRect& rect, const std::string& text) {
  const int index = fields_used_++;
  if (index >= int(fields_.size())) fields_.resize(size_t(index) + 1);
  Field& field = fields_[size_t(index)];
  // Read before Control, which fills an empty slot and would hide that the field is new.
  const bool fresh = !field.obj;
  GameObject* obj = Control(field.obj, rect, true);
  obj->name = "TextField " + std::to_string(index);
  obj->label->align = TextAlign::Left;
  if (!obj->image) obj->image.emplace();
  obj->image->sprite = kFieldSprite;
  if (!obj->inputField) obj->inputField.emplace();
  // A text the caller changed replaces the field's; otherwise the typed one stands.
  if (fresh || text != field.given) obj->inputField->text = text;
  field.given = text;
  return obj->inputField->text;
}

void ImmediateGui::HideUnused() {
  auto hide = [](GameObject* obj) {
    if (obj && obj->activeSelf()) obj->SetActive(false);
  };
  for (size_t i = size_t(buttons_used_); i < buttons_.size(); ++i) hide(buttons_[i].get());
  for (size_t i = size_t(labels_used_); i < labels_.size(); ++i) hide(labels_[i].get());
  for (size_t i = size_t(fields_used_); i < fields_.size(); ++i) hide(fields_[i].obj.get());
}

void GuiBehaviour::Awake() {
  GameObject* canvas = gameObject()->AddChild("Canvas_GUI");
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kCanvasOrder;
  gui_ = std::make_unique<ImmediateGui>(*canvas);
}

void GuiBehaviour::FixedUpdate() {
  if (gui_) gui_->Run([this](ImmediateGui& gui) { OnGUI(gui); });
}

}  // namespace plat
