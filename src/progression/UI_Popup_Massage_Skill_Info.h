#pragma once
// One massage skill in detail: learning it for apples (or by a video when a
// little short), and levelling it up once massages have filled its gauge.
#include <string>
#include <vector>

#include "platform/singleton.h"

class UI_Popup_Massage_Skill_Info : public plat::SceneSingleton<UI_Popup_Massage_Skill_Info> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Massage_Skill_Info";
  static constexpr double kAdDelaySeconds = 0.5;
  // The reports that learning these skills advances, by skill id.
  struct SkillReport {
    int skill_id, report;
  };
  static constexpr SkillReport kSkillReports[] = {{1020, 9}, {1019, 5}, {1003, 1}};
  static constexpr int kAchievementSkills = 10;

  int Id = 0;
  plat::GameObject* Skill_Icon = nullptr;
  std::vector<std::string> Skill_Icon_Sprites;
  plat::GameObject* Skill_Name = nullptr;
  plat::GameObject* Skill_Content = nullptr;

  plat::GameObject* Field_Learning_Info = nullptr;
  int Learning_Field_01_Value = 0;
  plat::GameObject* Learning_Field_01_Value_Text = nullptr;
  plat::GameObject* Learning_Field_01_Text = nullptr;
  plat::GameObject* Learning_Field_01_Icon = nullptr;
  double Learning_Field_02_Value = 0;
  plat::GameObject* Learning_Field_02_Value_Text = nullptr;
  plat::GameObject* Learning_Field_02_Text = nullptr;
  plat::GameObject* Learning_Field_02_Icon = nullptr;
  int Value_Price = 0;
  plat::GameObject* Field_Learning_Value = nullptr;

  plat::GameObject* Field_Learned_Info = nullptr;
  int Learned_Field_01_Value = 0;
  plat::GameObject* Learned_Field_01_Value_Text = nullptr;
  plat::GameObject* Learned_Field_01_Text = nullptr;
  plat::GameObject* Learned_Field_01_Icon = nullptr;
  int Learned_Field_02_Value = 0;
  plat::GameObject* Learned_Field_02_Value_Text = nullptr;
  double Learned_Field_03_Value = 0;
  plat::GameObject* Learned_Field_03_Value_Text = nullptr;
  plat::GameObject* Learned_Field_03_Text = nullptr;
  plat::GameObject* Learned_Field_03_Icon = nullptr;
  double Learned_Field_04_Value = 0;
  plat::GameObject* Learned_Field_04_Value_Text = nullptr;
  plat::GameObject* Field_Price_Info_Exp = nullptr;
  plat::GameObject* Upgrade_Btn = nullptr;
  plat::GameObject* NonUpgrade_Btn = nullptr;

  plat::GameObject* AD_Object = nullptr;

  void OnSingletonDestroy() override;

  void Open_Skill_Info(int id);
  void Buy_Skill();
  void Upgrade_Skill();
  void Check_AD();
  void Active_AD();
  void View_Ad();
  // The video for skill `id` was watched: it is learned for what apples the
  // player holds, up to its price, unless it was learned meanwhile.
  static void View_Ad_Complete(int id);

  static void Text_IconPos_Apple(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value);
  static void Text_IconPos_Time(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value);

  // The apple shortfall for which the video is offered at that honor, both ends included.
  struct Band {
    int lower, upper;
  };
  static Band Ad_Band(double honor);

 private:
  // What learning does once the apples are paid, for a skill shown or not.
  static void Learn(int id);
  void Cancel_AD();
  uint64_t pending_ad_ = 0;
};
