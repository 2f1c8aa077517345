#pragma once
// The hair room's wig sale stand: guests buy a wig from a random stocked slot,
// and while the game is closed it sells one every half hour, leaving the
// proceeds as apple piles beside it.
#include <string>
#include <vector>

#include "platform/object.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Hair_Wig.h"

// One slot's wig picture on the stand.
class Data_Hair_WigStand : public plat::Behaviour {
 public:
  plat::GameObject* Wig = nullptr;
};

class Data_Hair_SaleStand : public plat::Behaviour {
 public:
  static constexpr double kOfflineSaleSeconds = 1800;
  static constexpr int kWigIdBase = 100;
  static constexpr int kSoundTouch = 0;
  static constexpr const char* kPopup = "UI-Popup_Salestand";
  static constexpr int kTutorialSaleWig = 190;

  plat::GameObject* SaleStand = nullptr;     // the equipped stand look
  std::vector<plat::GameObject*> Wig_Stand;  // one per slot, each with a Data_Hair_WigStand
  bool isEnable = false;
  plat::Vec3 OfflineApple_Pos;  // where the proceeds of sales while away land
  std::string Unbought_Sprite = "Table_Placeholder";
  Data_Wig data_wig;  // the wig row of the last sale (a blank wig before any)

  void Awake() override;

  void Init_SaleStand();
  void Equip_SaleStand();
  List<Data_HairObject> Get_SaleStandData() const;
  void Buy_SaleStand();
  void Check_WigStand();
  // A guest buys one wig from a random stocked slot; the slot empties with its last wig.
  void Buy_Wig();
  Data_Wig GetData_BuyWig() const { return data_wig; }
  void Check_OfflineSale();
  // One sale while away, with its pile of apples; false when no slot is stocked.
  bool Offline_BuyWig();

 private:
  // Takes one wig off a random stocked slot; false when none is stocked.
  bool Sell_One();
  void Drop_Pile(int value, int image_num);
  void Release();
};
