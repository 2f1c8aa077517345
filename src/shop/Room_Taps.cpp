#include "shop/Room_Taps.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "guests/SpecialGuestManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"

namespace room {

void Show(plat::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

bool Shown(const plat::GameObject* obj) { return obj && obj->activeSelf(); }

void Sound(int id) {
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(id);
}

bool Popup_Visible() { return plat::Runtime::Current().popups().IsAnyVisible(); }

bool Story_Shown() {
  return SpecialGuestManager::instance && Shown(SpecialGuestManager::instance->SpecialStory_Canvas);
}

bool Game_Initialized() { return GameManager::instance && GameManager::instance->isGameInitialize; }

bool Is_Selected(const plat::GameObject* obj) {
  return obj && GameManager::instance && GameManager::instance->Select_Guest == obj;
}

void Press_Select(plat::GameObject* obj) {
  auto* gm = GameManager::instance;
  if (gm && obj && gm->Select_Guest != obj && !Popup_Visible()) gm->Select_Scale(obj);
}

void Unselect_If_Selected(plat::GameObject* obj) {
  if (Is_Selected(obj)) GameManager::instance->UnSelect_Scale(obj);
}

plat::UiLabel& Label(plat::GameObject& obj) {
  if (!obj.label) obj.label.emplace();
  return *obj.label;
}

}  // namespace room
