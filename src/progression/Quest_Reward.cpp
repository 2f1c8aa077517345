/*
 * Books a reward in the resource bar and then shows it arriving. Grant credits first, then borrows
 * a token of the kind from the pool and sends it to the kind's icon; Get_Complete shows the
 * landing when the flight ends. Without a token the landing is shown at once, so the credit never
 * depends on the animation.
 */
#include "progression/Quest_Reward.h"

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "core/Pooling_UI_Item.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "core/UI_GetItemText.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "shop/Pickup_Flight.h"

namespace {

// Member pointers rather than objects, because the managers are scene instances that are looked up
// at each use.
struct Token_Look {
  plat::GameObject* ItemManager::*icon;
  float pulse;
  plat::GameObject* (Pooling_Item::*pooled)();
  bool closesAttendance;
};

// Indexed by the enum's value, so the rows must keep the order of Kind: Apple, Churu, Honor, Wool.
const Token_Look& Look(Quest_Reward::Kind kind) {
  static const Token_Look looks[] = {
      {&ItemManager::UI_Apple_Icon, 0.8f, &Pooling_Item::GetPooled_Item_Quest_Apple, true},
      {&ItemManager::UI_Churu_Icon, 1.0f, &Pooling_Item::GetPooled_Item_Quest_Churu, true},
      {&ItemManager::UI_Honor_Icon, 0.8f, &Pooling_Item::GetPooled_Item_Quest_Honor, false},
      {&ItemManager::UI_Wool_Icon, 0.8f, &Pooling_Item::GetPooled_Item_Quest_Wool, false},
  };
  return looks[int(kind)];
}

plat::GameObject* Icon(Quest_Reward::Kind kind) {
  return ItemManager::instance ? ItemManager::instance->*Look(kind).icon : nullptr;
}

void Credit(Quest_Reward::Kind kind, int value) {
  auto* resources = ResourcesManager::instance;
  if (!resources) {
    plat::Log::Error("No resource bar to credit a reward of " + std::to_string(value) + " to");
    return;
  }
  // Rewards of quests never count toward the apple and honor quests.
  switch (kind) {
    case Quest_Reward::Kind::Apple: resources->Update_Apple("+", value, 0); break;
    case Quest_Reward::Kind::Churu: resources->Update_Churu("+", value, 0); break;
    case Quest_Reward::Kind::Honor: resources->Update_Honor("+", value, 0); break;
    case Quest_Reward::Kind::Wool: resources->Update_Wool("+", value); break;
  }
}

}  // namespace

plat::Vec3 Quest_Reward::Screen_Point(const plat::GameObject* obj) {
  if (!obj) return {};
  // Pixels from the screen's centre: every ancestor's place and scale but the canvas's own.
  plat::Vec3 pixels = obj->position;
  // The top two levels of the hierarchy are left out. Scale applies before the offset: a button at
  // x 10 under a parent at 100 with scale 2 comes out at 120.
  for (const plat::GameObject* a = obj->parent(); a && a->parent() && a->parent()->parent(); a = a->parent())
    pixels = plat::Vec3{pixels.x * a->scale.x, pixels.y * a->scale.y, 0} + a->position;
  plat::CameraView view = plat::Camera::MainView();
  // Canvas y grows upwards and screen y downwards, hence the minus; an offset of zero is the
  // middle of the screen.
  return view.ScreenToWorldPoint({plat::kScreenWidth / 2 + pixels.x, plat::kScreenHeight / 2 - pixels.y, 0});
}

void Quest_Reward::Grant_From(Kind kind, int value, const plat::GameObject* from) {
  Grant(kind, value, Screen_Point(from));
}

void Quest_Reward::Grant(Kind kind, int value, plat::Vec3 from) {
  Credit(kind, value);
  plat::GameObject* token = Pooling_Item::instance ? (Pooling_Item::instance->*Look(kind).pooled)() : nullptr;
  Quest_Reward* reward = token ? token->GetComponent<Quest_Reward>() : nullptr;
  if (!reward) {
    Show_Landing(kind, value);
    return;
  }
  token->SetActive(true);
  // Set before the flight starts, since Get_Complete reads it to show the amount.
  reward->quest_value = value;
  reward->Get_Quest_Reward(from.x, from.y);
}

void Quest_Reward::Get_Quest_Reward(float x, float y) {
  plat::GameObject* self = gameObject();
  auto& tweens = plat::Runtime::Current().tweens();
  // Tokens are reused, so a tween left on this one is stopped before it can pull against the new
  // flight.
  tweens.KillTarget(self);
  self->SetWorldPosition({x, y, 0});
  self->sortingLayer = "Tutorial";  // over the popups
  plat::GameObject* icon = Icon(kind());
  // With no icon the token flies to where it already stands, so the landing still comes after the
  // flight time.
  plat::Vec3 to = icon ? Pickup_Flight::HUD_Point(icon) : self->WorldPosition();
  tweens.Move(self, to, kFlightSeconds)->SetEase(plat::Ease::Linear).OnComplete(Guard([this] { Get_Complete(); }));
}

void Quest_Reward::Get_Complete() {
  Show_Landing(kind(), quest_value);
  gameObject()->SetActive(false);
}

// Static, so that Grant can show a landing without a token.
void Quest_Reward::Show_Landing(Kind kind, int value) {
  SoundManager::Play(SoundManager::Get_Apple);
  plat::GameObject* icon = Icon(kind);
  if (icon && GameManager::instance) GameManager::instance->Punch_Scale_Size(icon, Look(kind).pulse);
  if (Pooling_UI_Item::instance && icon) {
    plat::GameObject* obj = Pooling_UI_Item::instance->GetPooled_UI_Item_Text();
    if (auto* text = obj ? obj->GetComponent<UI_GetItemText>() : nullptr) {
      obj->SetWorldPosition(Pickup_Flight::HUD_Point(icon));
      text->GetText(value);
      obj->SetActive(true);
    }
  }
  // In the table above only apples and churu go on to close the popup.
  if (!Look(kind).closesAttendance) return;
  plat::Runtime::Current().popups().Hide("UI-Popup_Attendance");
}
