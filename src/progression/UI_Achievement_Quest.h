#pragma once
// The achievement page's rows, and the offer to double an achievement's
// reward for a video.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/singleton.h"

class UI_Achievement_Quest : public plat::Behaviour {
 public:
  int Achievement_num = 0;  // list position in the achievement table
  plat::GameObject* Achievement_Icon = nullptr;
  plat::GameObject* Achievement_Content = nullptr;
  plat::GameObject* Achievement_Progress = nullptr;
  plat::GameObject* Achievement_Progress_Text = nullptr;
  plat::GameObject* Reward_Icon = nullptr;
  int Reward_Value = 0;  // the single, undoubled reward
  plat::GameObject* Reward_Value_Text = nullptr;
  plat::GameObject* Reward_Text = nullptr;
  plat::GameObject* Reward_Complete = nullptr;
  std::vector<std::string> Reward_Btn_Sprite;
  plat::GameObject* Quest_Complete = nullptr;

  void Init_Data();
  // The claim button: at once, or through the doubling offer when the row has one.
  void Check_Ad_Complete();
  void Achievement_Complete(int multiplier);

  // 950, 2K for 1,500, 25M for 25,000,000.
  static std::string ConvertValue(int value);
};

class UI_Popup_AchievementBonus : public plat::SceneSingleton<UI_Popup_AchievementBonus> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_AchievementBonus";

  UI_Achievement_Quest* achieve = nullptr;  // the row that asked
  int achieve_num = -1;                     // its achievement, which a late video still pays

  void Open(UI_Achievement_Quest* row);
  void Cancle();
  void Show_Ad();
  void Ad_Complete();

 private:
  // Pays the asked achievement and refreshes its row when the row is still shown.
  static void Claim(int achievement, int multiplier);
  // The completed video's grant: twice the reward, whether or not this popup is still open.
  static void Pay_Double(int achievement);
};
