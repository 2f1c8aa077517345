#pragma once
// The quest popup: a daily page (the day's drawn quests under the standing
// all-dailies row) and an achievement page, one row per quest, claimable
// first, then in progress, then claimed, in the order they stand when the page
// is first chosen; a page's rows are made when it is first shown. A live
// instance means the popup is open.
#include <functional>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/singleton.h"

class UI_Daily_Quest;
class UI_Daily_Quest_Complete;
class UI_Achievement_Quest;

class UI_Quest : public plat::SceneSingleton<UI_Quest> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Quest";
  static constexpr double kBannerDelaySeconds = 0.5;
  static constexpr int kDailyTab = 0;
  static constexpr int kAchievementTab = 1;

  plat::GameObject* Btn_Achievement = nullptr;
  std::vector<std::string> Sprite_Menu_Achievement;  // 0 selected, 1 not
  plat::GameObject* Quest_Achievement = nullptr;
  plat::GameObject* Quest_Achievement_Point = nullptr;
  plat::GameObject* Btn_Daily = nullptr;
  std::vector<std::string> Sprite_Menu_Daily;
  plat::GameObject* Quest_Daily = nullptr;
  plat::GameObject* Quest_Daily_Point = nullptr;
  std::vector<std::string> Reward_Icons;       // by reward kind: 0 honor, 1 apples, 2 wool
  std::vector<std::string> Daily_Icons;        // by daily quest type
  std::vector<std::string> Achievement_Icons;  // by achievement type

  // The row templates: each makes one row under the page's panel.
  std::function<UI_Daily_Quest*(plat::GameObject& panel)> Daily_Quest_Row;
  plat::GameObject* panel_Daily = nullptr;
  std::vector<UI_Daily_Quest*> List_Daily;
  UI_Daily_Quest_Complete* Daily_Complete = nullptr;
  std::function<UI_Achievement_Quest*(plat::GameObject& panel)> Achievement_Quest_Row;
  plat::GameObject* panel_Achievemnt = nullptr;
  std::vector<UI_Achievement_Quest*> List_Achievemnt;  // the rows made so far, in the page's order
  bool loadBanner = false;

  // The pages show a few rows at a time, turned by the popup's arrows.
  int Rows_Per_Page_Daily = 5;
  int Rows_Per_Page_Achievement = 6;
  std::function<plat::Vec3(int slot)> Row_Place;  // where the n-th shown row of a page stands

  void Start() override;
  void FixedUpdate() override;

  void SelectMenu(int tab);
  void Turn_Page(int step);
  int Page() const { return page_; }
  int Page_Count() const;
  void Show_Banner();
  void Hide_Banner();
  void HidePopup();

 protected:
  void OnSingletonDestroy() override;

 private:
  void Make_Daily_Rows();
  void List_Achievements();
  // Rows for the first `count` quests of the achievement page's order, those not made yet.
  void Make_Achievement_Rows(size_t count);
  void Show_Page();
  plat::Co Banner_After_Opening();

  int tab_ = kDailyTab;
  int page_ = 0;
  bool achievementsListed_ = false;
  std::vector<int> achievementOrder_;  // the achievement page's quests, by place in its table
  size_t achievementsMade_ = 0;        // how many of them have had their row made
};
