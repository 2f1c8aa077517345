#pragma once
// The main menu: five entries (dictionary, quests, ranking, options,
// attendance), each opening its popup and closing the menu; notice points on
// the entries that wait for the player; the honor sent to the leaderboard
// before the ranking opens.
#include "platform/backend.h"
#include "platform/coroutine.h"
#include "platform/object.h"

class UI_Popup_Menu : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_Menu";
  static constexpr const char* kStatistic = "Ranking Honor";
  static constexpr double kRankingDelaySeconds = 0.5;

  plat::GameObject* Dictionary_Point = nullptr;
  plat::GameObject* Achievement_Quest_Point = nullptr;
  plat::GameObject* Daily_Quest_Point = nullptr;

  void Awake() override;
  void FixedUpdate() override;
  // Hiding the popup ends its copy.
  void OnDestroy() override { Popup_Hide(); }

  void UI_Popup_Dictionary();
  void UI_Popup_Quest();
  void UI_Rank();
  void UI_Option();
  void UI_Popup_Attend();
  void Popup_Hide();

  void SubmitScore(int playerScore);
  void Show_FB_Login();

 private:
  void OnStatisticsUpdated();
  void FailureCallback(const plat::BackendError& error);
  plat::Co Show_Ranking();
  // Shows the entry's popup; false when it does not exist, and the menu stays.
  static bool Open(const char* popup);
  static void Close_Menu();
};
