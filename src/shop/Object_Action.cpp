/*
 * Plays a decor object's "Action" animation on a tap while no popup shows. With sound, the tap is
 * split: the press selects the object, a pointer that leaves it unselects it, and the release
 * plays only if it is still selected.
 */
#include "shop/Object_Action.h"

#include "core/GameManager.h"
#include "shop/Room_Taps.h"

void Object_Action::Awake() {
  gameObject()->onRelease = Guard([this] {
    plat::GameObject* self = gameObject();
    if (!room::Popup_Visible() && !self->animController.empty()) self->SetTrigger("Action");
  });
}

void Object_ActionWithSound::Awake() {
  plat::GameObject* self = gameObject();
  self->onPress = Guard([this] { Press(); });
  self->onRelease = Guard([this] { Release(); });
  self->onPointerExit = Guard([this] {
    if (room::Is_Selected(gameObject())) GameManager::instance->UnSelect_DontScale(gameObject());
  });
}

void Object_ActionWithSound::Start() { isAnim = false; }

void Object_ActionWithSound::Anim_Complete() { isAnim = false; }

void Object_ActionWithSound::Press() {
  auto* gm = GameManager::instance;
  if (gm && gm->Select_Guest != gameObject() && !room::Popup_Visible()) gm->Select_DontScale(gameObject());
}

void Object_ActionWithSound::Release() {
  auto* gm = GameManager::instance;
  plat::GameObject* self = gameObject();
  if (!gm || room::Popup_Visible() || !room::Is_Selected(self)) return;
  // A story, a tutorial or a running animation blocks the animation, but the selection is still
  // dropped below. isAnim stays set until Anim_Complete, so the animation has to report its end.
  if (!gm->isStory && !gm->isTutorial && !self->animController.empty() && !isAnim) {
    isAnim = true;
    self->SetTrigger("Action");
    room::Sound(sfx_id);
  }
  gm->UnSelect_Scale(self);
}
