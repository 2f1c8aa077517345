#pragma once
// The guide chain after the tutorial: the current guide quest is the first
// one not yet cleared; its indicator on the main screen shows whether it is done.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/singleton.h"

struct Data_GuideQuest;

class GuideQuestManager : public plat::SceneSingleton<GuideQuestManager> {
 public:
  static constexpr const char* kPopup = "UI-Popup_GuideQuest";
  static constexpr int kFirstGuide = 100;
  static constexpr int kPromoteGuide = 104;
  static constexpr int kPromoteRow = 4;

  // What a guide quest's own condition says now, from the live records.
  struct Progress {
    bool known = false;  // an index of the chain
    bool done = false;
    int now = 0;  // what its progress text counts
  };
  // Where a guide quest sends the player when it is not done yet.
  enum class Target { None, Skill, Facility, Hire };
  struct Step {
    int index;
    const char* analyticsEvent;  // sent when its reward is claimed
    Target target;
    int targetId;  // the skill's list position or the facility item's id
    Progress (*progress)(int clearValue);
  };
  // The chain's fixed steps; null for an index outside it.
  static const Step* Step_Of(int index);

  static Progress Progress_Of(const Data_GuideQuest& row);
  // The first row not yet cleared; null when the chain is over.
  static std::shared_ptr<Data_GuideQuest> Current();
  // Pays the current quest when it is done: its reward from `from`, cleared and saved. False otherwise.
  static bool Claim_Current(const plat::GameObject* from);

  bool isTest = false;
  plat::GameObject* Test_Guide = nullptr;
  plat::GameObject* UI_Guide = nullptr;
  std::vector<std::string> UI_Guide_Icons;  // 0 not done, 1 done
  std::shared_ptr<Data_GuideQuest> cur_Guide;

  void Start() override;
  void FixedUpdate() override;

  void Check_RemainGuide();
  void Open_GuideQuest();
  void Check_Complete();
  // A promote tap counts toward the promotion quest while it is the one shown.
  void Count_Promote();

 private:
  // Out of the step's way: the icon changes only when the quest is done or another comes.
  [[gnu::noinline]] void Show_Icon(const std::string& sprite);
};
