#pragma once
// The tutorial's dialogue: pages through one group's lines (portrait, speaker,
// message) and, past the last page or on Skip, runs the group's end action.
// Its skip-all hands a new player what the first-run tutorial would have built
// and ends it.
#include <string>
#include <vector>

#include "platform/singleton.h"
#include "playerdata/Json_Tutorial.h"

class UI_Tutorial : public plat::SceneSingleton<UI_Tutorial> {
 public:
  static constexpr int kSoundTouch = 0;
  static constexpr int kFirstReport = 0;
  static constexpr int kFirstChuru = 1;
  // Only a newcomer's very first lines offer the skip-all.
  static constexpr int kSkipAllGroup = 100;

  plat::GameObject* Tutorial_Canvas = nullptr;
  List<Data_Tutorial>* Cur_Tutorial = nullptr;  // the table's own list
  plat::GameObject* Tutorial_NPC = nullptr;
  plat::GameObject* Tutorial_Name = nullptr;
  plat::GameObject* Tutorial_Message = nullptr;
  int tutorial_num = 0;
  std::vector<std::string> tutorial_sprites;
  plat::GameObject* Btn_Allskip = nullptr;

  void Tutorial_Show(int id);
  void Next_Tutorial();
  void Tutorial_Skip();
  void Tutorial_AllSkip();
  void Temp_Trans(int language);

  // The group shown, 0 for none.
  int Group() const;

 private:
  void Show_Page();
  void End_Group(bool pagedThrough);
  void Complete_First_Run();
  void Grant_First_Table();
  void Grant_First_Staff();
  void Grant_First_Skill();
  void Grant_First_Cushion();
  void Pay_First_Massage();
};
