/*
 * Moves a reward item in two tweens, a hop and then a straight flight, and pays the reward when
 * the flight lands. Both steps first kill the tweens on the object, so a flight started early
 * replaces an unfinished hop.
 */
#include "core/Reward_Flight_Item.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"

void Reward_Flight_Item::Hop_From(plat::Vec3 from, float itemScale, float spread) {
  plat::GameObject* obj = gameObject();
  auto& tweens = plat::Runtime::Current().tweens();
  tweens.KillTarget(obj);
  obj->SetWorldPosition(from);
  obj->scale = {itemScale, itemScale, itemScale};
  obj->sortingLayer = "UI";
  plat::Vec3 to = from + plat::Vec3{plat::Random::Range(-spread, spread), plat::Random::Range(-spread, spread), 0};
  tweens.Jump(obj, to, kHopHeight, 1, kHopSeconds);
}

void Reward_Flight_Item::Fly_To(plat::GameObject* icon, float punch) {
  plat::GameObject* obj = gameObject();
  auto& tweens = plat::Runtime::Current().tweens();
  tweens.KillTarget(obj);
  // Without an icon the item flies to where it already is, so the completion still runs after
  // kFlightSeconds and the credit is still paid.
  plat::Vec3 target = icon ? icon->WorldPosition() : obj->WorldPosition();
  tweens.Move(obj, target, kFlightSeconds)->SetEase(plat::Ease::Linear).OnComplete(Guard([this, icon, punch] {
    if (onArrival) {
      SoundManager::Play(SoundManager::Get_Apple);
      if (GameManager::instance && icon) GameManager::instance->Punch_Scale_Size(icon, punch);
      // Moved out and cleared before the call, so the credit runs once and a callback that sets a
      // new onArrival does not have it wiped afterwards.
      auto credit = std::move(onArrival);
      onArrival = nullptr;
      credit();
    }
    gameObject()->sortingLayer = "Room_Main";
    gameObject()->SetActive(false);
  }));
}
