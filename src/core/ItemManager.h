#pragma once
// Collecting the items dropped in the rooms: a tap collects the item's whole
// drop group (a collect-all every item of a kind), flies them to the HUD icon
// of their resource, shows the sum rising over the room and credits it once
// when the first of them arrives. Also the trash on the floor.
#include <array>
#include <string>
#include <vector>

#include "platform/singleton.h"

class ItemManager : public plat::SceneSingleton<ItemManager> {
 public:
  static constexpr int kSlots = 6;
  static constexpr int kHonorSlots = 3;
  static constexpr int kTrashRefusal = 4;  // more pieces than this and guests refuse service
  static constexpr int kSoundTouch = 0;
  static constexpr int kSoundGetApple = 5;
  static constexpr float kPunchApple = 0.8f;
  static constexpr float kPunchHonor = 0.85f;
  static constexpr float kPunchWool = 0.85f;
  static constexpr float kPunchChuru = 1.0f;
  static constexpr int kHairRoom = 2;

  // Pending sums: filled by a collection, credited and cleared by its first arrival.
  plat::GameObject* UI_Apple_Icon = nullptr;
  std::array<int, kSlots> Massage_Apple_Value{};
  std::array<int, kSlots> Hair_Cut_Apple_Value{};
  int Salestand_Apple_Value = 0;
  int All_Apple_Value = 0;
  int Emperor_Apple_Value = 0;
  int OfflineSaleWig_Apple_Value = 0;
  plat::GameObject* UI_Honor_Icon = nullptr;
  std::array<double, kHonorSlots> Rest_Honor_Value{};
  double Emperor_Honor_Value = 0;
  double All_Honor_Value = 0;
  plat::GameObject* UI_Wool_Icon = nullptr;
  std::array<int, kSlots> Hair_Wool_Value{};
  int All_Wool_Value = 0;
  plat::GameObject* UI_Churu_Icon = nullptr;
  std::array<int, kSlots> Massage_Churu_Value{};
  std::array<int, kSlots> Hair_Churu_Value{};
  int All_Churu_Value = 0;
  float Trash_CreateTime = 0;
  float Trash_Time = 0;
  std::vector<std::string> Trash_Sprites;

  void Start() override;

  // Per-place collections, by a tap on an item of the group.
  void GetItem_Apple(int id, int table_num, const std::string& room);
  void GetItem_Churu(int id, int table_num, const std::string& room);
  void GetItem_Wool(int id, int table_num);
  void GetItem_Honor(int id, int cushion_num);
  void GetItem_Apple_ByEmperor();
  void GetItem_Honor_ByEmperor();
  void GetAll_Honor_ByEmperor() { GetItem_Honor_ByEmperor(); }
  void GetItem_Apple_OfflineSaleWig();

  // Collect-alls.
  void GetAll_Apple();
  void GetAll_Churu();
  void GetAll_Wool();
  void GetAll_Honor();

  // Arrivals: sound, a punch of the icon, and the pending sum credited.
  void GetItem_Apple_Action(const std::string& room, int id);
  void GetItem_Churu_Action(const std::string& room, int id);
  void GetItem_Wool_Action(int id);
  void GetItem_Honor_Action(int id);
  void GetAll_Apple_ByEmperor_Action();
  void GetAll_Honor_ByEmperor_Action();
  void GetAll_Apple_OfflineSaleWig_Action();
  void GetAll_Apple_Action();
  void GetAll_Churu_Action();
  void GetAll_Wool_Action();
  void GetAll_Honor_Action();
  void GetItem_Apple_ByEmperor_Action(int value);
  void GetItem_Honor_ByEmperor_Action(int value);
  void GetItem_Apple_OfflineSaleWig_Action(int value);

  // Too much trash on the floor for a guest to be served.
  bool Check_Trash() const;
  // Trash (ItemManager_Trash.cpp): the count is only ever what lies on the
  // floor, so every piece counted can be seen and cleaned.
  static constexpr int kTimedTrashLimit = 10;
  static constexpr int kOfflineTrashSeconds = 1800;
  static constexpr int kOfflineTrashMax = 10;
  void Initialize_Trash();
  // One piece on the floor; false when the pool has no piece left to show.
  bool Create_Trash();
  void Create_Trash_CurrentTime();
  void FixedUpdate() override;

 private:
  int* Apple_Slot(const std::string& room, int table_num);
  int* Churu_Slot(const std::string& room, int table_num);
  template <typename T, size_t N>
  T* Slot(std::array<T, N>& slots, int index, const char* name);
  void Arrival(plat::GameObject* icon, float punch);
  void Credit_Apple(int& sum);
  void Credit_Churu(int& sum);
  void Credit_Wool(int& sum);
  void Credit_Honor(double& sum);
  static void Sound(int id);
};
