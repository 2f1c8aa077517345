#pragma once
// The daily page's rows: one per drawn quest, and the standing all-dailies
// row that counts the day's claimed quests.
#include <string>
#include <vector>

#include "platform/object.h"

class UI_Daily_Quest : public plat::Behaviour {
 public:
  int Daily_num = 0;  // list position in the daily table
  plat::GameObject* Daily_Icon = nullptr;
  plat::GameObject* Daily_Content = nullptr;
  plat::GameObject* Daily_Progress = nullptr;
  plat::GameObject* Daily_Progress_Text = nullptr;
  plat::GameObject* Reward_Icon = nullptr;
  int Reward_Value = 0;
  plat::GameObject* Reward_Value_Text = nullptr;
  plat::GameObject* Reward_Text = nullptr;
  std::vector<std::string> Reward_Btn_Sprite;  // 0 in progress, 1 claimable or claimed
  plat::GameObject* Reward_Complete = nullptr;
  plat::GameObject* Quest_Complete = nullptr;

  void Init_Data();
  void Daily_Complete();
};

class UI_Daily_Quest_Complete : public plat::Behaviour {
 public:
  plat::GameObject* Daily_Content = nullptr;
  plat::GameObject* Daily_Progress = nullptr;
  plat::GameObject* Daily_Progress_Text = nullptr;
  plat::GameObject* Reward_Complete = nullptr;
  plat::GameObject* Reward_Text = nullptr;
  std::vector<std::string> Reward_Btn_Sprite;
  plat::GameObject* Quest_Complete = nullptr;

  void Init_Data();
  void Daily_Complete();
};
