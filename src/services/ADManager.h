#pragma once
// The rewarded-ad dispatcher: a screen asks for one placement's reward; when a
// video has been watched to the end the placement's grant is carried out.
// Screens pass their grant as a callback (bound to what they offered), so the
// dispatcher never reaches up into a screen; the counter, sale-stand and boost
// placements are granted here.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/singleton.h"
#include "services/ToolAdsManager.h"

enum class ADType : int32_t {
  none = -1,
  InstantRest_Massage = 0,
  InstantRest_Hair = 1,
  Repick_Employee = 2,
  Facility_Massage = 3,
  Facility_Hair = 4,
  Facility_Restroom = 5,
  CounterReward = 6,
  Open_Salestand = 7,
  Learn_Skill_Massage = 8,
  Increase_BusinessStaff_UpgradeTime = 9,
  Store_Apple = 10,
  Store_Wool = 11,
  BoostMode = 12,
  Special_Humanbird = 13,
  Special_SpaceRabbit = 14,
  Special_Polibear = 15,
  Achievement_Bonus = 16,
  TrainReward = 17,
};

class ADManager : public plat::SceneSingleton<ADManager> {
 public:
  static constexpr double kSalestandAdSeconds = 7200;

  ADType AD_Placement = ADType::none;
  bool Cheat_Ad = true;

  // `granted` is the asking screen's grant; a result that arrives after a
  // newer request grants the newer one.
  void ViewAD(ADType type, std::function<void()> granted = {});
  void Paid(const PlacementReward& placement, bool completed);
  void List_Reward_Complete();

  // The analytics event of a placement; empty for none and unknown values.
  static const char* EventOf(ADType type);

 private:
  std::function<void()> granted_;
};
