#pragma once
#include "guests/Guest_Special_Visit.h"
#include "guests/Special_TapBar.h"
#include "platform/tween.h"

class Data_MassageTable;

// The hot dog roams the massage room and bumps the table of a guest who lies
// ready but is not yet served; three bumps and that guest gives up. Twenty
// hits drive it out.
class Guest_Special_Hotdog : public Guest_Special_Visit<Guest_Special_Hotdog> {
 public:
  static constexpr int kDictionaryNumber = 9;
  static constexpr int kReportRunaway = 54;
  static constexpr int kReportRunawayByPolibear = 55;
  static constexpr float kSearchSeconds = 10;
  static constexpr int kBumpsToCancel = 3;
  static constexpr double kBumpSeconds = 0.5;  // out, and as long back
  static constexpr int kSoundBump = 15;
  static constexpr Special_TapBar::EffectBox kEffectBox{0.2f, 0.4f, 0.5f, 0.9f};

  plat::SequencePtr Attack;
  int attack_count = 0;
  // The table it bumps or walks to; none until its first search. The guard
  // reads it to know where the hot dog is.
  Data_MassageTable* target_table = nullptr;
  Special_TapBar tap;
  float searchTime = 0;
  bool isAction = false;  // bumping a table
  bool isActive = false;  // in the shop and searching

  void Invite_Special_Guest() override;
  // Picks its next table: a ready, unserved ordinary guest's, else any.
  void Move_Special_Guest();
  void Action_Special_Guest();
  void Check_AttackCount();
  void Count_Tap();
  void Polibear_Attack();
  void Exit_Special_Guest();
  void After_Story(int id) override;
  void FixedUpdate() override;
  void OnDisable() override;

 protected:
  bool Touch_Sound() const override { return false; }
  void On_Tap() override { Count_Tap(); }

 private:
  void Move_To_Table(Data_MassageTable* table, bool bump);
  void Stop_Attack();
  void Driven_Out();
  static plat::Vec3 Spot(const Data_MassageTable& table, int n);

  bool leaving_ = false;
  int target_num_ =
      -1;  // target_table's place in the room's list  // a blow may land while the story that sends it away is told
};
