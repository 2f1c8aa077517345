/*
 * Builds the interface out of small functions that each add a child node, dress it with a picture,
 * label or button, and return it. Boxes are given in pixels; SetBox turns them into size or scale,
 * and DrawnScale lets labels and inner nodes undo that stretch. Both are worked out once, at the
 * call, so an object needs its parent and its box before FitLabel, Localise or Inside is used on
 * it. The components here (button look, shown row, slider look, tabs, scroll list) keep the state
 * of widgets after they are built.
 */
#include "app/common/widgets.h"

#include <algorithm>
#include <cmath>

#include "core/GetText.h"
#include "core/LocalizationFontSetter.h"
#include "core/TextManager.h"
#include "platform/camera.h"

namespace widgets {
namespace {

constexpr float kPixelsPerSize = 100.0f;
constexpr float kTitleRibbonHeight = 66;
constexpr float kTitleRibbonMaxWidth = 420;
constexpr float kTitleOverhang = 18;   // how far the ribbon rises above the panel's top edge
constexpr float kSliderHandle = 1.4f;  // the handle's diameter in bar heights

// The scale the object's label and children are drawn at, from its own and its ancestors'.
Vec3 DrawnScale(const GameObject& obj) {
  // Zero factors are skipped and signs dropped, so callers can divide by the result. An object's
  // size is not part of it, only scale.
  Vec3 s{1, 1, 1};
  for (const GameObject* o = &obj; o; o = o->parent()) {
    if (o->scale.x != 0) s.x *= std::fabs(o->scale.x);
    if (o->scale.y != 0) s.y *= std::fabs(o->scale.y);
  }
  return s;
}

// The caption keeps clear of the plate's rounded border.
Size CaptionBox(Size box) { return {box.w * 0.86f, box.h * 0.8f}; }

// Example: a 28 pixel font on a plate with scale 0.64 becomes 43.75, rounded to 44, which is drawn
// at about 28 again. The floor of 1 keeps a tiny font from rounding to zero.
int Scaled(int pixels, float factor) { return std::max(1, int(std::lround(float(pixels) / factor))); }

}  // namespace

TextStyle OnPlate(const Plate& plate, TextStyle style) { return style.Inked(plate.ink); }

GameObject* Node(GameObject& parent, const std::string& name, Vec3 at) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  return obj;
}

GameObject* Inside(GameObject& widget, const std::string& name, Vec3 atPixels) {
  Vec3 s = DrawnScale(widget);
  // On a 200 by 50 widget the scale is 2 and 0.5, so the pixel point (40, 10) becomes the local
  // point (20, 20), and the child's scale of 0.5 and 2 brings its own children back to plain
  // pixels.
  GameObject* obj = Node(widget, name, {atPixels.x / s.x, atPixels.y / s.y, 0});
  obj->scale = {1 / s.x, 1 / s.y, 1};
  return obj;
}

void SetBox(GameObject& obj, Size box) {
  // A square box goes into size and leaves scale at 1, so children are not stretched; 96 by 96
  // gives size 0.96. Any other box has to go into scale, which children inherit: 220 by 56 gives
  // 2.2 and 0.56.
  if (box.w == box.h) {
    obj.size = box.w / kPixelsPerSize;
    obj.scale = {1, 1, 1};
  } else {
    obj.size = 1;
    obj.scale = {box.w / kPixelsPerSize, box.h / kPixelsPerSize, 1};
  }
}

void FitLabel(GameObject& obj, Size box, const TextStyle& style) {
  // An existing label keeps its text; only its box and style are set anew.
  if (!obj.label) obj.label.emplace();
  Vec3 s = DrawnScale(obj);
  auto& l = *obj.label;
  l.boxWidth = box.w / s.x;
  l.boxHeight = box.h / s.y;
  l.fontSize = Scaled(style.sizeKr, s.y);
  // Capped by the normal size, so the smallest font is never larger than the one it shrinks from.
  l.minFontSize = Scaled(std::min(style.minSize, style.sizeKr), s.y);
  l.wrap = style.wrap;
  l.shrinkToFit = true;
  l.align = style.align;
  l.textColor = style.color;
  l.outline = style.outline;
}

GameObject* Label(GameObject& parent, const std::string& name, const std::string& text, Vec3 at, Size box,
                  const TextStyle& style) {
  GameObject* obj = Node(parent, name, at);
  FitLabel(*obj, box, style);
  obj->label->text = text;
  return obj;
}

void Localise(GameObject& obj, const std::string& key, const TextStyle& style, bool fillAtOnce) {
  // The same vertical factor as in FitLabel, so that the font sizes set per language match the
  // label's own.
  const float factor = DrawnScale(obj).y;
  obj.tag = TextManager::kTag;
  auto* text = obj.AddComponent<GetText>();
  text->text_id = key;
  text->isAwake = fillAtOnce;
  auto* font = obj.AddComponent<LocalizationFontSetter>();
  font->FontSize_Kr = Scaled(style.sizeKr, factor);
  font->FontSize_EN = Scaled(style.sizeEn, factor);
  font->isAwake = fillAtOnce;
}

GameObject* Text(GameObject& parent, const std::string& name, const std::string& key, Vec3 at, Size box,
                 const TextStyle& style, bool fillAtOnce) {
  GameObject* obj = Label(parent, name, "", at, box, style);
  Localise(*obj, key, style, fillAtOnce);
  return obj;
}

GameObject* Image(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, Size box) {
  GameObject* obj = Node(parent, name, at);
  obj->image.emplace();
  obj->image->sprite = sprite;
  SetBox(*obj, box);
  return obj;
}

GameObject* Solid(GameObject& parent, const std::string& name, Vec3 at, Size box, Color color) {
  GameObject* obj = Image(parent, name, "Solid", at, box);
  obj->color = color;
  return obj;
}

GameObject* Sprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, float size,
                   const std::string& layer) {
  GameObject* obj = Node(parent, name, at);
  obj->sprite = sprite;
  // Unlike an image's box, this size is in world units, not pixels.
  obj->size = size;
  obj->sortingLayer = layer;
  return obj;
}

// ---- Buttons ----

namespace {
// The look's own handler run before whatever the object had, so the game's still runs.
// One functor, so a hooked slot costs a single allocation.
struct Chained {
  // When the look is gone the reference yields null and only the wrapped handler runs, so the
  // object's slots may outlive the look.
  plat::BehaviourRef<ButtonLook> look;
  void (ButtonLook::*mine)();
  std::function<void()> before;
  void operator()() const {
    if (ButtonLook* l = look.get()) (l->*mine)();
    if (before) before();
  }
};
// True only for a slot that holds our functor; an empty slot or a handler set later by the game
// gives null. This check keeps repeated hooking from wrapping the look around itself.
bool Hooked(const std::function<void()>& slot) { return slot.target<Chained>() != nullptr; }
}  // namespace

void ButtonLook::Awake() {
  GameObject* obj = gameObject();
  Hook();
  // The tap routing lets the look go in front of handlers the game set since.
  obj->beforeTap = Guard([this] { Hook(); });
  if (obj->button) {
    // The switch does not repaint anything itself: it only puts the look back into the step, where
    // FixedUpdate compares and repaints.
    obj->button->interactable.onChange = Guard([this] { RejoinStep(); });
    // A button that is disabled before the look wakes sends no change, so its look is set here.
    if (!obj->button->interactable) ShowInteractable(false);
  }
}

// The game may set the object's handlers after the look woke: the look goes in front of them again.
void ButtonLook::Hook() {
  GameObject* obj = gameObject();
  auto chain = [this](std::function<void()>& slot, void (ButtonLook::*mine)()) {
    // The old handler is moved into the new functor before the slot is overwritten, so it is kept,
    // and an empty one stays empty.
    if (!Hooked(slot)) slot = Chained{plat::BehaviourRef<ButtonLook>(this), mine, std::move(slot)};
  };
  chain(obj->onPress, &ButtonLook::Press);
  chain(obj->onRelease, &ButtonLook::Lift);
  chain(obj->onPointerExit, &ButtonLook::Lift);
}

// Stepped only after the button's interactable switch changed, at the look's own
// place in the step, so the look follows what the game made of the step so far.
void ButtonLook::FixedUpdate() {
  GameObject* obj = gameObject();
  const bool interactable = !obj->button || obj->button->interactable;
  // Compared with what is drawn, so a switch turned off and on again before the step costs no
  // repaint.
  if (interactable != shownInteractable_) ShowInteractable(interactable);
  LeaveStep();
}

namespace {
Color Shaded(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
}  // namespace

void ButtonLook::Press() {
  GameObject* obj = face ? face : gameObject();
  // A second press without a lift is ignored; otherwise the shaded colour would be saved as the
  // original and the button would stay dark.
  if (pressed_ || (gameObject()->button && !gameObject()->button->interactable)) return;
  pressed_ = true;
  beforePress_ = obj->color;
  obj->color = Shaded(beforePress_, kPressedShade);
}

void ButtonLook::Lift() {
  if (!pressed_) return;
  pressed_ = false;
  // The exact comparison works because the shade is computed again from the same saved colour, so
  // a difference means somebody else has set the colour.
  GameObject* obj = face ? face : gameObject();
  // Whatever the game set while the button was held stays.
  if (obj->color == Shaded(beforePress_, kPressedShade)) obj->color = beforePress_;
}

void ButtonLook::ShowInteractable(bool interactable) {
  // Called only on a change. A second false in a row would save the greyed colour as the original
  // one.
  shownInteractable_ = interactable;
  GameObject* obj = face ? face : gameObject();
  if (!obj->image) return;
  std::string& sprite = obj->image->sprite;
  if (!interactable) {
    // The press shade has to come off first, or it would be saved below as the colour to return
    // to.
    Lift();
    // Plates have a disabled plate; any other picture is greyed.
    if (sprite.rfind("Popup_Button", 0) == 0 && sprite != "Popup_Button_Close") {
      enabledSprite_ = sprite;
      sprite = kDisabledSprite;
    } else {
      greyed_ = true;
      beforeGrey_ = obj->color;
      obj->color = Shaded(beforeGrey_, kDisabledShade);
    }
    return;
  }
  // The old picture or colour comes back only if the disabled one is still in place; what the game
  // set in the meantime stays.
  if (sprite == kDisabledSprite && !enabledSprite_.empty()) sprite = enabledSprite_;
  if (greyed_ && obj->color == Shaded(beforeGrey_, kDisabledShade)) obj->color = beforeGrey_;
  greyed_ = false;
  enabledSprite_.clear();
}

void AddButtonLook(GameObject& obj, GameObject* face) {
  auto* look = obj.GetComponent<ButtonLook>();
  // An object gets one look at most; a repeated call only changes the face it paints.
  if (!look) look = obj.AddComponent<ButtonLook>();
  look->face = face;
}

GameObject* Button(GameObject& parent, const std::string& name, Vec3 at, Size box, const std::string& sprite,
                   std::function<void()> onClick) {
  GameObject* obj = Image(parent, name, sprite, at, box);
  obj->button.emplace();
  // Without a handler the button still exists and can be given listeners later.
  if (onClick) obj->button->AddListener(std::move(onClick));
  AddButtonLook(*obj);
  return obj;
}

GameObject* TextButton(GameObject& parent, const std::string& name, const std::string& key, Vec3 at, Size box,
                       const Plate& plate, std::function<void()> onClick, TextStyle style) {
  GameObject* obj = Button(parent, name, at, box, plate.sprite, std::move(onClick));
  style = OnPlate(plate, style);
  // For a 250 by 64 plate under an unscaled parent the caption gets 215 by 51.2 pixels, stored as
  // 86 by 80 in the plate's stretched units.
  FitLabel(*obj, CaptionBox(box), style);
  Localise(*obj, key, style);
  return obj;
}

GameObject* LabelButton(GameObject& parent, const std::string& name, const std::string& caption, Vec3 at, Size box,
                        const Plate& plate, std::function<void()> onClick, TextStyle style) {
  GameObject* obj = Button(parent, name, at, box, plate.sprite, std::move(onClick));
  FitLabel(*obj, CaptionBox(box), OnPlate(plate, style));
  obj->label->text = caption;
  return obj;
}

GameObject* RoundButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, float diameter,
                        std::function<void()> onClick) {
  return Button(parent, name, at, {diameter, diameter}, sprite, std::move(onClick));
}

GameObject* TagCaption(GameObject& button, float diameter, const std::string& key, int sizeKr, int sizeEn) {
  // The icons take the middle of their plates down to about a fifth of the
  // diameter below the centre; the caption's plate starts there.
  // Whole pixels, an even width: the plate's slices meet on pixel edges.
  const Size tag{2 * std::round(diameter * 0.42f), std::round(diameter * 0.28f)};
  // With a diameter of 100 the tag is 84 by 28 and its centre lies at -34, so its top edge is at
  // -20. These are plain pixels only while the button is square, since its scale is then 1.
  const Vec3 at{0, -diameter * 0.2f - tag.h / 2, 0};
  Image(button, button.name + "_Tag", kNeutral.sprite, at, tag);
  GameObject* caption = Node(button, button.name + "_Caption", at);
  const TextStyle style = OnPlate(kNeutral, TextStyle{}.Sized(sizeKr, sizeEn).OneLine().Smallest(10));
  FitLabel(*caption, {tag.w * 0.78f, tag.h * 0.84f}, style);
  Localise(*caption, key, style);
  return caption;
}

GameObject* ScalingButton(GameObject& parent, const std::string& name, const std::string& key, Vec3 at, Size box,
                          const Plate& plate, std::function<void()> onClick) {
  // The root keeps a scale of 1 and carries the button, while plate and caption are its children,
  // so changing the root's scale moves both together.
  GameObject* obj = Node(parent, name, at);
  obj->size = std::min(box.w, box.h) / kPixelsPerSize;
  obj->button.emplace();
  obj->button->AddListener(std::move(onClick));
  GameObject* face = Image(*obj, name + "_Plate", plate.sprite, {}, box);
  GameObject* caption = Node(*obj, name + "_Caption");
  const TextStyle style = OnPlate(plate);
  FitLabel(*caption, CaptionBox(box), style);
  Localise(*caption, key, style);
  // The root has no picture, so the look has to paint the plate instead.
  AddButtonLook(*obj, face);
  return obj;
}

void ShownRow::Place() {
  std::vector<bool> shown;
  // A slot counts as shown when at least one of its objects is switched on itself; null entries
  // are passed over.
  for (const auto& slot : slots)
    shown.push_back(std::any_of(slot.begin(), slot.end(), [](GameObject* o) { return o && o->activeSelf(); }));
  // Positions are written only when the set of shown slots changes, so a position set from outside
  // stays until then.
  if (shown == placedFor_) return;
  placedFor_ = shown;
  const float count = float(std::count(shown.begin(), shown.end(), true));
  // With a step of 100, three shown slots stand at -100, 0 and 100; hide one and the other two
  // move to -50 and 50.
  float x = -step * (count - 1) / 2;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!shown[i]) continue;
    for (GameObject* o : slots[i])
      if (o) o->position.x = x;
    x += step;
  }
}

ShownRow* MakeShownRow(GameObject& parent, const std::string& name, float step,
                       std::vector<std::vector<GameObject*>> slots) {
  auto* row = Node(parent, name)->AddComponent<ShownRow>();
  row->step = step;
  row->slots = std::move(slots);
  return row;
}

// ---- Bars and controls ----

GameObject* Gauge(GameObject& parent, const std::string& name, Vec3 at, Size box, float fill,
                  const std::string& backSprite, const std::string& fillSprite) {
  // The back is a sibling of the returned bar, not its child, so hiding or moving the bar leaves
  // the back in place.
  Image(parent, name + "_Back", backSprite, at, box);
  GameObject* bar = Image(parent, name, fillSprite, at, box);
  bar->image->SetFill(fill);
  return bar;
}

GameObject* Slider(GameObject& parent, const std::string& name, Vec3 at, Size box, float value,
                   std::function<void(float)> onChanged) {
  GameObject* obj = Image(parent, name, "Slider_Back", at, box);
  obj->slider.emplace();
  obj->slider->onValueChanged = std::move(onChanged);
  // The track is stretched by its scale; this node undoes it, so the handle stays round and
  // SliderLook can place it in pixels.
  GameObject* inside = Inside(*obj, "Slider_Area");
  auto* look = obj->AddComponent<SliderLook>();
  look->width = box.w;
  look->fill = Image(*inside, "Fill", "Slider_Fill", {}, box);
  const float handle = box.h * kSliderHandle;
  look->handle = Image(*inside, "Handle", "Slider_Handle", {}, {handle, handle});
  // Written straight to the field, so building the slider does not call onChanged.
  obj->slider->value = std::clamp(value, obj->slider->minValue, obj->slider->maxValue);
  look->Show();
  return obj;
}

void SliderLook::FixedUpdate() {
  // Catches a value changed without SetSliderValue, which refreshes the look by itself.
  if (gameObject()->slider && gameObject()->slider->value != shown_) Show();
}

void SliderLook::Show() {
  const auto& s = *gameObject()->slider;
  shown_ = s.value;
  const float span = s.maxValue - s.minValue;
  // An empty range counts as share 0 instead of dividing by zero. Example: range 0 to 1, value
  // 0.25 and width 300 fill a quarter and put the handle at -75.
  const float share = span > 0 ? std::clamp((s.value - s.minValue) / span, 0.0f, 1.0f) : 0.0f;
  if (fill && fill->image) fill->image->SetFill(share);
  if (handle) handle->position.x = -width / 2 + width * share;
}

void SetSliderValue(GameObject& slider, float value) {
  if (!slider.slider) return;
  auto& s = *slider.slider;
  // Clamped before the comparison, so pushing past an end that is already reached is no change and
  // calls nobody.
  value = std::clamp(value, s.minValue, s.maxValue);
  if (value == s.value) return;
  s.value = value;
  if (auto* look = slider.GetComponent<SliderLook>()) look->Show();
  if (s.onValueChanged) s.onValueChanged(value);
}

GameObject* InputField(GameObject& parent, const std::string& name, Vec3 at, Size box, int characterLimit) {
  GameObject* obj = Image(parent, name, "Input_Field", at, box);
  obj->inputField.emplace();
  obj->inputField->characterLimit = characterLimit;
  TextStyle style;
  style.wrap = false;
  FitLabel(*obj, {box.w * 0.9f, box.h * 0.8f}, style);
  return obj;
}

// ---- Tabs ----

void TabGroup::Select(int index) {
  // An index out of range changes nothing. Choosing the tab already selected still calls onSelect
  // again.
  if (index < 0 || index >= int(tabs.size())) return;
  selected = index;
  for (int i = 0; i < int(tabs.size()); ++i)
    if (tabs[i]->image) tabs[i]->image->sprite = i == index ? "Tab_On" : "Tab_Off";
  if (onSelect) onSelect(index);
}

TabGroup* Tabs(GameObject& parent, const std::string& name, Vec3 at, Size tab, const std::vector<TabSpec>& specs,
               std::function<void(int)> onSelect) {
  GameObject* row = Node(parent, name, at);
  auto* group = row->AddComponent<TabGroup>();
  // Three tabs 100 wide get centres at -100, 0 and 100; each button is drawn 94 wide, which leaves
  // a gap of 6.
  const float left = -tab.w * float(specs.size() - 1) / 2;
  for (size_t i = 0; i < specs.size(); ++i) {
    const Vec3 place{left + tab.w * float(i), 0, 0};
    GameObject* t = Button(*row, specs[i].name, place, {tab.w - 6, tab.h}, i == 0 ? "Tab_On" : "Tab_Off",
                           [group, i] { group->Select(int(i)); });
    FitLabel(*t, CaptionBox(tab));
    if (specs[i].key.empty())
      t->label->text = specs[i].caption;
    else
      Localise(*t, specs[i].key, {});
    group->tabs.push_back(t);
  }
  // The first tab is marked without calling onSelect, so the caller has to show the first page
  // itself.
  group->selected = specs.empty() ? -1 : 0;
  group->onSelect = std::move(onSelect);
  return group;
}

// ---- Scroll lists ----

GameObject* ScrollList::AddRow(const std::string& name) {
  // Rows are stacked down from the top edge by their centres: with a view of 400 and rows of 100,
  // the first lies at 150, the second at 50.
  GameObject* row = Node(*content, name, {0, viewHeight / 2 - rowHeight * (float(rows) + 0.5f), 0});
  ++rows;
  return row;
}

// Six rows of 100 in a view of 400 can scroll by 200; rows that all fit give 0, never a negative
// range.
float ScrollList::MaxOffset() const { return std::max(0.0f, rowHeight * float(rows) - viewHeight); }

void ScrollList::ScrollTo(float offset) {
  // A larger offset moves the content up and brings lower rows into view.
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  // The content's place is in its well's scaled units; its own scale undoes the well's.
  if (content) content->position.y = offset_ * content->scale.y;
}

void ScrollList::ScrollBy(float pixels) {
  if (scrollable()) ScrollTo(offset_ + pixels);
}

plat::UiScrollView& ScrollList::view() {
  auto& part = gameObject()->scrollView;
  // The part is made on first use and its handler set only then, so later calls return the same
  // part with its settings.
  if (!part) {
    part.emplace();
    part->onScroll = Guard([this](float pixels) { ScrollBy(pixels); });
  }
  return *part;
}

ScrollList* MakeScrollList(GameObject& parent, const std::string& name, Vec3 at, Size box, float rowHeight) {
  GameObject* well = Image(parent, name, "Scroll_Back", at, box);
  well->clipChildren = true;
  auto* list = well->AddComponent<ScrollList>();
  // The content node copes with the well's stretch, so the well must have its box before this
  // line; rows are then laid out in pixels.
  list->content = Inside(*well, "Content");
  list->viewHeight = box.h;
  list->rowHeight = rowHeight;
  list->view().wheelStep = rowHeight * ScrollList::kRowsPerNotch;
  return list;
}

// ---- Marks ----

GameObject* Badge(GameObject& widget, const std::string& name, Vec3 atPixels, const std::string& sprite,
                  float diameter) {
  // On a stretched widget the badge needs a node in between to stay round; that node takes the
  // position and the badge sits at its centre. Only the badge is hidden, so showing it takes one
  // switch.
  const bool plain = DrawnScale(widget) == Vec3{1, 1, 1};
  GameObject* holder = plain ? &widget : Inside(widget, name + "_Place", atPixels);
  GameObject* badge = Image(*holder, name, sprite, plain ? atPixels : Vec3{}, {diameter, diameter});
  badge->SetActive(false);
  return badge;
}

// ---- Popups ----

float TitleY(Size panel) { return panel.h / 2 - kTitleRibbonHeight / 2 + kTitleOverhang; }

PopupFrame Frame(GameObject& root, Size panel, const std::string& titleKey, const std::string& titleText) {
  PopupFrame frame;
  // Everything under the popup is dimmed, and a tap beside the panel lands here, not below.
  frame.backdrop = Solid(root, "Popup_Backdrop", {}, {plat::kScreenWidth, plat::kScreenHeight}, kBackdrop);
  frame.panel = Image(root, "Popup_Panel", "Popup_Panel", {}, panel);
  // With neither key nor text there is no ribbon and no title object is made. If both are given,
  // the key wins.
  if (titleKey.empty() && titleText.empty()) return frame;
  const Size tag{std::min(panel.w * 0.75f, kTitleRibbonMaxWidth), kTitleRibbonHeight};
  // For a panel 600 high the centre is at 285, so the ribbon spans 252 to 318 and rises 18 above
  // the panel's edge at 300.
  const Vec3 at{0, TitleY(panel), 0};
  Image(root, "Popup_Title", kRibbon.sprite, at, tag);
  const TextStyle style = OnPlate(kRibbon, TextStyle{}.Sized(30, 28).OneLine());
  const Size box{tag.w * 0.85f, tag.h * 0.8f};
  frame.title = titleKey.empty() ? Label(root, "Text_Title", titleText, at, box, style)
                                 : Text(root, "Text_Title", titleKey, at, box, style);
  return frame;
}

}  // namespace widgets
