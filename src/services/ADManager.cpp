/*
 * Runs rewarded-video requests from the asking screen to the grant. ViewAD stores each request
 * under a new ticket, and the video's result comes back to Answer with that ticket. A watched
 * request goes through Complete, which counts the view, and on to List_Reward_Complete, which
 * sends the analytics event and gives the reward. With the booster pack running, ViewAD goes
 * straight to that last step. Paid handles results without a ticket by using newest_ and
 * unwatched_, so these two must always describe the latest request.
 */
#include "services/ADManager.h"

#include <cstdio>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "guests/Guest_Special_HumanBird.h"
#include "guests/Guest_Special_Polibear.h"
#include "guests/SpecialGuestManager.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_UserData.h"
#include "shop/ReportManager.h"
#include "shop/StoreManager.h"

namespace {
constexpr int kAchievementAdWatched = 18;
constexpr int kDailyAdWatched = 0;
constexpr int kReportCounterDoubled = 49;

// Tickets run on across scenes, so a result for an older scene's request never
// matches a newer dispatcher's.
uint64_t g_nextTicket = 0;

void HidePopup(const char* name) { plat::Runtime::Current().popups().Hide(name); }

void LogResult(const PlacementReward& placement) {
  char amount[32];
  // Whole amounts print without a decimal part, so 1.0 is logged as 1.
  std::snprintf(amount, sizeof amount, "%.15g", placement.Amount);
  plat::Log::Info("Video Reward Placement: " + placement.PlacementName + " Reward: " + placement.Type +
                  " Amount: " + amount);
}

// Called only from Complete, so a grant given through the booster pack adds nothing to the
// achievement or the daily quest.
void CountWatchedVideo() {
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementAdWatched, 1);
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailyAdWatched, 1);
}
}  // namespace

// Some placements share an event, such as both instant rests. An empty result also stops the grant
// in List_Reward_Complete, so a new placement needs a case here before it can reward anything.
const char* ADManager::EventOf(ADType type) {
  switch (type) {
    case ADType::InstantRest_Massage:
    case ADType::InstantRest_Hair: return "RewardAds_InstantRest";
    case ADType::Repick_Employee: return "RewardAds_RepickEmployee";
    case ADType::Facility_Massage:
    case ADType::Facility_Hair:
    case ADType::Facility_Restroom: return "RewardAds_BuyFacility";
    case ADType::CounterReward: return "RewardAds_CounterReward";
    case ADType::Open_Salestand: return "RewardAds_OpenKiosk";
    case ADType::Learn_Skill_Massage: return "RewardAds_LearnSkill_Massage";
    case ADType::Increase_BusinessStaff_UpgradeTime: return "RewardAds_BusinessStaff_UpgradeTime";
    case ADType::Store_Apple: return "RewardAds_StoreApple";
    case ADType::Store_Wool: return "RewardAds_StoreWool";
    case ADType::BoostMode: return "RewardAds_BoostMode";
    case ADType::Special_Humanbird: return "RewardAds_Special_Humanbird";
    case ADType::Special_SpaceRabbit: return "RewardAds_Special_SpaceRabbit";
    case ADType::Special_Polibear: return "RewardAds_Special_Polibear";
    case ADType::Achievement_Bonus: return "RewardAds_AchievementBonus";
    case ADType::TrainReward: return "RewardAds_TrainReward";
    case ADType::none: break;
  }
  return "";
}

void ADManager::ViewAD(ADType type, std::function<void()> granted) {
  AD_Placement = type;
  // A new request ends the chance of the previous unwatched one to be completed by Paid. Older
  // requests still in waiting_ are kept and can be granted by their own results.
  unwatched_.reset();
  Request request{type, std::move(granted)};
  // No video plays while the booster pack runs, so there is no view to count.
  if (StoreManager::instance && StoreManager::instance->Check_BoosterPack()) {
    // This request is granted at once, so there is no newest one left for Paid to answer; an older
    // waiting ticket must not take its place.
    newest_ = 0;
    List_Reward_Complete(request.placement, request.granted);
    return;
  }
  // The counter is raised before use, so the first ticket is 1 and 0 is free to mean "none" in
  // newest_.
  const uint64_t ticket = ++g_nextTicket;
  newest_ = ticket;
  // The request is stored before the video is asked for, so a result that arrives during that call
  // still finds it.
  waiting_[ticket] = std::move(request);
  auto answer =
      Guard([this, ticket](const PlacementReward& reward, bool completed) { Answer(ticket, reward, completed); });
  if (ToolAdsManager::instance) {
    ToolAdsManager::instance->ShowVideoAd(answer, "");
  } else {
    plat::Log::Error("No ad facade for a rewarded video");
    // Answering as not watched moves the request from waiting_ to unwatched_, where a later Paid
    // can still complete it.
    answer(PlacementReward{}, false);
  }
}

void ADManager::Answer(uint64_t ticket, const PlacementReward& placement, bool completed) {
  LogResult(placement);
  auto it = waiting_.find(ticket);
  if (it == waiting_.end()) {
    plat::Log::Info("A rewarded-video result for a request already answered is ignored");
    return;
  }
  // The request is taken out of the map before anything is granted, so a second result for the
  // same ticket finds nothing and cannot reward twice.
  Request request = std::move(it->second);
  waiting_.erase(it);
  if (completed) {
    // Cleared before the grant runs, because the grant may call ViewAD and set a new newest_ that
    // must not be wiped afterwards.
    if (ticket == newest_) newest_ = 0;
    Complete(std::move(request));
  } else if (ticket == newest_) {
    newest_ = 0;
    unwatched_ = std::move(request);
  }
}

// A waiting newest request is answered as if its own result had come. Otherwise a completed result
// grants the stored unwatched request, and an incomplete one leaves it stored for another try.
void ADManager::Paid(const PlacementReward& placement, bool completed) {
  if (newest_ && waiting_.count(newest_)) {
    Answer(newest_, placement, completed);
    return;
  }
  LogResult(placement);
  if (!completed || !unwatched_) return;
  Request request = std::move(*unwatched_);
  // Emptied before the grant, so the same request cannot be completed again by a further call.
  unwatched_.reset();
  Complete(std::move(request));
}

void ADManager::Complete(Request request) {
  CountWatchedVideo();
  List_Reward_Complete(request.placement, request.granted);
}

void ADManager::List_Reward_Complete(ADType placement, const std::function<void()>& granted) {
  const std::string event = EventOf(placement);
  // For none or an unknown value there is no event and no reward, and `granted` is not called.
  if (event.empty()) return;
  plat::Env::Current().analytics->CustomEvent(event);
  switch (placement) {
    case ADType::CounterReward: {
      if (ReportManager::instance) ReportManager::instance->Get_Report(kReportCounterDoubled);
      auto* users = Json_UserData::instance;
      if (users && users->UserData) {
        auto& stored = users->UserData->UserData_Counter_Apple;
        // Adding the value to itself doubles it, so 40 becomes 80. This comes before
        // Get_CounterReward is called below.
        stored += int32_t(stored);  // saturates rather than wraps
      }
      if (ResourcesManager::instance) ResourcesManager::instance->Get_CounterReward();
      HidePopup("UI-Popup_Confirm_Counter_Apple");
      break;
    }
    case ADType::Open_Salestand: {
      auto* users = Json_UserData::instance;
      if (users && users->UserData) {
        // Takes 7200 seconds, two hours, off the wait: 9000 left becomes 1800. The change is saved
        // at once.
        users->UserData->UserData_Hair_Salestand_Cooltime -= kSalestandAdSeconds;
        users->Save_Json_UserData();
      }
      HidePopup("UI-Popup_Confirm_SalestandToAd");
      break;
    }
    case ADType::Special_SpaceRabbit: {
      // A rabbit fetched while the video played has no quiz to replay.
      auto* rabbit = Guest_Special_Spacerabbit::instance;
      if (rabbit && rabbit->gameObject()->activeInHierarchy()) rabbit->Start_Minigame();
      HidePopup(Guest_Special_Spacerabbit::kReplayPopup);
      break;
    }
    case ADType::BoostMode:
      if (GameManager::instance) GameManager::instance->Active_Boostmode();
      HidePopup("UI-Popup_AD_Boostmode");
      break;
    case ADType::Special_Humanbird:
      if (SpecialGuestManager::instance) SpecialGuestManager::instance->Special_Promote();
      if (ReportManager::instance) ReportManager::instance->Get_Report(SpecialGuestManager::kReportHumanbirdAd);
      HidePopup(Guest_Special_HumanBird::kPopup);
      break;
    case ADType::Special_Polibear:
      if (SpecialGuestManager::instance) SpecialGuestManager::instance->Special_Polibear();
      HidePopup(Guest_Special_Polibear::kPopup);
      break;
    default:
      // Placements without a case above are granted by the asking screen's callback. A callback
      // passed with one of the cases above is not run.
      if (granted)
        granted();
      else
        plat::Log::Info("Rewarded video watched for " + event + " with no screen waiting for it");
      break;
  }
}
