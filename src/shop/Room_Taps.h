#pragma once
// Small things every room object's taps and drawing ask of the scene.
#include "core/GameManager.h"
#include "platform/object.h"

class Data_User;

namespace room {

// Asked on many objects' every step: kept inline.
inline void Show(plat::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
inline bool Shown(const plat::GameObject* obj) { return obj && obj->activeSelf(); }
void Sound(int id);
bool Popup_Visible();
// The special guests' story canvas is up: taps on room objects wait.
bool Story_Shown();
// Asked by several managers on every step: kept inline.
inline bool Game_Initialized() { return GameManager::instance && GameManager::instance->isGameInitialize; }
// The object pressed last, as the game manager keeps it.
bool Is_Selected(const plat::GameObject* obj);
// A press selects the object unless it is selected already or a popup is up.
void Press_Select(plat::GameObject* obj);
// Unselects the object only if it is the selected one, so that leaving one
// object never drops another's selection.
void Unselect_If_Selected(plat::GameObject* obj);
// The label of the object, made on first use.
inline plat::UiLabel& Label(plat::GameObject& obj) {
  if (!obj.label) obj.label.emplace();
  return *obj.label;
}
// The player's user record (null before the tables are read), and its save.
Data_User* User();
void Save_User();
// A dropped item hops out of `from` and settles: to a point up to `spread` to
// either side and `depth` lower, then a little further out and down.
void Hop_Down(plat::GameObject* item, plat::Vec3 from, float spread, float depth);

}  // namespace room
