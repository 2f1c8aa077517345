#pragma once
// The developer menu's pages and actions: grants, special guests on demand,
// business staff levels, finished quests, the whole dictionary and report book, every facility
// object, trash, tiredness, the ad switch, the water park's test guests, a
// full reset, the frame-time overlay, a restart and an orderly quit after the
// saves have landed.
#include <optional>
#include <string>

#include "platform/coroutine.h"
#include "platform/object.h"

class UI_Popup_Cheat : public plat::Behaviour {
 public:
  static constexpr const char* kKeywordSetting = "developer_waterpark_keyword";
  static constexpr int kMaxGrant = 1000000000;
  static constexpr int kMaxHonorGrant = 1000000;
  static constexpr double kQuitSettleSeconds = 3.0;
  static constexpr int kBusinessRows = 5;
  // Each special guest comes as the catalogue's special row drawn with its
  // figure, the row its own invitation would use.
  static constexpr int kFigureHumanBird = 5, kFigureEmperorNyang = 1, kFigureHotdog = 9, kFigureGiraffe = 2,
                       kFigurePolibear = 12, kFigureSpaceship = 10;
  static constexpr float kSpecialMinX = -1.85f, kSpecialMaxX = -1.55f, kSpecialY = 3.5f;
  static constexpr plat::Vec3 kSpaceshipAt{0, 10, 0};

  plat::GameObject* Cheat_Menu = nullptr;
  plat::GameObject* Cheat_Menu_Money = nullptr;
  plat::GameObject* Cheat_Menu_Special = nullptr;
  plat::GameObject* Cheat_Menu_BusinessLv = nullptr;
  plat::GameObject* Cheat_Menu_01 = nullptr;
  plat::GameObject* Cheat_Menu_02 = nullptr;
  plat::GameObject* Cheat_Menu_03 = nullptr;
  plat::GameObject* Cheat_Menu_04 = nullptr;
  plat::GameObject* cheat_apple = nullptr;
  plat::GameObject* cheat_honor = nullptr;
  plat::GameObject* cheat_churu = nullptr;
  plat::GameObject* cheat_wool = nullptr;
  plat::GameObject* cheat_business_01 = nullptr;
  plat::GameObject* cheat_business_02 = nullptr;
  plat::GameObject* cheat_business_03 = nullptr;
  plat::GameObject* cheat_business_04 = nullptr;
  plat::GameObject* cheat_business_05 = nullptr;
  plat::GameObject* Cheat_Ad_Text = nullptr;
  plat::GameObject* Room_Waterpark = nullptr;
  bool isFramecheck = false;

  void Awake() override;

  void Select_Cheat_Page(int id);
  void Cheat_Menu_Page();
  void Cheat_Money();
  void Cheat_SpecialGuest();
  void Cheat_BusinessStaffLvEditor();

  void Get_Cheat_Apple();
  void Get_Cheat_Honor();
  void Get_Cheat_Churu();
  void Get_Cheat_Wool();
  void Get_Cheat_Business_01_Lv() { Set_Business_Level(0, cheat_business_01); }
  void Get_Cheat_Business_02_Lv() { Set_Business_Level(1, cheat_business_02); }
  void Get_Cheat_Business_03_Lv() { Set_Business_Level(2, cheat_business_03); }
  void Get_Cheat_Business_04_Lv() { Set_Business_Level(3, cheat_business_04); }
  void Get_Cheat_Business_05_Lv() { Set_Business_Level(4, cheat_business_05); }
  void Spawn_Cheat_Humanbird();
  void Spawn_Cheat_EmeperorNyang();
  void Spawn_Cheat_Hotdog();
  void Spawn_Cheat_Giraffe();
  void Spawn_Cheat_Polibear();
  void Spawn_Cheat_Spacerabbit();
  void Daily_Complete();
  void Achievement_Complete();
  void Waterpark_Spawn();
  void Waterpark_Release();
  void Get_All_Dictionary();
  void Cheat_Get_Report();
  void Remove_Wating_Guest();
  void Cheat_Daytime();
  void Cheat_Nighttime();
  void Cheat_CreateTrash();
  void Cheat_GetAll_Massage_Object();
  void Cheat_GetAll_Hair_Object();
  void Cheat_GetAll_Restroom_Object();
  void Cheat_GetAll_MassageSkill();
  void Cheat_AD_OnOff();
  void Cheat_AllStaff_ClearTired();
  void Cheat_AllStaff_MaxTired();
  void Cheat_Data_Reset();
  void Toggle_FrameCheck();
  void Force_Restart();
  void Force_Quit();

 private:
  // The field's integer when it holds one within [min, max], emptying the
  // field; a number outside the range is refused with a message and kept.
  static std::optional<int> Take_Number(plat::GameObject* field, const std::string& what, int min, int max);
  void Set_Business_Level(int row, plat::GameObject* field);
  void Show_Pages(plat::GameObject* area, plat::GameObject* shown);
  static plat::Co Quit_After_Saves();
};
