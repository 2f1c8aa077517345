#pragma once
// The special guests' shared services: their story canvas, the record of a
// first meeting in the dictionary, and the two timed effects that rewarded
// videos buy: the human bird's promotion and the polar bear's guard.
#include <vector>

#include "platform/singleton.h"

class SpecialGuestManager : public plat::SceneSingleton<SpecialGuestManager> {
 public:
  static constexpr const char* kDictionaryPopup = "UI-Popup_Dictionary_Info_Special";
  static constexpr float kPromoteSeconds = 60;
  static constexpr float kPromoteInviteSeconds = 2;
  static constexpr float kGuardSeconds = 300;
  static constexpr int kReportHumanbirdAd = 51;
  static constexpr int kReportSpecialPromote = 52;
  static constexpr int kReportEaterPolibear = 56;
  static constexpr int kReportGuardUnlock = 7;   // the guard's report waits for this one
  static constexpr int kReportCounterFull = 99;  // report 51's counter here: no more chance of 52

  plat::GameObject* SpecialStory_Canvas = nullptr;
  bool isSpecial_Promote = false;
  plat::GameObject* Humanbird_Partner = nullptr;
  float promoteTime = 0;  // since the promotion started
  float inviteTime = 0;   // since its last extra invitation
  bool isSpecial_Polibear = false;
  float polibearTime = 0;                           // guard time left
  std::vector<plat::Vec3> Polibear_RandomPosition;  // where the guarding bear patrols

  // Opens the story canvas on story `id` (the first line's index of a story).
  void Show_SpecialStory(int id);
  // The first meeting of the special guest drawn as `special_num`: marked met,
  // shown on its dictionary card, and the menu's dictionary notice set.
  void GetDictionary_SpecialGuest(int special_num);

  void Special_Promote();
  void Special_Promote_Complete();
  void Special_Polibear();
  void Special_Polibear_Complete();
  void GetRand_Report_SpecialPromote();
  void GetRand_Report_EaterPolibear();

  void FixedUpdate() override;
};
