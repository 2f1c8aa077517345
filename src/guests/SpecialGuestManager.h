#pragma once
// The special guests' shared services: their story canvas and the record of
// a first meeting in the dictionary.
#include "platform/singleton.h"

class SpecialGuestManager : public plat::SceneSingleton<SpecialGuestManager> {
 public:
  static constexpr const char* kDictionaryPopup = "UI-Popup_Dictionary_Info_Special";

  plat::GameObject* SpecialStory_Canvas = nullptr;

  // Opens the story canvas on story `id` (the first line's index of a story).
  void Show_SpecialStory(int id);
  // The first meeting of the special guest drawn as `special_num`: marked met,
  // shown on its dictionary card, and the menu's dictionary notice set.
  void GetDictionary_SpecialGuest(int special_num);
};
