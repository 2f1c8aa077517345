#pragma once
// Opens the developer menu, for installations whose developer setting is on.
#include "platform/singleton.h"

class CheatManager : public plat::SceneSingleton<CheatManager> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Cheat";
  static constexpr const char* kOpenEvent = "player_chest_opened";

  static inline CheatManager*& instnace = SceneSingleton<CheatManager>::instance;

  void Open_Cheat();
};
