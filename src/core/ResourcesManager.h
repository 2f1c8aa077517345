#pragma once
// The player's four resources while the main scene runs. Every change goes
// through an update here, which copies the amount into the user record,
// saves it (unless told not to), counts quests when asked and redraws the HUD.
#include <functional>
#include <optional>
#include <string>

#include "platform/coroutine.h"
#include "platform/masked.h"
#include "platform/singleton.h"

class ResourcesManager : public plat::SceneSingleton<ResourcesManager> {
 public:
  static constexpr int kReportAppleMillionaire = 39;
  static constexpr int kReportAppleThreshold = 2000000;
  static constexpr int kAchievementApples = 1;
  static constexpr int kAchievementHonor = 5;
  static constexpr int kDailyApples = 2;

  MaskedInt Value_Apple;
  plat::GameObject* Text_Apple = nullptr;
  MaskedInt CounterReward_Value_Apple, CounterReward_Apple, MinigameReward_Apple;
  MaskedDouble Value_Honor;
  plat::GameObject* Text_Honor = nullptr;
  MaskedInt Value_Churu;
  plat::GameObject* Text_Churu = nullptr;
  plat::GameObject* UI_Wool = nullptr;
  MaskedInt Value_Wool;
  plat::GameObject* Text_Wool = nullptr;
  plat::GameObject* Store_Notice = nullptr;
  MaskedInt Train_Reward_Value, Train_Reward_Type, Train_Reward_Count;

  // Each update is false, and changes nothing, when it would take more than is
  // held; a credit past the largest amount stops at that amount.
  bool Update_Apple(const std::string& type, int value, int quest);
  bool Update_Apple_DontSave(const std::string& type, int value, int quest);
  bool Update_Honor(const std::string& type, double value, int quest);
  bool Update_Churu(const std::string& type, int value, int quest);
  bool Update_Churu_DontSave(const std::string& type, int value, int quest);
  bool Update_Wool(const std::string& type, int value);
  bool Update_Wool_DontSave(const std::string& type, int value);

  // Reward showers (ResourcesManager_Rewards.cpp): a throw of flying items, the
  // first of which credits the whole reward; a reward whose first item the
  // pool could not give is credited when the shower's flight starts.
  static constexpr double kThrowSeconds = 0.05;
  static constexpr double kBeforeFlightSeconds = 0.5;
  void Get_CounterReward();
  void Get_MinigameReward();
  void Get_TrainAdventure_Reward(int reward, int value);
  void Get_CounterReward_Apple_Complete();
  void Get_MinigameReward_Apple_Complete();
  void Get_TrainAdventure_Reward_Complete();

  void Load_Data();
  void Popup_Open_Store();
  void SortLayer_Resources(int layer);

  void FixedUpdate() override;

  // The honor label: one decimal at most, none when it is zero, empty below 0.05.
  static std::string Honor_Text(double honor);
  // What the HUD writes for a balance: written out below a million, shortened
  // above as idle games do (4.9M, 12.3B), cut rather than rounded so it never
  // shows more than is held.
  static constexpr double kShortenFrom = 1e6;
  static std::string Count_Text(double amount);
  static std::string Shown_Honor(double honor);

 private:
  enum class Kind { Apple, Churu, Wool };
  bool Update_Count(Kind kind, const std::string& type, int value, int quest, bool save);
  MaskedInt& Held(Kind kind);
  plat::GameObject* Label(Kind kind) const;
  void Count_Quests(Kind kind, int value);
  void Count_Honor_Quest(double value);
  void Copy_To_Record(Kind kind);
  void Copy_Honor_To_Record();
  void Save_Record();
  void Load_From_Record();
  void Check_Honor_Unlocks();
  static void Show(plat::GameObject* label, const std::string& text);
  enum class Shower { Counter, Minigame, Train };
  plat::Co Reward_Shower(Shower kind, const MaskedInt* count, std::function<void()> credit);
};
