/*
 * Answers what taps on room objects ask, such as whether a popup is up or which object is
 * selected, and makes dropped items hop to the floor. The selection itself lives in the game
 * manager's Select_Guest.
 */
#include "shop/Room_Taps.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "guests/SpecialGuestManager.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "playerdata/Json_UserData.h"
#include "platform/runtime.h"

namespace room {

void Sound(int id) { SoundManager::Play(id); }

bool Popup_Visible() { return plat::Runtime::Current().popups().IsAnyVisible(); }

bool Story_Shown() {
  return SpecialGuestManager::instance && Shown(SpecialGuestManager::instance->SpecialStory_Canvas);
}

bool Is_Selected(const plat::GameObject* obj) {
  return obj && GameManager::instance && GameManager::instance->Select_Guest == obj;
}

void Press_Select(plat::GameObject* obj) {
  auto* gm = GameManager::instance;
  if (gm && obj && gm->Select_Guest != obj && !Popup_Visible()) gm->Select_Scale(obj);
}

void Unselect_If_Selected(plat::GameObject* obj) {
  // Is_Selected is true only when a game manager exists, so the instance needs no check of its own
  // here.
  if (Is_Selected(obj)) GameManager::instance->UnSelect_Scale(obj);
}

Data_User* User() {
  auto* users = Json_UserData::instance;
  // The pointer is borrowed: the user table keeps ownership, so fetch it again instead of storing
  // it.
  return users && users->UserData ? users->UserData.get() : nullptr;
}

void Save_User() {
  if (Json_UserData::instance) Json_UserData::instance->Save_Json_UserData();
}

void Hop_Down(plat::GameObject* item, plat::Vec3 from, float spread, float depth) {
  const plat::Vec3 first{plat::Random::Range(from.x - spread, from.x + spread), from.y - depth, 0};
  // The second hop continues the first one's direction: from x 2.0, a landing at 2.3 settles at
  // 2.4 and one at 1.8 settles at 1.7.
  const plat::Vec3 second{first.x >= from.x ? first.x + 0.1f : first.x - 0.1f, first.y - 0.1f, 0};
  auto& tweens = plat::Runtime::Current().tweens();
  auto hop = tweens.Jump(item, first, 0.6f, 1, 0.6);
  hop->SetEase(plat::Ease::Linear);
  auto settle = tweens.Jump(item, second, 0.2f, 1, 0.3);
  settle->SetEase(plat::Ease::Linear);
  tweens.NewSequence()->Append(hop).Append(settle);
}

}  // namespace room
