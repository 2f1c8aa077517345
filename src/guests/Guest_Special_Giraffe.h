#pragma once
#include "guests/Guest_Special_Visit.h"
#include "guests/Special_TapBar.h"

class Data_MassageTable;

// The giraffe lies down on the first free massage table and sleeps there,
// keeping paying guests off it, until twenty hits wake it. With every table
// taken it waits in the line like any guest.
class Guest_Special_Giraffe : public Guest_Special_Visit<Guest_Special_Giraffe> {
 public:
  static constexpr int kDictionaryNumber = 2;
  static constexpr int kReportRunaway = 53;
  static constexpr int kReportRunawayByPolibear = 55;
  static constexpr float kBedDrop = 0.4f;  // it lies this much below the bed's spot
  static constexpr Special_TapBar::EffectBox kEffectBox{-0.3f, 0.4f, 0.3f, 0.9f};

  Data_MassageTable* Target_Table = nullptr;
  int Table_Num = -1;
  plat::GameObject* SleepEffect = nullptr;
  Special_TapBar tap;
  bool isAction = false;  // it lies on its table

  void Invite_Special_Guest() override;
  // Takes the first free table, or joins the waiting line (again) at its end.
  void Move_Special_Guest();
  // The waiting line's own check: takes a free table and says so, or stays where it stands.
  bool Check_Empty_Place();
  void Massage_Special_Guest();
  void Action_Special_Guest();
  void Count_Tap();
  void Polibear_Attack();
  void Exit_Special_Guest();
  void Massage_Door_Exit();
  void After_Story(int id) override;

 protected:
  bool Touch_Sound() const override { return false; }
  void On_Tap() override { Count_Tap(); }

 private:
  bool Take_Free_Table();
  void Woken();
  static bool Story_Heard_Yet();
};
