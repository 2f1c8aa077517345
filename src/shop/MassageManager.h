#pragma once
// The massage room: its six tables and decor, brought into the player's saved
// state at start-up, equipped when an object is bought or chosen, and the odd
// line a serving staff member says.
#include <string>
#include <vector>

#include "platform/singleton.h"
#include "tables/Json_MassageObject.h"

class MassageManager : public plat::SceneSingleton<MassageManager> {
 public:
  static constexpr int kTables = 6;
  static constexpr int kSoundFacilityBuy = 4;
  static constexpr float kSpeechCheckSeconds = 10;
  static constexpr int kSpeechChance = 4;  // a draw of 0..99 at most this starts a line
  static constexpr const char* kTablePlaceholder = "Table_Placeholder";

  std::vector<plat::GameObject*> List_Massage;  // table n is position n, id object_band::MassageTable(n)
  std::vector<std::string> Sprite_Mat;
  plat::GameObject* Object_Counter = nullptr;  // carries a Data_Counter
  std::vector<std::string> Sprite_Counter;
  plat::GameObject* Object_Window = nullptr;
  std::vector<std::string> Sprite_Window;
  plat::GameObject* Object_Frame = nullptr;
  std::vector<std::string> Sprite_Frame;
  plat::GameObject* Object_Rug = nullptr;
  std::vector<std::string> Sprite_Rug;
  plat::GameObject* Object_Pond = nullptr;
  std::vector<std::string> Sprite_Pond;
  std::vector<std::string> Anim_Pond;
  plat::GameObject* Object_Prop = nullptr;
  std::vector<std::string> Sprite_Prop;
  std::vector<std::string> Sprite_Popup_MassageStaff;
  std::vector<std::string> Anims_MassageStaff;
  std::vector<std::string> Sprite_Massage_Skill;
  std::vector<std::string> Sprite_Massage_Rest;
  std::vector<std::string> Anims_Massage_Rest;
  bool isSpeech = false;
  float SpeechTime = 0;

  void Start() override;
  void FixedUpdate() override;

  void Initialize_MassageRoom();
  bool Check_Get_Table(const std::string& Object_Name);
  void Initialize_Object();
  void Initialize_Equip(const std::string& object_type, int object_num);
  void Massage_Object_Equip(const std::string& object_type, int object_num);
  void MassageTable_Buy(int id);
  List<Data_MassageObject> Get_TempData(const std::string& Object_Name);
  void Speech();
  // Massage table n of the room's list, or none.
  class Data_MassageTable* Table(int number) const;

 private:
  void Equip(const std::string& object_type, int object_num);
};
