/*
 * Carries a collected item from the room to its HUD icon and credits the collection on arrival. A
 * press leads to the subclass's Collect_Group; GetItem and GetAll_Item start the same flight with
 * different arrival methods, and both end in Land, which hides the item.
 */
#include "shop/Pickup_Flight.h"

#include "platform/camera.h"
#include "platform/popup.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/TutorialManager.h"
#include "platform/runtime.h"
#include "platform/tween.h"

bool Pickup_Flight::Collectable() const { return gameObject()->activeSelf() && !flying_; }

void Pickup_Flight::Awake() {
  (CollectsOnRelease() ? gameObject()->onRelease : gameObject()->onPress) = Guard([this] { Press(); });
}

void Pickup_Flight::Press() {
  if (!Collectable() || plat::Runtime::Current().popups().IsAnyVisible()) return;
  Collect_Group();
}

void Pickup_Flight::GetItem() {
  Fly(&Pickup_Flight::Get_Complete);
  On_Group_Flight();
}

void Pickup_Flight::GetAll_Item() { Fly(&Pickup_Flight::GetAll_Complete); }

void Pickup_Flight::Get_Complete() {
  // Only number 0 pays, so five items landing credit the group once. The credit runs before Land,
  // while the item still counts as flying and cannot be collected.
  if (count == 0) Credit_Group();
  Land();
}

void Pickup_Flight::GetAll_Complete() {
  if (count == 0) Credit_All();
  Land();
}

plat::Vec3 Pickup_Flight::HUD_Point(const plat::GameObject* icon) {
  plat::Vec3 pixels;
  // The top two levels of the tree are left out: for root, canvas, bar, icon, the positions of
  // icon and bar are added. A null icon gives the screen's centre.
  for (const plat::GameObject* o = icon; o && o->parent() && o->parent()->parent(); o = o->parent())
    pixels = pixels + o->position;  // the canvas's own transform does not count
  plat::CameraView view = plat::Camera::MainView();
  // Canvas y and screen y run in opposite directions, hence the minus: an icon at y 300 lies at
  // half the screen height less 300.
  return view.ScreenToWorldPoint({plat::kScreenWidth / 2 + pixels.x, plat::kScreenHeight / 2 - pixels.y, 0});
}

// The item stays a room object while it flies, drawn over the rooms on the
// "UI" layer: under the canvas it would be placed in screen pixels.
void Pickup_Flight::Fly(void (Pickup_Flight::*arrival)()) {
  plat::GameObject* self = gameObject();
  auto& tweens = plat::Runtime::Current().tweens();
  tweens.KillTarget(self);  // a drop still bouncing to the floor
  flying_ = true;
  plat::GameObject* icon = Icon();
  self->sortingLayer = "UI";
  // Without an icon the item flies to where it already is, so the arrival, and with it the credit,
  // still comes.
  plat::Vec3 to = icon ? HUD_Point(icon) : self->WorldPosition();
  tweens.Move(self, to, kFlightSeconds)->SetEase(plat::Ease::Linear).OnComplete(Guard([this, arrival] {
    (this->*arrival)();
  }));
}

void Pickup_Flight::Land() {
  plat::GameObject* self = gameObject();
  if (plat::GameObject* panel = Panel()) self->SetParent(panel, true);
  self->sortingLayer = "Room_Main";
  flying_ = false;
  // With flying_ cleared, being inactive is what keeps the item from being collected until it is
  // shown again.
  self->SetActive(false);
}

void Pickup_Flight::Finish_Working_Tutorial(void (*collect_other)()) {
  auto* tutorial = Json_Tutorial::instance;
  if (!tutorial || Json_Tutorial::IsDone(tutorial->Tutorial_Working)) return;
  collect_other();
  if (auto* manager = TutorialManager::instance) {
    if (manager->Tutorial_Alpha) manager->Tutorial_Alpha->SetActive(false);
    manager->Show_Tutorial(kTutorialRecollect);
  }
  tutorial->Complete_Tutorial_Working();
}
