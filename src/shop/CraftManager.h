#pragma once
// Wig crafting: a batch of one wig kind is ordered, counted down on each step
// and after time away, and added to the kind's stock and experience; how many
// kinds may craft at once depends on the wig business staff member.
#include "platform/singleton.h"
#include "tables/BusinessRole.h"

struct Data_Wig;

class CraftManager : public plat::SceneSingleton<CraftManager> {
 public:
  static constexpr int kWigStaffRow = business_role::kWig;
  static constexpr int kHired = 2;
  static constexpr int kSoundTouch = 0;
  static constexpr int kSoundCraft = 22;
  static constexpr double kFinishSoon = 0.1;
  static constexpr int kTutorialSaleWig = 190;

  int multiple_craft = 0;
  bool isCraftEnable = false;

  void FixedUpdate() override;

  void Check_MultipleCraft();
  // How many kinds may craft at the same time.
  static int Craft_Limit();
  void Craft_Wig(const Data_Wig& data, double craft_time, int craft_count, int craft_price, int craft_material);
  void Check_OfflineTime();
  void Check_Popup_Data();

 private:
  void Complete_Craft(Data_Wig& wig);
};
