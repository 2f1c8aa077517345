#pragma once
// The widget kit every scene and popup builder makes its objects with: labels,
// texts from the text table, images, buttons with pressed and disabled looks,
// gauges, sliders, input fields, tabs, scroll lists and the popup frame.
//
// Under a canvas, positions are pixels from the parent's centre (y up) and a
// widget's Size is its box in pixels on the 720 x 1280 reference screen. A
// rectangle is an object of size 1 scaled to its box, so a label on it keeps
// its font and box in plain pixels through FitLabel, and children meant to be
// placed in pixels go under Inside().
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace widgets {

using plat::Color;
using plat::GameObject;
using plat::Vec3;

struct Size {
  float w = 100, h = 100;
};

inline constexpr Color kInk{0.353f, 0.251f, 0.251f, 1.0f};  // text on a panel
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kCream{0.965f, 0.918f, 0.847f, 1.0f};
inline constexpr Color kBackdrop{0, 0, 0, 0.5f};
// Every animal of the shop, guest or staff, stands this many world units tall,
// so none looks two sizes bigger than the next (the special guests are bigger beasts).
inline constexpr float kCharacterSize = 0.6f;

// The plates a button may stand on, with the ink of their caption: a deep shade
// of the plate's own colour, so a caption reads on it (4.5:1 and more).
struct Plate {
  const char* sprite;
  Color ink;
};
inline constexpr Plate kNeutral{"Popup_Button", Color{0.353f, 0.227f, 0.078f, 1}};
inline constexpr Plate kPositive{"Popup_Button_Positive", Color{0.102f, 0.239f, 0.133f, 1}};
inline constexpr Plate kNegative{"Popup_Button_Negative", Color{0.310f, 0.082f, 0.063f, 1}};
// The orange title ribbon on a popup's top edge, and the tutorial speaker's.
inline constexpr Plate kRibbon{"Popup_Title", Color{0.290f, 0.145f, 0.031f, 1}};
// A tab, in the panel's own ink.
inline constexpr Plate kTabPlate{"Tab_Off", kInk};
// The store's red sale ribbon.
inline constexpr Plate kSaleRibbon{"Store_Ribbon", kNegative.ink};
inline constexpr const char* kDisabledSprite = "Popup_Button_Passed";

struct TextStyle {
  int sizeKr = 28, sizeEn = 26;
  plat::TextAlign align = plat::TextAlign::Centre;
  Color color = kInk;
  std::optional<Color> outline;
  bool wrap = true;
  int minSize = 14;

  constexpr TextStyle Sized(int kr, int en) const {
    TextStyle s = *this;
    s.sizeKr = kr, s.sizeEn = en;
    return s;
  }
  constexpr TextStyle Aligned(plat::TextAlign a) const {
    TextStyle s = *this;
    s.align = a;
    return s;
  }
  constexpr TextStyle Inked(Color ink, std::optional<Color> rim = std::nullopt) const {
    TextStyle s = *this;
    s.color = ink, s.outline = rim;
    return s;
  }
  constexpr TextStyle OneLine() const {
    TextStyle s = *this;
    s.wrap = false;
    return s;
  }
  constexpr TextStyle Smallest(int size) const {
    TextStyle s = *this;
    s.minSize = size;
    return s;
  }
};
// A caption in the plate's ink, without a rim.
TextStyle OnPlate(const Plate& plate, TextStyle style = {});

// ---- Plain objects ----
GameObject* Node(GameObject& parent, const std::string& name, Vec3 at = {});
// A child whose own scale undoes its ancestors' up to the canvas, so that what
// goes under it is placed and sized in plain pixels again.
GameObject* Inside(GameObject& widget, const std::string& name, Vec3 atPixels = {});

// ---- Text ----
// Gives a label its box and font in reference pixels, whatever the object's scale.
void FitLabel(GameObject& obj, Size box, const TextStyle& style = {});
// A fixed text: numbers, names, the developers' own labels.
GameObject* Label(GameObject& parent, const std::string& name, const std::string& text, Vec3 at, Size box,
                  const TextStyle& style = {});
// A text from the text table by key, in the language's font and size,
// refreshed with every other on a language change.
GameObject* Text(GameObject& parent, const std::string& name, const std::string& key, Vec3 at, Size box,
                 const TextStyle& style = {}, bool fillAtOnce = false);
// Makes an existing label a text-table one.
void Localise(GameObject& obj, const std::string& key, const TextStyle& style, bool fillAtOnce = false);

// ---- Pictures ----
// A UI image filling its box (nine-slice art stretches, other art fits inside).
GameObject* Image(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, Size box);
// A flat colour over its box: backdrops, dim layers, bars.
GameObject* Solid(GameObject& parent, const std::string& name, Vec3 at, Size box, Color color);
// A world sprite, `size` world units across.
GameObject* Sprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, float size,
                   const std::string& layer = {});
// Sizes an object to a box: scaled when it is not square, so its art and hit area match.
void SetBox(GameObject& obj, Size box);

// ---- Buttons ----
// A plate that clicks, darkens while pressed and shows the disabled plate while
// not interactable.
GameObject* Button(GameObject& parent, const std::string& name, Vec3 at, Size box, const std::string& sprite,
                   std::function<void()> onClick);
GameObject* TextButton(GameObject& parent, const std::string& name, const std::string& key, Vec3 at, Size box,
                       const Plate& plate, std::function<void()> onClick, TextStyle style = {});
GameObject* LabelButton(GameObject& parent, const std::string& name, const std::string& caption, Vec3 at, Size box,
                        const Plate& plate, std::function<void()> onClick, TextStyle style = {});
// A round picture button (the HUD's).
GameObject* RoundButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, float diameter,
                        std::function<void()> onClick);
// Its caption from the text table, small on a plate across the button's lower
// rim, clear of the icon: returns the caption (name + "_Caption").
GameObject* TagCaption(GameObject& button, float diameter, const std::string& key, int sizeKr, int sizeEn);
// A button whose own scale the game animates (it grows in from nothing): its
// plate and caption are children, so its scale stays 1 at rest.
GameObject* ScalingButton(GameObject& parent, const std::string& name, const std::string& key, Vec3 at, Size box,
                          const Plate& plate, std::function<void()> onClick);
// The pressed and disabled looks, for an object that already takes taps.
void AddButtonLook(GameObject& obj, GameObject* face = nullptr);

// The look of a button: darker while held, the disabled plate while not interactable.
// It wraps whatever press handlers the object has, so the game's own still run; it
// follows the button part the object had when the look woke.
class ButtonLook : public plat::Behaviour {
 public:
  static constexpr float kPressedShade = 0.8f;
  static constexpr float kDisabledShade = 0.6f;
  GameObject* face = nullptr;  // the object that shows the look; the button itself when null
  void Awake() override;
  void FixedUpdate() override;
  bool pressed() const { return pressed_; }

 private:
  void Press();
  void Lift();
  void ShowInteractable(bool interactable);
  void Hook();
  bool pressed_ = false;
  Color beforePress_;
  bool shownInteractable_ = true;
  bool greyed_ = false;
  Color beforeGrey_;
  std::string enabledSprite_;
};

// A row of buttons of which the game shows some: the shown ones stand evenly
// about the row's middle, so a lone button is centred. A slot may hold
// alternatives (Buy, Equip, Equipped), shown one at a time in one place.
class ShownRow : public plat::Behaviour {
 public:
  std::vector<std::vector<GameObject*>> slots;
  float step = 270;
  void Start() override { Place(); }
  void FixedUpdate() override { Place(); }
  void Place();

 private:
  std::vector<bool> placedFor_;
};
ShownRow* MakeShownRow(GameObject& parent, const std::string& name, float step,
                       std::vector<std::vector<GameObject*>> slots);

// ---- Bars and controls ----
// A bar back with its fill drawn over `fill` of the width; returns the fill,
// named as the gauge (its back is name + "_Back").
GameObject* Gauge(GameObject& parent, const std::string& name, Vec3 at, Size box, float fill,
                  const std::string& backSprite = "Gauge_Back", const std::string& fillSprite = "Gauge_Fill");
// A slider: its value, the filled part and a handle that follows it.
GameObject* Slider(GameObject& parent, const std::string& name, Vec3 at, Size box, float value,
                   std::function<void(float)> onChanged = {});
class SliderLook : public plat::Behaviour {
 public:
  GameObject* fill = nullptr;
  GameObject* handle = nullptr;
  float width = 0;
  void Start() override { Show(); }
  void FixedUpdate() override;
  void Show();

 private:
  float shown_ = -1;
};
// Sets a slider's value within its range, moves its look and tells its listener.
void SetSliderValue(GameObject& slider, float value);
GameObject* InputField(GameObject& parent, const std::string& name, Vec3 at, Size box, int characterLimit = 0);

// ---- Tabs ----
class TabGroup : public plat::Behaviour {
 public:
  std::vector<GameObject*> tabs;
  std::function<void(int)> onSelect;
  int selected = -1;
  void Select(int index);
};
struct TabSpec {
  std::string name, key;
  std::string caption;  // a fixed caption, for a tab without a text key
};
// A row of tabs centred on `at`; the first is selected.
TabGroup* Tabs(GameObject& parent, const std::string& name, Vec3 at, Size tab, const std::vector<TabSpec>& specs,
               std::function<void(int)> onSelect = {});

// ---- Scroll lists ----
// A list well whose rows go under its content and show only inside the well.
// The player scrolls it with the wheel or a drag while it is scrollable.
class ScrollList : public plat::Behaviour {
 public:
  static constexpr float kRowsPerNotch = 0.5f;  // one notch of the wheel
  GameObject* content = nullptr;
  float viewHeight = 0, rowHeight = 0;
  int rows = 0;
  void Awake() override { view(); }
  // Appends a row's holder at the next place from the top.
  GameObject* AddRow(const std::string& name);
  // Pixels from the top, kept within the rows; the game places its list whether or not the player may scroll.
  void ScrollTo(float offset);
  // The player's scroll, kept within the rows; nothing while scrolling is off.
  void ScrollBy(float pixels);
  void SetScrollable(bool on) { view().enabled = on; }
  bool scrollable() { return view().enabled; }
  float offset() const { return offset_; }
  float MaxOffset() const;
  // What the window scrolls the list through.
  plat::UiScrollView& view();

 private:
  float offset_ = 0;
};
ScrollList* MakeScrollList(GameObject& parent, const std::string& name, Vec3 at, Size box, float rowHeight);

// ---- Marks ----
// A small red dot on a widget's corner, hidden until the game shows it.
GameObject* Badge(GameObject& widget, const std::string& name, Vec3 atPixels, const std::string& sprite = "Badge",
                  float diameter = 28);

// ---- Popups ----
struct PopupFrame {
  GameObject* backdrop = nullptr;
  GameObject* panel = nullptr;
  GameObject* title = nullptr;  // the title's label, when the popup has one
};
// The dimmed backdrop over everything below (it takes the taps), the panel in
// the middle of the screen and, with a title (a text key, or a fixed text),
// the title ribbon on its top edge. Call first: what comes after draws over it.
PopupFrame Frame(GameObject& root, Size panel, const std::string& titleKey = {}, const std::string& titleText = {});
// The centre of the title ribbon on a panel of that size.
float TitleY(Size panel);

}  // namespace widgets
