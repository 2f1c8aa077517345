#pragma once
// One massage table: a guest reserves it, lies down and wishes a skill; once
// served, the table runs the service timer and, at its end, frees itself,
// tells the guest to pay and calls the next guest waiting in line.
#include <memory>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "tables/Json_Staff_Massage.h"

struct Data_Guest;
struct Data_MassageObject;
enum class Guest_State;

class Data_MassageTable : public plat::Behaviour {
 public:
  static constexpr float kMinTime = 5;
  static constexpr float kTutorialTime = 2;
  static constexpr int kReactionSpeed = 2;
  static constexpr double kReactionSeconds = 2.5;
  static constexpr double kSpeechSeconds = 5;
  static constexpr int kFootTypeAbove = 9;  // staff types above this work with their feet
  static constexpr int kSoundServiceSpeed = 2;
  static constexpr int kSoundSpeechBox = 29;
  static constexpr int kAchievementMassage = 11;
  static constexpr int kDailyMassage = 1;
  static constexpr int kReportHoneyMassage = 40;
  static constexpr int kHoneySkill = 21;

  plat::GameObject* Guest = nullptr;
  int id = 0;  // object_band::MassageTable of the table's number
  bool isEnable = false;
  bool isEmpty = true;
  plat::GameObject* Bed_Postion = nullptr;
  std::vector<plat::GameObject*> Hotdog_Postion;
  std::vector<plat::GameObject*> Polibear_Postion;
  int speed = 1;
  plat::GameObject* Cloud_Effect = nullptr;
  plat::GameObject* Behaviour_Massage = nullptr;  // the wish bubble
  int Behaviour_Skill_Id = -1;                    // position of the wished skill in the skill list
  plat::GameObject* Behaviour_Skill = nullptr;
  std::vector<std::string> Behaviour_Skill_Icon;
  plat::GameObject* Mat = nullptr;
  plat::GameObject* Hand_Massage = nullptr;
  plat::GameObject* Foot_Massage = nullptr;
  plat::GameObject* Skill_Object = nullptr;
  std::vector<std::string> Massage_Anims;
  plat::GameObject* HardWorking_Effect = nullptr;
  plat::GameObject* Grade_Effect = nullptr;
  bool isReaction = false;
  plat::GameObject* Timer = nullptr;
  plat::GameObject* timer = nullptr;  // the progress fill
  float curTime = 0;
  float MaxTime = 60;
  bool isWorking = false;
  std::shared_ptr<Data_Staff_Massage> InCharge_Staff;
  int InCharge_Staff_Num = -1;
  plat::GameObject* Speech_Box = nullptr;
  plat::GameObject* Speech_Text = nullptr;
  plat::GameObject* m_Light = nullptr;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // The guest, once lying down: draws the wished skill and shows the bubble.
  void Select_Behaviour(const Data_Guest& guest);
  void Select_Behaviour_Tutorial();
  // The guest, when served: `num` is the staff member's position in the staff list.
  void Working_Massage(const std::shared_ptr<Data_Staff_Massage>& staff, int num);
  // The guest, when tapped while served: a short speed-up.
  void Work_Reaction();
  void Complete_Massage();
  void Cancle_Massage();

  void Init_Table();
  void Buy_Table();
  void Equip_Mat();
  List<Data_MassageObject> Get_TableData() const;
  void Speech();

  Guest_State Cur_Guest_State() const;
  int Cur_Guest_Type() const;

  // Bound only by scene or animation data.
  void Hard_Working();
  void GetReport_HoneyMassage();

 private:
  plat::Co Reaction();
  void Reaction_Speech();
  void Reaction_Speech_Off();
  std::string Rand_Speech() const;
  void Speech_Off();
  void Open_Facility_Massage();
  void Show_Speech_Box(void (Data_MassageTable::*off)());
  void Show_Wish(int skill_position);
  void Hide_Service();
  plat::GameObject* Staff_Animation(int type) const;
  void Set_Effect_Position(int type);
  void Set_Tap_Area(bool on);
  void Press();
  void Release();
  void Exit();
  void Call_Next_Guest();

  float guest_time_ = 0;  // the wishing guest's share of the time saved, read when it lay down
};
