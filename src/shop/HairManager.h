#pragma once
// The hair room: the shop's opening, its four chairs and decor brought into the
// player's saved state at start-up and equipped when chosen, the sale stand's
// build countdown, the train's trip countdown, and the odd line a cutting staff
// member says.
#include <string>
#include <vector>

#include "platform/singleton.h"
#include "tables/Json_Hair_Object.h"

class Data_Hair_Chair;
class Data_Hair_Train;
class Data_Hair_SaleStand;
class Data_User;

class HairManager : public plat::SceneSingleton<HairManager> {
 public:
  static constexpr int kChairs = 4;
  static constexpr int kShopApples = 50000;
  static constexpr double kShopHonor = 200;
  static constexpr double kSalestandBuildSeconds = 36000;
  static constexpr float kSpeechCheckSeconds = 10;
  static constexpr int kSpeechChance = 4;  // a draw of 0..99 at most this starts a line
  static constexpr int kSoundFacilityBuy = 4;
  static constexpr int kAchievementHairShop = 13;
  static constexpr int kReportHairShop = 36;
  static constexpr double kFinishSoon = 0.1;

  plat::GameObject* Hairshop_Buy = nullptr;
  plat::GameObject* Hairshop_Open = nullptr;
  plat::GameObject* Salestand_Buy = nullptr;
  plat::GameObject* Salestand_Cooltime = nullptr;
  plat::GameObject* Text_Salestand_Cooltime = nullptr;
  plat::GameObject* Object_SaleStand = nullptr;  // carries a Data_Hair_SaleStand
  std::vector<std::string> Sprite_SaleStand;
  std::vector<plat::GameObject*> List_Hair_Chair;  // each with a Data_Hair_Chair, by chair number
  std::vector<std::string> Sprite_Hair_Chair;
  std::vector<plat::GameObject*> List_Hair_Mirror;
  std::vector<std::string> Sprite_Hair_Mirror;
  plat::GameObject* Object_Hair_Prop = nullptr;
  std::vector<std::string> Sprite_Hair_Prop;
  plat::GameObject* Object_Hair_Lamp = nullptr;
  std::vector<std::string> Sprite_Hair_Lamp;
  plat::GameObject* Object_Hair_Rail = nullptr;
  plat::GameObject* Object_Hair_Train = nullptr;
  Data_Hair_Train* _Train = nullptr;
  std::vector<std::string> Sprite_Hair_Train;
  std::vector<std::string> Anim_Hair_Train;
  std::vector<std::string> Sprite_Popup_HairStaff;
  std::vector<std::string> Anims_HairStaff;
  std::vector<std::string> Sprite_Hair_Rest;  // by staff look, for a member resting on a cushion
  std::vector<std::string> Anims_Hair_Rest;
  std::vector<std::string> Wig_Sprites;
  bool isSpeech = false;
  float SpeechTime = 0;

  void FixedUpdate() override;

  void Initialize_HairRoom();
  void Check_OfflineTime();
  void Buy_Hairshop();
  void Buy_Salestand_Field();
  void Buy_Chair(int id);
  void Buy_Salestand();
  void Hair_Object_Equip(const std::string& object_type, int object_num);
  void Hair_Initialize_Equip(const std::string& object_type, int object_num);
  // Opens the shop and finishes its sale stand at once, free of apples and honor.
  void Cheat_HairOpen();
  void Cooltime_Complete_Salestand();
  int Check_Get_Data(const std::string& object_name) const;
  List<Data_HairObject> Get_ObjectData(const std::string& object_name) const;
  void Speech();
  void Return_TrainAdventure();

  // The build countdown's text for s seconds left: "10H 0M".
  static std::string CooltimeText(double s);
  Data_Hair_Chair* Chair(int n) const;
  Data_Hair_SaleStand* Stand() const;

 private:
  void Show_Shop_Open(bool open);
  void Show_Salestand_State(int state);
  void Step_Train(Data_User& user, float dt);
  void Show_Cooltime(double left);
  // The whole minutes the build countdown shows, and their text: rebuilt only when the minute turns.
  int shownCooltimeMinutes_ = -1;
  std::string shownCooltimeText_;
};
