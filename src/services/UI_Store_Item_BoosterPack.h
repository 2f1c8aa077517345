#pragma once
// The store's seven-day booster pack: bought once per player; while it runs
// its price shows the time left.
#include <memory>
#include <string>

#include "platform/object.h"

struct Data_Store;

class UI_Store_Item_BoosterPack : public plat::Behaviour {
 public:
  static constexpr const char* kSoldOut = "구매 불가";

  std::shared_ptr<Data_Store> data_store;
  plat::GameObject* Store_Price = nullptr;
  plat::GameObject* Btn_Buy = nullptr;

  void Refresh_item();
  void Buy_Item();
  void Purchase_Failed();
  void FixedUpdate() override;

  // The run time left as the price label shows it: "3d 4h", "2h 5m", "4m 9s", "59s".
  static std::string Remain_Text(double seconds);

 private:
  void Set_Interactable(bool on);
  std::string shown_;
};
