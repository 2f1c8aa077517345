/*
 * Runs the tutorial's spotlight lessons: an overlay with a hole over the thing to tap, and a paw
 * pointing at it. A lesson method sets its tap gates, if it has them, and hands a constant Step to
 * Run, which frames the target when it is on screen and uses the step's own numbers otherwise. Run
 * keeps the step in current_, from which FixedUpdate moves hole and paw with the target and steps
 * aside for popups. With no target and no waiting guest the manager sleeps, so Run and
 * Send_Guest_When_Free rejoin the step first.
 */
#include "progression/TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <string>

#include "core/GameManager.h"
#include "core/Pooling_Item.h"
#include "core/ScreenControl.h"
#include "guests/Pooling_Guest.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_scaler.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/AlphaModule.h"
#include "progression/UI_Tutorial.h"
#include "shop/Data_MassageTable.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/RestManager.h"

using plat::GameObject;
using plat::Vec3;

namespace {

constexpr int kPromoteGroup = 110;
constexpr int kWorkingGroup = 140;
constexpr float kMatchWidth = 0, kMatchHeight = 1;
// Outside the 0 to 1 range of a real match value, so it can mean "leave the scaler alone".
constexpr float kKeepMatch = -1;
constexpr float kCounterGap = 40;

// Keep leaves the overlay as the step before left it; Hide also makes Run stop early, before any
// hole or paw is placed.
enum class Overlay { Keep, Show, Hide };

// A rectangle in canvas pixels: its centre from the screen's centre (y up) and its size.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  // The smallest box around both. Widths of 10 centred on 0 and 20 reach from -5 to 25, which
  // gives a centre of 10 and a width of 30.
  Box Union(const Box& o) const {
    const float x0 = std::min(x - w / 2, o.x - o.w / 2), x1 = std::max(x + w / 2, o.x + o.w / 2);
    const float y0 = std::min(y - h / 2, o.y - o.h / 2), y1 = std::max(y + h / 2, o.y + o.h / 2);
    return {(x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0};
  }
};
// ShowAt and PlaceAt put the hand at once (PlaceAt leaves it hidden or shown
// as it was); TweenTo shows it and glides it there.
enum class Hand { Keep, ShowAt, PlaceAt, TweenTo, Hide };

bool Active(const GameObject* obj) { return obj && obj->activeInHierarchy() && !obj->destroyPending(); }

// An object counts as within itself, so a target that is the popup's own root is not seen as
// covered by it.
bool Within(const GameObject* obj, const GameObject* ancestor) {
  for (; obj; obj = obj->parent())
    if (obj == ancestor) return true;
  return false;
}

// "Popup/Child": a child of a visible popup; a plain name: an active scene
// object. The spotlight asks for its target every step, so what a path found
// is kept while it stays on screen (in the same showing of its popup) and the
// path is resolved again only once it is gone.
class KeptPath {
 public:
  // Splits at the first slash only, so "UI-Popup_Rest_Staff/Massage_Row_0/Btn_Rest" gives the
  // popup "UI-Popup_Rest_Staff" and the child path "Massage_Row_0/Btn_Rest".
  explicit KeptPath(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
      child_ = path;
    } else {
      popup_ = path.substr(0, slash);
      child_ = path.substr(slash + 1);
    }
  }

  // Tests the kept object first and searches only when that test fails. A failed search clears the
  // kept reference, so the next call searches again and finds a target that appears later.
  GameObject* Get() {
    auto& rt = plat::Runtime::Current();
    GameObject* obj = found_.get();
    if (popup_.empty()) {
      if (obj && In_Active_Scene(obj)) return obj;
      obj = rt.FindActive(child_);
    } else {
      GameObject* popup = rt.popups().Visible(popup_);
      // The visible popup must be the very object the child was found in; if another instance now
      // shows under that name, the kept child belongs to the old one and the path is resolved
      // afresh.
      if (obj && popup && popup == root_.get() && Active(obj)) return obj;
      root_ = popup ? popup->Ref() : plat::ObjRef();
      obj = popup ? popup->Find(child_) : nullptr;
      // A child that exists but is switched off counts as not found, so callers get either
      // something visible or null.
      if (!Active(obj)) obj = nullptr;
    }
    found_ = obj ? obj->Ref() : plat::ObjRef();
    return obj;
  }

 private:
  // What the scene search still finds: active and not being destroyed, up to the root.
  static bool In_Active_Scene(const GameObject* obj) {
    // Checks each ancestor for pending destruction too, which Active does only for the object
    // itself.
    for (; obj; obj = obj->parent())
      if (!obj->activeSelf() || obj->destroyPending()) return false;
    return true;
  }

  std::string popup_;  // empty: child_ names a scene object
  std::string child_;
  // References rather than raw pointers, because either object may be destroyed between two calls.
  plat::ObjRef root_, found_;
};

GameObject* First_Table() {
  auto* room = MassageManager::instance;
  return room && !room->List_Massage.empty() ? room->List_Massage.front() : nullptr;
}
GameObject* First_Cushion() {
  auto* room = RestManager::instance;
  return room && !room->List_Cushions.empty() ? room->List_Cushions.front() : nullptr;
}
// Prefers the first cushion in use. With none in use it falls back on the first in the list, so
// the step still has something to light.
GameObject* Resting_Cushion() {
  if (auto* room = RestManager::instance)
    for (GameObject* spot : room->List_Cushions)
      if (auto* cushion = spot ? spot->GetComponent<Data_Rest_Cushion>() : nullptr; cushion && !cushion->isEmpty)
        return spot;
  return First_Cushion();
}
// Null while the first table has no guest; the step's own numbers then place the hole until one is
// there.
GameObject* Tutorial_Guest() {
  GameObject* table = First_Table();
  auto* data = table ? table->GetComponent<Data_MassageTable>() : nullptr;
  return data ? data->Guest : nullptr;
}
// Apples are searched before churu, and the first active item becomes the step's target.
// Dropped_Items widens the hole from there.
GameObject* Dropped_Item() {
  auto* pool = Pooling_Item::instance;
  if (!pool) return nullptr;
  // Asked every step of the drop lesson: only the handed-out part of each pool can be in use.
  for (auto* list : {&pool->List_Item_Apple, &pool->List_Item_Churu})
    for (size_t i = 0, reach = pool->Reach(*list); i < reach; ++i)
      if (Active((*list)[i])) return (*list)[i];
  return nullptr;
}
// Either drop collects both: the hole shows them all.
Box Target_Box(const GameObject* target);
// `first` is met again in the loop, which changes nothing, as a box joined with itself stays the
// same.
Box Dropped_Items(GameObject* first) {
  Box all = Target_Box(first);
  if (auto* pool = Pooling_Item::instance)
    for (auto* list : {&pool->List_Item_Apple, &pool->List_Item_Churu})
      for (size_t i = 0, reach = pool->Reach(*list); i < reach; ++i)
        if (Active((*list)[i])) all = all.Union(Target_Box((*list)[i]));
  return all;
}
GameObject* Right_Arrow() { return ScreenControl::instance ? ScreenControl::instance->Right_Arrow : nullptr; }
GameObject* Left_Arrow() { return ScreenControl::instance ? ScreenControl::instance->Left_Arrow : nullptr; }
GameObject* Sale_Stand() { return HairManager::instance ? HairManager::instance->Object_SaleStand : nullptr; }
// Aims at the button inside the first row and settles for the whole row while the button is not
// showing. Both paths keep their own cached result.
GameObject* Rest_Button() {
  static KeptPath button("UI-Popup_Rest_Staff/Massage_Row_0/Btn_Rest"), row("UI-Popup_Rest_Staff/Massage_Row_0");
  if (GameObject* found = button.Get()) return found;
  return row.Get();
}
template <const char* Path>
GameObject* At() {
  // One cache for each path, shared by the steps that name it: kCraft2 and kSale2 both use the one
  // for kFirstWig.
  static KeptPath kept(Path);
  return kept.Get();
}
// Named arrays, because a string literal cannot be a template argument of At.
constexpr char kPromoteButton[] = "Btn_Promote";
constexpr char kHireSpot[] = "Spot_Employee";
constexpr char kTableBuy[] = "UI-Popup_Facility_Info_Massage/Button_Buy";
constexpr char kCushionBuy[] = "UI-Popup_Facility_Info_Restroom/Button_Buy";
constexpr char kHireButton[] = "UI-Popup_Employee_Staff_Select/Btn_Employee_Massage";
constexpr char kSkillBoard[] = "Skill_Board";
constexpr char kFirstSkill[] = "UI-Popup_Massage_Skill/Skill_0";
constexpr char kLearnSkill[] = "UI-Popup_Massage_Skill_Info/Btn_Learn";
constexpr char kInstantRest[] = "UI-Popup_Staff_Massage_Detail/Btn_InstantRest";
constexpr char kFirstWig[] = "UI-Popup_Salestand/Sale_Item_0";
constexpr char kLearnWig[] = "UI-Popup_Sale_Item_Detail/Button_Learing";
constexpr char kCraftWig[] = "UI-Popup_Sale_Item_Detail/Craft_Btn";
constexpr char kStartCraft[] = "UI-Popup_Sale_Craft_Item/Button_Craft";
constexpr char kFirstSlot[] = "UI-Popup_Salestand/Stand_Item_0";

// An object's box on screen, in canvas pixels from the centre (y up), as the
// window draws it: under a canvas a size of 1 is 100 pixels, in the world it
// is one unit through the camera.
Box Own_Box(const GameObject* obj) {
  constexpr float kCanvasUnit = 100;
  float sx = 1, sy = 1;
  if (const GameObject* canvas = plat::OutermostCanvas(plat::Runtime::Current(), obj)) {
    std::vector<const GameObject*> chain;
    // Collected upwards but applied from the top down, since a position is scaled by its ancestors
    // and not by its own scale. A parent at x 100 with scale 2 and a child at 10 with scale 0.5
    // put the child at 120 with a total scale of 1. The canvas itself is left out.
    for (const GameObject* p = obj; p && p != canvas; p = p->parent()) chain.push_back(p);
    Vec3 at;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      at.x += (*it)->position.x * sx;
      at.y += (*it)->position.y * sy;
      sx *= (*it)->scale.x;
      sy *= (*it)->scale.y;
    }
    // Absolute values, because a mirrored object has a negative scale and a box must not have a
    // negative size.
    return {at.x, at.y, obj->size * kCanvasUnit * std::fabs(sx), obj->size * kCanvasUnit * std::fabs(sy)};
  }
  // Scale is gathered for the size alone; the place comes from WorldPosition below.
  for (const GameObject* p = obj; p; p = p->parent()) {
    sx *= p->scale.x;
    sy *= p->scale.y;
  }
  const plat::CameraView view = plat::Camera::MainView();
  const Vec3 screen = view.WorldToScreenPoint(obj->WorldPosition());
  const float ppu = view.PixelsPerUnit();
  // Moves the origin from the screen's corner to its centre and turns y upwards: a screen y of 0
  // becomes plus half the height.
  return {screen.x - plat::kScreenWidth / 2, plat::kScreenHeight / 2 - screen.y, obj->size * ppu * std::fabs(sx),
          obj->size * ppu * std::fabs(sy)};
}

// Tells objects with a picture of their own from plain containers, whose size says nothing about
// what is visible.
bool Draws(const GameObject& obj) { return obj.image || !obj.sprite.empty(); }

// What the player sees of the target: its own box and its drawn children's.
Box Target_Box(const GameObject* target) {
  // The target's own box always counts, even if it draws nothing, so the result is never empty.
  Box all = Own_Box(target);
  std::vector<const GameObject*> open{target};
  while (!open.empty()) {
    const GameObject* obj = open.back();
    open.pop_back();
    for (const auto& child : obj->children()) {
      // Skipping a hidden child skips its whole subtree, as nothing below it is pushed.
      if (!child->activeSelf() || child->destroyPending()) continue;
      if (Draws(*child)) all = all.Union(Own_Box(child.get()));
      // Pushed even if it draws nothing itself, because a plain container may hold drawn children.
      open.push_back(child.get());
    }
  }
  return all;
}

// The hole: the target with a margin, never smaller than a finger.
Box Hole_Around(const Box& target) {
  // A target 40 wide gets 40 + 24 = 64 and is raised to 72; one 100 wide gets 124. The centre does
  // not move.
  constexpr float kMargin = 12, kLeast = 72;
  return {target.x, target.y, std::max(target.w + 2 * kMargin, kLeast), std::max(target.h + 2 * kMargin, kLeast)};
}

// The paw sits outside the hole at its lower right corner, pointing up-left
// at it; by a screen edge it turns to stay on screen. It never covers the
// hole, so every tap in the hole reaches the target.
struct Paw {
  // The flips are signs for the paw's scale, 1 or -1, not sizes.
  Vec3 at;
  float flipX = 1, flipY = 1;
};
// For a 72 by 72 hole centred on 0, 0 and a paw of 100, the paw stands at x 36 + 20 = 56 and y -36
// - 50 - 4 = -90.
Paw Paw_Beside(const Box& hole, float pawSize) {
  constexpr float kReach = 20;  // its toes over the hole's corner line, beside it
  constexpr float kGap = 4;     // clear of the hole's edge, which keeps to whole pixels
  const float half = pawSize / 2;
  Paw paw;
  paw.at = {hole.x + hole.w / 2 + kReach, hole.y - hole.h / 2 - half - kGap, 0};
  // Crossing the right edge mirrors the paw to the hole's left corner: in the example above x goes
  // from 56 to -56.
  if (paw.at.x + half > plat::kScreenWidth / 2.0f) {
    paw.at.x = hole.x - hole.w / 2 - kReach;
    paw.flipX = -1;
  }
  // The same for the bottom edge, where the paw moves above the hole. Both turns can apply at
  // once, for a target in the lower right corner of the screen.
  if (paw.at.y - half < -plat::kScreenHeight / 2.0f) {
    paw.at.y = hole.y + hole.h / 2 + half + kGap;
    paw.flipY = -1;
  }
  return paw;
}

}  // namespace

// One row of the spotlight's layout. The hole's place and size, with the anchor
// and pivot of a direct placement worked in, and the hand's, stand in until the
// step's target is on screen; then the hole frames the target as drawn and the
// paw sits beside it, wherever our scene puts it.
struct TutorialManager::Step {
  struct Pair {
    float x = 0, y = 0;
  };
  const char* name = "";
  float match = kKeepMatch;  // the fade canvas's width-or-height match
  Overlay overlay = Overlay::Keep;
  // Also decides how `at` is read: as the hole's centre when set, otherwise as an offset worked
  // out with anchor and pivot.
  bool move = false;       // the hole glides to its place instead of being placed
  Pair anchor{}, pivot{};  // of a direct placement
  Pair size{}, at{};       // the hole's stand-in size and place
  Hand hand = Hand::Keep;
  Pair handAt{};
  // Null for steps that light nothing; Run then clears current_ and nothing is followed. A
  // function and not an object, because the target may appear, change or vanish while the step
  // runs.
  GameObject* (*target)() = nullptr;
  // What the hole shows of the target; its own box when null.
  Box (*shows)(GameObject* target) = nullptr;

  Vec3 Hole() const {
    if (move) return {at.x, at.y, 0};
    return {(anchor.x - 0.5f) * plat::kScreenWidth + at.x + (0.5f - pivot.x) * size.x,
            (anchor.y - 0.5f) * plat::kScreenHeight + at.y + (0.5f - pivot.y) * size.y, 0};
  }
};

namespace {
using S = TutorialManager::Step;
// With anchor and pivot both in the middle, `at` is the hole's centre as it stands.
const S kFacility1{.name = "Tutorial_Facility_Step1",
                   .match = kMatchHeight,
                   .overlay = Overlay::Show,
                   .anchor = {.5f, .5f},
                   .pivot = {.5f, .5f},
                   .size = {140, 140},
                   .at = {-150, -95},
                   .hand = Hand::ShowAt,
                   .handAt = {-115, -150},
                   .target = First_Table};
// Sets neither match nor overlay, so it relies on kFacility1 having run just before.
const S kFacility2{.name = "Tutorial_Facility_Step2",
                   .move = true,
                   .size = {160, 90},
                   .at = {140, 55},
                   .hand = Hand::TweenTo,
                   .handAt = {190, 0},
                   .target = At<kTableBuy>};
// No hand is named, so Run neither shows, hides nor moves the paw; Follow_Target still sets its
// place and flip once the button is on screen.
const S kPromote1{.name = "Tutorial_Promote_Step1",
                  .match = kMatchWidth,
                  .overlay = Overlay::Show,
                  .anchor = {1, 0},
                  .pivot = {1, 0},
                  .size = {155, 200},
                  .at = {-7, 10},
                  .target = At<kPromoteButton>};
// The pivot's y of 0 puts the hole's lower edge at -40, and half of its height of 80 brings the
// centre back to the middle of the screen.
const S kEmployee1{.name = "Tutorial_Employee_Step1",
                   .match = kMatchWidth,
                   .overlay = Overlay::Show,
                   .anchor = {1, .5f},
                   .pivot = {1, 0},
                   .size = {85, 80},
                   .at = {-5, -40},
                   .hand = Hand::PlaceAt,
                   .handAt = {300, 0},
                   .target = Right_Arrow};
// The pivot is the hole's lower right corner, so the centre is x 165 - 150 = 15 and y 170 + 120 =
// 290.
const S kEmployee2{.name = "Tutorial_Employee_Step2",
                   .match = kMatchHeight,
                   .overlay = Overlay::Show,
                   .anchor = {.5f, .5f},
                   .pivot = {1, 0},
                   .size = {300, 240},
                   .at = {165, 170},
                   .hand = Hand::ShowAt,
                   .handAt = {80, 200},
                   .target = At<kHireSpot>};
const S kEmployee3{.name = "Tutorial_Employee_Step3",
                   .match = kMatchHeight,
                   .anchor = {.5f, .5f},
                   .pivot = {1, 0},
                   .size = {470, 140},
                   .at = {235, 110},
                   .hand = Hand::TweenTo,
                   .handAt = {80, 120},
                   .target = At<kHireButton>};
// Pivot left at {0, 0}, the lower left corner: the centre lies 10 + 40 = 50 from the left edge of
// the screen, at mid height.
const S kEmployee4{.name = "Tutorial_Employee_Step4",
                   .match = kMatchWidth,
                   .overlay = Overlay::Show,
                   .anchor = {0, .5f},
                   .size = {80, 80},
                   .at = {10, -40},
                   .hand = Hand::Hide,
                   .target = Left_Arrow};
const S kSkill1{.name = "Tutorial_Skill_Step1",
                .match = kMatchHeight,
                .overlay = Overlay::Show,
                .anchor = {.5f, .5f},
                .size = {130, 160},
                .at = {-105, 90},
                .hand = Hand::ShowAt,
                .handAt = {0, 93},
                .target = At<kSkillBoard>};
const S kSkill2{.name = "Tutorial_Skill_Step2",
                .move = true,
                .size = {165, 165},
                .at = {-248, 178},
                .hand = Hand::TweenTo,
                .handAt = {-117, 197},
                .target = At<kFirstSkill>};
const S kSkill3{.name = "Tutorial_Skill_Step3",
                .move = true,
                .size = {165, 85},
                .at = {-84, -225},
                .hand = Hand::TweenTo,
                .handAt = {63, -222},
                .target = At<kLearnSkill>};
// Ends the lesson: no target, overlay off and paw hidden.
const S kSkill4{.name = "Tutorial_Skill_Step4", .overlay = Overlay::Hide, .hand = Hand::Hide};
// The target is a guest who may be walking, so the numbers matter only until Follow_Target takes
// over.
const S kWorking1{.name = "Tutorial_Working_Step1",
                  .match = kMatchHeight,
                  .overlay = Overlay::Show,
                  .anchor = {.5f, .5f},
                  .size = {170, 170},
                  .at = {-220, -145},
                  .hand = Hand::ShowAt,
                  .handAt = {-86, -136},
                  .target = Tutorial_Guest};
// Target and hole differ here: the first active drop says whether there is anything to light, and
// `shows` frames all of them.
const S kWorking2{.name = "Tutorial_Working_Step2",
                  .overlay = Overlay::Show,
                  .anchor = {.5f, .5f},
                  .size = {150, 70},
                  .at = {-238, -195},
                  .hand = Hand::ShowAt,
                  .handAt = {-91, -212},
                  .target = Dropped_Item,
                  .shows = Dropped_Items};
const S kRest1{.name = "Tutorial_Rest_Step1",
               .match = kMatchWidth,
               .overlay = Overlay::Show,
               .anchor = {1, .5f},
               .pivot = {1, 0},
               .size = {85, 80},
               .at = {-5, -40},
               .hand = Hand::PlaceAt,
               .handAt = {290, 0},
               .target = Right_Arrow};
// The overlay is kept as it was, so kRest1 must have shown it already.
const S kRest2{.name = "Tutorial_Rest_Step2",
               .match = kMatchHeight,
               .anchor = {.5f, .5f},
               .pivot = {1, 0},
               .size = {140, 140},
               .at = {175, -105},
               .hand = Hand::ShowAt,
               .handAt = {160, -105},
               .target = First_Cushion};
const S kRest3{.name = "Tutorial_Rest_Step3",
               .overlay = Overlay::Show,
               .move = true,
               .size = {160, 90},
               .at = {140, 55},
               .hand = Hand::TweenTo,
               .handAt = {190, 0},
               .target = At<kCushionBuy>};
const S kRest4{.name = "Tutorial_Rest_Step4",
               .overlay = Overlay::Show,
               .move = true,
               .size = {250, 280},
               .at = {-120, 172},
               .hand = Hand::TweenTo,
               .handAt = {-45, 100},
               .target = Rest_Button};
const S kInstant1{.name = "Tutorial_Rest_Instant_Step1",
                  .match = kMatchHeight,
                  .overlay = Overlay::Show,
                  .anchor = {.5f, .5f},
                  .pivot = {1, 0},
                  .size = {130, 160},
                  .at = {175, -105},
                  .hand = Hand::ShowAt,
                  .handAt = {160, -105},
                  .target = Resting_Cushion};
const S kInstant2{.name = "Tutorial_Rest_Instant_Step2",
                  .overlay = Overlay::Show,
                  .move = true,
                  .size = {520, 300},
                  .at = {0, -380},
                  .hand = Hand::TweenTo,
                  .handAt = {100, -450},
                  .target = At<kInstantRest>};
const S kCraft1{.name = "Tutorial_Craft_Wig_Step1",
                .match = kMatchHeight,
                .overlay = Overlay::Show,
                .anchor = {.5f, .5f},
                .pivot = {.5f, .5f},
                .size = {340, 300},
                .at = {70, 230},
                .hand = Hand::ShowAt,
                .handAt = {160, 90},
                .target = Sale_Stand};
// As with the other gliding steps, the hole's centre is `at` itself, here {-185, 120}.
const S kCraft2{.name = "Tutorial_Craft_Wig_Step2",
                .match = kMatchHeight,
                .overlay = Overlay::Show,
                .move = true,
                .size = {100, 100},
                .at = {-185, 120},
                .hand = Hand::TweenTo,
                .handAt = {-145, 55},
                .target = At<kFirstWig>};
const S kCraft3{.name = "Tutorial_Craft_Wig_Step3",
                .match = kMatchHeight,
                .overlay = Overlay::Show,
                .move = true,
                .size = {170, 100},
                .at = {0, -238},
                .hand = Hand::TweenTo,
                .handAt = {65, -300},
                .target = At<kLearnWig>};
const S kCraft4{.name = "Tutorial_Craft_Wig_Step4",
                .match = kMatchHeight,
                .overlay = Overlay::Show,
                .move = true,
                .size = {170, 65},
                .at = {150, -185},
                .hand = Hand::TweenTo,
                .handAt = {215, -230},
                .target = At<kCraftWig>};
const S kCraft5{.name = "Tutorial_Craft_Wig_Step5",
                .match = kMatchHeight,
                .overlay = Overlay::Show,
                .move = true,
                .size = {170, 90},
                .at = {0, -185},
                .hand = Hand::TweenTo,
                .handAt = {60, -230},
                .target = At<kStartCraft>};
const S kSale1{.name = "Tutorial_Sale_Wig_Step1",
               .match = kMatchHeight,
               .overlay = Overlay::Show,
               .anchor = {.5f, .5f},
               .pivot = {.5f, .5f},
               .size = {120, 120},
               .at = {-180, 280},
               .hand = Hand::ShowAt,
               .handAt = {-140, 220},
               .target = At<kFirstSlot>};
const S kSale2{.name = "Tutorial_Sale_Wig_Step2",
               .match = kMatchHeight,
               .overlay = Overlay::Show,
               .move = true,
               .size = {110, 110},
               .at = {-185, 120},
               .hand = Hand::TweenTo,
               .handAt = {-145, 55},
               .target = At<kFirstWig>};
const S kFacility3{.name = "Tutorial_Facility_Step3", .overlay = Overlay::Hide, .hand = Hand::Hide};
}  // namespace

// False as well when there is no tutorial record, so a caller that got true may use
// Json_Tutorial::instance without testing it.
bool TutorialManager::Undone(List<Data_Tutorial> Json_Tutorial::*group) {
  return Json_Tutorial::instance && !Json_Tutorial::IsDone(Json_Tutorial::instance->*group);
}

AlphaModule* TutorialManager::Spotlight() const { return spotlight_.Of(Tutorial_Alpha); }

// Order matters here: the canvas match and overlay are set first, then current_, then hole and paw
// are placed from the target's box. Each object is tested for null, so a scene lacking one of them
// still runs the rest.
void TutorialManager::Run(const Step& step) {
  plat::Log::Info(step.name);
  step_ = step.name;
  // The manager may have left the step loop while idle; without rejoining, nothing would follow
  // this step's target.
  RejoinStep();
  if (step.match != kKeepMatch && Tutorial_FadeCanvas)
    if (auto* scaler = Tutorial_FadeCanvas->GetComponent<plat::CanvasScaler>()) scaler->matchWidthOrHeight = step.match;
  if (step.overlay != Overlay::Keep && Tutorial_Alpha) Tutorial_Alpha->SetActive(step.overlay == Overlay::Show);
  // Keeps the address of the step, so a Step passed to Run must outlive the lesson. The constants
  // above do.
  current_ = step.target ? &step : nullptr;
  if (step.overlay == Overlay::Hide) {
    if (Tutorial_Guide) Tutorial_Guide->SetActive(false);
    return;
  }

  // The table's place stands in until the target is on screen.
  const Vec3 tableHole = step.Hole();
  Box hole{tableHole.x, tableHole.y, step.size.x, step.size.y};
  GameObject* target = step.target ? step.target() : nullptr;
  const bool onScreen = target && Active(target);
  // Once the target can be seen, its measured box replaces both the place and the size from the
  // table.
  if (onScreen) hole = Hole_Around(step.shows ? step.shows(target) : Target_Box(target));
  AlphaModule* spotlight = Spotlight();
  // A glide is left to the spotlight module, while a direct placement must also move the image and
  // lay it out here to show in the same step.
  if (spotlight && step.move) {
    spotlight->Set_AlphaRect_Move(hole.w, hole.h, hole.x, hole.y);
  } else if (spotlight) {
    spotlight->Set_AlphaRect_Direct(hole.w, hole.h, hole.x, hole.y);
    if (spotlight->Main_Image) spotlight->Main_Image->position = {hole.x, hole.y, 0};
    spotlight->Layout();
  }
  // Called after current_ is set, so that the new target and not the last one decides whether a
  // popup is in the way.
  Wait_For_Popups();

  if (!Tutorial_Guide) return;
  Paw paw{{step.handAt.x, step.handAt.y, 0}};
  // The paw's drawn height stands for its size, and the hand's place from the table is then
  // dropped.
  if (onScreen) paw = Paw_Beside(hole, Own_Box(Tutorial_Guide).h);
  // An earlier glide would go on writing the paw's position over the one set below.
  if (handMove_) handMove_->Kill();
  if (step.hand != Hand::Keep && step.hand != Hand::Hide) {
    // The flip is put on the absolute scale; multiplying the present one would turn an already
    // mirrored paw back again.
    Tutorial_Guide->scale.x = paw.flipX * std::fabs(Tutorial_Guide->scale.x);
    Tutorial_Guide->scale.y = paw.flipY * std::fabs(Tutorial_Guide->scale.y);
  }
  switch (step.hand) {
    case Hand::Keep: break;
    case Hand::Hide: Tutorial_Guide->SetActive(false); break;
    case Hand::PlaceAt: Tutorial_Guide->position = paw.at; break;
    case Hand::ShowAt:
      Tutorial_Guide->SetActive(true);
      Tutorial_Guide->position = paw.at;
      break;
    case Hand::TweenTo:
      Tutorial_Guide->SetActive(true);
      // Runs for the spotlight module's own move time and ends at the place worked out now;
      // Follow_Target corrects any drift once the glide is over.
      handMove_ = plat::Runtime::Current().tweens().MoveLocal(Tutorial_Guide, paw.at, AlphaModule::kMoveSeconds);
      handMove_->SetEase(plat::Ease::Linear);
      break;
  }
}

// What the player is being asked to tap at this moment, or null if the overlay is off, the step
// has no target or the target is not active.
GameObject* TutorialManager::Spotlight_Target() const {
  if (!Active(Tutorial_Alpha) || !current_ || !current_->target) return nullptr;
  GameObject* target = current_->target();
  return Active(target) ? target : nullptr;
}

// The hole and the paw stay on the target while the camera swipes or the target walks.
void TutorialManager::Follow_Target() {
  AlphaModule* spotlight = Spotlight();
  GameObject* target = Spotlight_Target();
  // During a glide of the hole nothing is touched, since a direct placement would cut it short.
  if (!spotlight || !target || !spotlight->Main_Image || spotlight->Moving()) return;
  const Box hole = Hole_Around(current_->shows ? current_->shows(target) : Target_Box(target));
  spotlight->Set_AlphaRect_Direct(hole.w, hole.h, hole.x, hole.y);
  spotlight->Main_Image->position = {hole.x, hole.y, 0};
  spotlight->Layout();
  // The hole is already back on the target here; only the paw waits until its own glide has ended.
  if (!Tutorial_Guide || (handMove_ && handMove_->IsActive())) return;
  const Paw paw = Paw_Beside(hole, Own_Box(Tutorial_Guide).h);
  Tutorial_Guide->position = paw.at;
  Tutorial_Guide->scale.x = paw.flipX * std::fabs(Tutorial_Guide->scale.x);
  Tutorial_Guide->scale.y = paw.flipY * std::fabs(Tutorial_Guide->scale.y);
}

// A popup opened over the target (a guest's card, a report) would leave the
// player with a dark screen and a hole showing the popup: the spotlight steps
// aside until the popup closes.
void TutorialManager::Wait_For_Popups() {
  if (!Tutorial_FadeCanvas) return;
  // Asked of the step directly and not through Spotlight_Target, whose answer also depends on the
  // overlay being active.
  GameObject* target = current_ && current_->target ? current_->target() : nullptr;
  bool covered = false;
  if (target && Active(target)) {
    const GameObject* top = plat::Runtime::Current().popups().TopVisible();
    // A target inside the top popup is not covered; one in the rooms or in a lower popup is. With
    // no popup or no active target this is false and the canvas comes back.
    covered = top && !Within(target, top);
  }
  // The canvas should be active exactly when nothing covers the target, so unequal values mean it
  // is already right. The switch and its log line therefore happen once for each change.
  if (Tutorial_FadeCanvas->activeSelf() != covered) return;
  Tutorial_FadeCanvas->SetActive(!covered);
  if (covered) plat::Log::Info(step_ + " waits for the popup over its target");
}

void TutorialManager::FixedUpdate() {
  Wait_For_Popups();
  Follow_Target();
  if (guestWaiting_) {
    // Until the pool has a guest to give, each step ends here and tries again at the next; the
    // sleep check below is not reached.
    if (!Pooling_Guest::instance || !Pooling_Guest::instance->GetPooled_Guest() || !GameManager::instance) return;
    // Cleared before the spawn, so a request made during the spawn is not lost.
    guestWaiting_ = false;
    plat::Log::Info("A guest is free: the tutorial guest comes in");
    GameManager::instance->Spawn_Guest_Tutorial();
  }
  // With no target and no guest to send, the overlay is back (only this manager
  // hides it) and every later step would do nothing: the manager sleeps until a
  // lesson step or a waiting guest wakes it.
  if (!current_ && !guestWaiting_) LeaveStep();
}

// Only notes the request and wakes the manager; FixedUpdate does the spawning, so the guest never
// comes in during this call.
void TutorialManager::Send_Guest_When_Free() {
  guestWaiting_ = true;
  RejoinStep();
}

// Leaves a waiting guest alone. With current_ null, the next FixedUpdate brings the canvas back if
// a popup had hidden it, and then lets the manager sleep unless a guest is still due.
void TutorialManager::Close_Gates() {
  Tutorial_Facility_Massage = Tutorial_Promote = Tutorial_Employee_Staff = false;
  Tutorial_BuyCushion = Tutorial_ScreenMove = Tutorial_MassageSkill = false;
  current_ = nullptr;
  if (Tutorial_Alpha) Tutorial_Alpha->SetActive(false);
}

// Turns the canvas on before asking for the dialogue.
void TutorialManager::Show_Tutorial(int id) {
  plat::Log::Info("Show_Tutorial " + std::to_string(id));
  if (Tutorial_Canvas) Tutorial_Canvas->SetActive(true);
  if (!UI_Tutorial::instance) {
    plat::Log::Error("Tutorial " + std::to_string(id) + " cannot be shown: the scene has no tutorial dialogue");
    return;
  }
  UI_Tutorial::instance->Tutorial_Show(id);
}

// Lets a tap through only for the first table, while its gate is open, its isEnable is still false
// and no popup is visible.
bool TutorialManager::Allows_Table_Tap(int table_id) const {
  if (!Tutorial_Facility_Massage || table_id != kFirstTable) return false;
  GameObject* table = First_Table();
  auto* data = table ? table->GetComponent<Data_MassageTable>() : nullptr;
  return data && !data->isEnable && !plat::Runtime::Current().popups().IsAnyVisible();
}

bool TutorialManager::Allows_Cushion_Tap(int cushion_index) const {
  return Tutorial_BuyCushion && cushion_index == kFirstCushion;
}

// The gate opens before the spotlight, so the table accepts the tap as soon as it is lit.
void TutorialManager::Tutorial_Facility_Step1() {
  Tutorial_Facility_Massage = true;
  Run(kFacility1);
}

void TutorialManager::Tutorial_Facility_Step2() { Run(kFacility2); }

// Closes the gate and hides the spotlight on every call, but completes the lesson and opens the
// next dialogue only while the record is undone, so a repeated call does not start the promotion
// lesson again.
void TutorialManager::Tutorial_Facility_Step3() {
  Tutorial_Facility_Massage = false;
  Run(kFacility3);
  if (!Undone(&Json_Tutorial::Tutorial_Facility)) return;
  Json_Tutorial::instance->Complete_Tutorial_Facility();
  Show_Tutorial(kPromoteGroup);
}

// Replaces the first "{0}" only: "{0} left" with 7 gives "7 left". A text without the mark is
// returned as it is.
std::string TutorialManager::Promote_Count_Text(int left) {
  std::string text = Json_TextData::Text(kPromoteCountKey);
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(left));
  return text;
}

// The count is placed after Run because it reads the hole that Run has just set. With a spotlight
// height of 200 it stands 100 + 40 = 140 above the hole's centre.
void TutorialManager::Tutorial_Promote_Step1() {
  Tutorial_Promote = true;
  Run(kPromote1);
  if (auto* gm = GameManager::instance; gm && gm->Tutorial_Promote_Count) {
    // The count of taps left stands just above the lit button.
    if (AlphaModule* spotlight = Spotlight(); spotlight && spotlight->Main_Image)
      gm->Tutorial_Promote_Count->position =
          spotlight->Main_Image->position + Vec3{0, spotlight->height / 2 + kCounterGap, 0};
    gm->Tutorial_Promote_Count->SetActive(true);
    if (GameObject* value = gm->Tutorial_Promote_Count_Value) {
      // The label is optional on an object and must exist before its text is set.
      if (!value->label) value->label.emplace();
      value->label->text = Promote_Count_Text(gm->tuto_count);
    }
  }
}

// No later step closes this gate; of the methods here only Close_Gates does.
void TutorialManager::Tutorial_Employee_Step1() {
  Tutorial_ScreenMove = true;
  Run(kEmployee1);
}

void TutorialManager::Tutorial_Employee_Step2() {
  Tutorial_Employee_Staff = true;
  Run(kEmployee2);
}

// The hire spot has been used by now, so its gate closes while the spotlight glides on to the
// button in the popup.
void TutorialManager::Tutorial_Employee_Step3() {
  Tutorial_Employee_Staff = false;
  Run(kEmployee3);
}

void TutorialManager::Tutorial_Employee_Step4() {
  Tutorial_ScreenMove = true;
  Run(kEmployee4);
}

void TutorialManager::Tutorial_Skill_Step1() {
  Tutorial_MassageSkill = true;
  Run(kSkill1);
}

void TutorialManager::Tutorial_Skill_Step2() {
  Tutorial_MassageSkill = false;
  Run(kSkill2);
}

void TutorialManager::Tutorial_Skill_Step3() { Run(kSkill3); }

// Follows the pattern of Tutorial_Facility_Step3: hide first, then complete and continue only if
// the lesson was still undone.
void TutorialManager::Tutorial_Skill_Step4() {
  Run(kSkill4);
  if (!Undone(&Json_Tutorial::Tutorial_LearnSkill)) return;
  Json_Tutorial::instance->Complete_Tutorial_LearnSkill();
  Show_Tutorial(kWorkingGroup);
}

// The working steps touch no gate; they only move the light.
void TutorialManager::Tutorial_Working_Step1() { Run(kWorking1); }
void TutorialManager::Tutorial_Working_Step2() { Run(kWorking2); }

void TutorialManager::Tutorial_Rest_Step1() {
  Tutorial_ScreenMove = true;
  Run(kRest1);
}

// Opens the cushion gate that Allows_Cushion_Tap reads; Tutorial_Rest_Step3 closes it once the
// purchase popup is the target.
void TutorialManager::Tutorial_Rest_Step2() {
  Tutorial_BuyCushion = true;
  Run(kRest2);
}

void TutorialManager::Tutorial_Rest_Step3() {
  Tutorial_BuyCushion = false;
  Run(kRest3);
}

// From here on the steps have no gate of their own and change only the spotlight, so whatever
// gates earlier steps left open stay open.
void TutorialManager::Tutorial_Rest_Step4() { Run(kRest4); }
void TutorialManager::Tutorial_Rest_Instant_Step1() { Run(kInstant1); }
void TutorialManager::Tutorial_Rest_Instant_Step2() { Run(kInstant2); }
void TutorialManager::Tutorial_Craft_Wig_Step1() { Run(kCraft1); }
void TutorialManager::Tutorial_Craft_Wig_Step2() { Run(kCraft2); }
void TutorialManager::Tutorial_Craft_Wig_Step3() { Run(kCraft3); }
void TutorialManager::Tutorial_Craft_Wig_Step4() { Run(kCraft4); }
void TutorialManager::Tutorial_Craft_Wig_Step5() { Run(kCraft5); }
void TutorialManager::Tutorial_Sale_Wig_Step1() { Run(kSale1); }
void TutorialManager::Tutorial_Sale_Wig_Step2() { Run(kSale2); }
