#pragma once
// The store's clocks: the booster pack's run and the cool-downs of the apple
// and wool ad offers, counted down on each step and after time away, and the
// HUD's store badge that shows while an ad offer is ready.
#include <array>

#include "platform/masked.h"
#include "platform/singleton.h"

struct Data_Store;

class StoreManager : public plat::SceneSingleton<StoreManager> {
 public:
  bool isAppleAdAble = false;
  bool isWoolAdAble = false;

  void FixedUpdate() override;
  void Check_OfflineTime();
  // Whether the booster pack runs now.
  bool Check_BoosterPack() const;
  // What service and wig-sale apples are multiplied by: 2 for each of the
  // booster pack and boost mode that runs.
  static int Income_Multiplier();
  void BoosterPack_End();
  void Ad_Apple_Cooltime_Complete();
  void Ad_Wool_Cooltime_Complete();
  void Check_Popup_Data();

 private:
  // The first offer of the apple or wool list; null when the table has none.
  static Data_Store* First_Apple_Offer();
  static Data_Store* First_Wool_Offer();
  // Counts an ad offer's cool-down down; true while it is ready.
  bool Step_Ad_Offer(Data_Store* offer, float dt, void (StoreManager::*complete)());
  void End_Ad_Cooltime(Data_Store* offer);

  // The booster pack, the apple offer and the wool offer.
  using Clocks = std::array<Data_Store*, 3>;
  // True while the same rows hold the same times as when the last step counted
  // none of them down: the flags and the badge are still what that step left.
  bool Still(const Clocks& now) const;
  void Keep(const Clocks& now, bool counted);
  bool still_ = false;
  Clocks kept_{};
  std::array<MaskedDouble, 3> keptTime_;
};
