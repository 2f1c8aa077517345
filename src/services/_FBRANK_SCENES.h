#pragma once
// The ranking prototype's title, loading and tap-counter scenes and its menu.
// Its scores go to a statistic of its own (a setting): a plain tap counter
// never reaches the game's real board.
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/coroutine.h"
#include "platform/runtime.h"
#include "platform/singleton.h"

class _FBRANK_TITLESCENE : public plat::SceneSingleton<_FBRANK_TITLESCENE> {
 public:
  static constexpr const char* kScene = "Title_FBRANK";
  static constexpr const char* kLoadingScene = "Loading_FBRANK";
  static constexpr const char* kGuestLoginPopup = "UI-TitlePopup_GuestLogin";
  plat::GameObject* Fade = nullptr;

  void Start() override;
  void Init_Title();
  void Skip_Title();
  void LoginToGuest();

 private:
  plat::Co Show_Title();
  plat::Co Skip();
};

class _FBRANK_LOADINGSCENE : public plat::SceneSingleton<_FBRANK_LOADINGSCENE> {
 public:
  static constexpr const char* kMainKey = "Main_FBRANK";
  plat::GameObject* loading_char = nullptr;
  std::vector<std::string> loading_anim;
  int index = 0;
  std::shared_ptr<plat::AsyncOperation> async;
  plat::GameObject* progressbar = nullptr;

  void Start() override;

 protected:
  void OnSingletonAwake() override;

 private:
  plat::Co SceneLoad();
};

class _FBRANK_MAIN : public plat::SceneSingleton<_FBRANK_MAIN> {
 public:
  static constexpr const char* kMenuPopup = "UI-Popup_Menu-FBRANK";
  plat::GameObject* fade = nullptr;
  int Value_Honor = 0;
  plat::GameObject* Text_Honor = nullptr;

  void Start() override;
  void Up_Value_Honor();
  void UI_Menu_Open();

 protected:
  void OnSingletonAwake() override;

 private:
  void Show_Honor();
};

class _FBRANK_MENU : public plat::Behaviour {
 public:
  static constexpr const char* kStatisticSetting = "ranking_prototype_statistic";
  static constexpr const char* kRankPopup = "UI-Popup_Rank";
  static constexpr const char* kFBLoginPopup = "UI-Popup_FB_Login";

  // The prototype's statistic; empty when the setting is missing or names the game's own board.
  static std::string Statistic();
  void UI_Rank();
  void Show_FB_Login();

 private:
  void OnStatisticsUpdated();
  void FailureCallback(const plat::BackendError& error);
  plat::Co Show_Ranking();
};
