#pragma once
// The store's seven-day booster pack: bought once per player; while it runs
// its price shows the time left.
#include <functional>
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
  static void Purchase_Failed();
  // Holds nothing of the popup: a purchase sheet that outlives the store still pays it.
  static std::function<void()> Offer_Grant();
  void FixedUpdate() override;

  // The run time left as the price label shows it: "3d 4h", "2h 5m", "4m 9s", "59s".
  static std::string Remain_Text(double seconds);

 private:
  void Set_Interactable(bool on);
  std::string shown_;
};
