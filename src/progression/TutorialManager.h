#pragma once
// The first-run tutorial's steps: each puts the spotlight's hole and the guide
// hand on what the player should touch next and may raise one of the gating
// flags that let exactly that action through before the game is initialised.
// The screens that carry out the taught action call the next step.
#include <string>

#include "platform/singleton.h"
#include "platform/tween.h"
#include "playerdata/Json_Tutorial.h"
#include "tables/ObjectBands.h"

class AlphaModule;

class TutorialManager : public plat::SceneSingleton<TutorialManager> {
 public:
  static constexpr int kFirstTable = object_band::MassageTable(0);
  static constexpr int kFirstCushion = object_band::Cushion(0);
  static constexpr const char* kPromoteCountKey = "Tutorial_Promote_Count";

  plat::GameObject* Tutorial_Canvas = nullptr;
  plat::GameObject* Tutorial_FadeCanvas = nullptr;
  plat::GameObject* Tutorial_Guide = nullptr;
  plat::GameObject* Tutorial_Alpha = nullptr;
  bool Tutorial_Facility_Massage = false;
  bool Tutorial_Promote = false;
  bool Tutorial_Employee_Staff = false;
  bool Tutorial_BuyCushion = false;
  bool Tutorial_ScreenMove = false;
  bool Tutorial_MassageSkill = false;

  // A group not yet completed (false while there is no tutorial table).
  static bool Undone(List<Data_Tutorial> Json_Tutorial::*group);
  // The promote lesson's tap counter: its words for the taps still to go.
  static std::string Promote_Count_Text(int left);

  void Show_Tutorial(int id);

  void Tutorial_Facility_Step1();
  void Tutorial_Facility_Step2();
  void Tutorial_Facility_Step3();
  void Tutorial_Promote_Step1();
  void Tutorial_Employee_Step1();
  void Tutorial_Employee_Step2();
  void Tutorial_Employee_Step3();
  void Tutorial_Employee_Step4();
  void Tutorial_Skill_Step1();
  void Tutorial_Skill_Step2();
  void Tutorial_Skill_Step3();
  void Tutorial_Skill_Step4();
  void Tutorial_Working_Step1();
  void Tutorial_Working_Step2();
  void Tutorial_Rest_Step1();
  void Tutorial_Rest_Step2();
  void Tutorial_Rest_Step3();
  void Tutorial_Rest_Step4();
  void Tutorial_Rest_Instant_Step1();
  void Tutorial_Rest_Instant_Step2();
  void Tutorial_Craft_Wig_Step1();
  void Tutorial_Craft_Wig_Step2();
  void Tutorial_Craft_Wig_Step3();
  void Tutorial_Craft_Wig_Step4();
  void Tutorial_Craft_Wig_Step5();
  void Tutorial_Sale_Wig_Step1();
  void Tutorial_Sale_Wig_Step2();

  // Whether the tap on a not yet bought massage table or cushion is the one the
  // tutorial asks for, before the game is initialised.
  bool Allows_Table_Tap(int table_id) const;
  bool Allows_Cushion_Tap(int cushion_index) const;

  // What the hole shows for the player to touch; null while the spotlight is
  // hidden or its target is not on screen yet.
  plat::GameObject* Spotlight_Target() const;
  // The step the spotlight was last laid out by.
  const std::string& Current_Step() const { return step_; }

  // Lowers every gate and hides the spotlight: the tutorial is over.
  void Close_Gates();

  // No pooled guest was free for the tutorial guest: it is sent as soon as one is.
  void Send_Guest_When_Free();
  bool Guest_Waiting() const { return guestWaiting_; }

  void FixedUpdate() override;

  struct Step;

 private:
  void Run(const Step& step);
  void Follow_Target();
  void Wait_For_Popups();
  AlphaModule* Spotlight() const;

  const Step* current_ = nullptr;
  std::string step_;
  bool guestWaiting_ = false;
  plat::TweenPtr handMove_;
  mutable plat::KeptComponent<AlphaModule> spotlight_;  // Tutorial_Alpha's, followed every step
};
