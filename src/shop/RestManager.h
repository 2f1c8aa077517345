#pragma once
// The rest room: its three cushions and decor, brought into the player's saved
// state at start-up, the rests counted down on every step and after time away,
// and the objects the facility screens buy and equip.
#include <array>
#include <string>
#include <vector>

#include "platform/singleton.h"
#include "tables/Json_Rest_Object.h"

class Data_Rest_Cushion;

class RestManager : public plat::SceneSingleton<RestManager> {
 public:
  static constexpr int kSoundFacilityBuy = 4;
  static constexpr float kSpeechCheckSeconds = 60;
  static constexpr int kSpeechRate = 7;

  std::vector<plat::GameObject*> List_Cushions;  // cushion n is position n and row n of the cushion table
  std::vector<std::string> Sprite_Cushion;       // by an object's position in its cushion category
  plat::GameObject* Object_Bookcase = nullptr;
  std::vector<std::string> Sprite_Bookcase;
  plat::GameObject* Object_Snackbar = nullptr;
  std::vector<std::string> Sprite_Snackbar;
  plat::GameObject* Object_Restroom_Rug = nullptr;
  std::vector<std::string> Sprite_Restroom_Rug;
  plat::GameObject* Object_Restroom_FaceRug = nullptr;
  std::vector<std::string> Sprite_Restroom_FaceRug;
  std::array<float, 3> speechTime{};
  // The whole second each cushion's countdown label shows: the text is built only when it changes.
  std::array<int, 3> shownSecond{-1, -1, -1};
  int speech_rate = kSpeechRate;

  void FixedUpdate() override;

  void Initialize_RestRoom();
  void Check_Rest_OfflineTime();
  void Restroom_Cushion_Buy(int id);
  void Restroom_Object_Equip(const std::string& object_type, int object_num);
  List<Data_RestObject> Get_RestroomObjectData(const std::string& Object_Name) const;
  bool Check_Get_Cushion(const std::string& Object_Name) const;
  void Initialize_Object();
  void Initialize_Equip(const std::string& object_type, int object_num);

  // The badge's text for a rest with t seconds left: "2h 15m", "5m 30s", "42s".
  static std::string CountdownText(double t);
  Data_Rest_Cushion* Cushion(int n) const;

 private:
  // The step's rarer ends, kept out of its loop.
  void Show_Countdown(size_t n, Data_Rest_Cushion& cushion, double t);
  void Speech_Check(size_t n, Data_Rest_Cushion& cushion);
  mutable std::vector<plat::KeptComponent<Data_Rest_Cushion>> cushions_;  // List_Cushions' components, by n
};
