#pragma once
// One hair chair: a guest sits and wishes a cut, a perm or a shampoo; once
// served, the chair runs the service timer and, at its end, frees itself,
// tells the guest to pay and calls the next guest waiting in line.
#include <memory>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "tables/Json_Hair_Object.h"

struct Data_Staff_Hair;

// The perm machine's turning part.
class Object_Perm_Machine : public plat::Behaviour {
 public:
  float rotate_speed = 0;  // degrees a second
  void FixedUpdate() override;
};

class Data_Hair_Chair : public plat::Behaviour {
 public:
  static constexpr float kCutSeconds = 120;
  static constexpr float kMachineSeconds = 120;
  static constexpr float kMinTime = 5;
  static constexpr double kReactionSeconds = 2.5;
  static constexpr double kSpeechSeconds = 5;
  static constexpr float kPermTurn = 40, kPermTurnFast = 720;
  static constexpr int kReactionSpeed = 2, kHardWorkSpeed = 4;
  static constexpr int kCut = 0, kPerm = 1, kShampoo = 2;
  static constexpr int kSoundServiceSpeed = 2, kSoundPermStart = 18, kSoundPermSpeed = 19, kSoundShampooStart = 20,
                       kSoundShampooSpeed = 21, kSoundSpeechBox = 29;
  static constexpr int kAchievementHair = 16;
  static constexpr int kDailyHair = 9;
  static constexpr int kReportPerm = 20;
  static constexpr int kPermTapsForReport = 10;

  plat::GameObject* Guest = nullptr;
  std::string Guest_Size;
  int id = 0;  // object_band::HairChair of the chair's number
  bool isEnable = false;
  bool isEmpty = true;
  bool isWorking = false;
  std::vector<plat::GameObject*> SitDown_Postion;  // element 0: where the guest sits
  int speed = 1;
  int hairType = 0;
  plat::GameObject* Behaviour_Hair = nullptr;
  int Behaviour_Skill_Id = 0;  // 0 cut, 1 perm, 2 shampoo
  plat::GameObject* Behaviour_Skill = nullptr;
  std::vector<std::string> Behaviour_Skill_Icon;
  plat::GameObject* Cut_Gown = nullptr;
  plat::GameObject* Perm_Gown = nullptr;
  plat::GameObject* Shampoo_Gown = nullptr;
  plat::GameObject* Cut_Table = nullptr;
  plat::GameObject* Cloud_Effect = nullptr;
  plat::GameObject* HardWorking_Effect = nullptr;
  plat::GameObject* Perm_Object = nullptr;
  plat::GameObject* Perm_Machine = nullptr;  // carries an Object_Perm_Machine
  plat::GameObject* Perm_Smoke = nullptr;
  plat::GameObject* Shampoo_Object = nullptr;
  plat::GameObject* Shampoo_Anim = nullptr;
  plat::GameObject* Shampoo_Effect = nullptr;
  plat::GameObject* Timer = nullptr;
  plat::GameObject* timer = nullptr;  // the progress fill
  float curTime = 0;
  float MaxTime = 60;
  plat::GameObject* Cut_Staff = nullptr;
  std::vector<std::string> Anim_HairStaff;
  std::shared_ptr<Data_Staff_Hair> InCharge_Staff;
  bool isReaction = false;
  plat::GameObject* Speech_Box = nullptr;
  plat::GameObject* Speech_Text = nullptr;
  plat::GameObject* m_Light = nullptr;
  bool isReport = false;
  int report_count = 0;
  // The art the chair's place shows while it is not bought.
  std::string Unbought_Sprite = "Table_Placeholder";

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void Init_Hair_Chair();
  void Equip_HairChair();
  List<Data_HairObject> Get_CutData() const;
  void Buy_Chair();
  void Prepare_Hair_Cut();
  void Working_Hair_Cut(const std::shared_ptr<Data_Staff_Hair>& staff);
  void Working_Hair_PermShampoo();
  void Complete_Hair();
  void Cancle_Hair();
  void Work_Reaction();
  void Report_Count();
  void Speech();
  void Speech_Off();
  void Reaction_Speech();
  void Reaction_Speech_Off();
  std::string Rand_Speech() const;
  void Hard_Working();

 private:
  plat::Co Reaction();
  void Start_Timer(float seconds);
  void Hide_Service();
  void Free_Chair();
  void Set_Perm_Turn(float degrees);
  void Speed_Up_Parts();
  void Show_Speech_Box(void (Data_Hair_Chair::*off)());
  void Set_Tap_Area(bool on);
  void Press();
  void Release();
  void Call_Next_Guest();
};
