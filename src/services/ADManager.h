#pragma once
// The rewarded-ad dispatcher: a screen asks for one placement's reward; when a
// video has been watched to the end the placement's grant is carried out.
// Screens pass their grant as a callback (bound to what they offered), so the
// dispatcher never reaches up into a screen; the counter, sale-stand, boost,
// promotion, polar-bear guard and space-rabbit replay placements are granted
// here. Every request is answered once, by its own
// result: a late result grants what was asked for with it, never a newer ask.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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

  ADType AD_Placement = ADType::none;  // the placement of the most recent request
  bool Cheat_Ad = true;

  // `granted` is the asking screen's grant, run when this request's video has
  // been watched to the end (at once while the booster pack runs).
  void ViewAD(ADType type, std::function<void()> granted = {});
  // A video result that comes without its request (the developer's or a
  // test's): it answers the most recent request, unless that one was granted.
  void Paid(const PlacementReward& placement, bool completed);
  // The placement's analytics event, then its grant.
  void List_Reward_Complete(ADType placement, const std::function<void()>& granted);

  // The analytics event of a placement; empty for none and unknown values.
  static const char* EventOf(ADType type);

 private:
  struct Request {
    ADType placement = ADType::none;
    std::function<void()> granted;
  };
  void Answer(uint64_t ticket, const PlacementReward& placement, bool completed);
  void Complete(Request request);

  std::map<uint64_t, Request> waiting_;  // asked, no result yet
  uint64_t newest_ = 0;
  // The most recent request when its video was not watched: a later result
  // without a request (Paid) may still complete it.
  std::optional<Request> unwatched_;
};
