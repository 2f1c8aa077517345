#pragma once
// The guide popup: the current guide quest, its progress and reward, and one
// button that claims the reward when the quest is done or else goes where it is done.
#include <memory>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/singleton.h"
#include "playerdata/Json_GuideQuest.h"

class UI_Popup_GuideQuest : public plat::SceneSingleton<UI_Popup_GuideQuest> {
 public:
  static constexpr double kRefreshAfterRewardSeconds = 0.5;

  std::shared_ptr<Data_GuideQuest> cur_Guide;  // an empty record (index 0) when none is left
  plat::GameObject* GuideQest_Title = nullptr;
  plat::GameObject* GuideQest_Content = nullptr;
  plat::GameObject* GuideQuest_RewardIcon = nullptr;
  std::vector<std::string> GuideQuest_RewardIcons;  // by reward kind: 0 apples, 1 churu, 2 wool
  plat::GameObject* GuideQest_RewardValue = nullptr;
  plat::GameObject* GuideQuest_Progress = nullptr;
  plat::GameObject* GuideQuest_Promote_Icon = nullptr;
  plat::GameObject* GuideQuest_Btn = nullptr;
  std::vector<std::string> GuideQuest_Btn_Sprites;  // 0 waiting, 1 go to, 2 claim
  plat::GameObject* GuideQuest_Btn_Progress = nullptr;
  bool isComplete = false;

  void Start() override { Refresh_GuideQuest(); }

  void Refresh_GuideQuest();
  void Check_Complete();
  void GetCurrent_GuideQuest();
  void Show_GuideQuest_Content();
  void Check_Progress();
  void Guide_MoveSkill_Massage(int skill);
  void Guide_MoveFacility_Massage(int item);

 private:
  plat::Co GetReward_GuideQuest();
};
