#include "services/ADManager.h"

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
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

void HidePopup(const char* name) { plat::Runtime::Current().popups().Hide(name); }
}  // namespace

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
  granted_ = std::move(granted);
  if (StoreManager::instance && StoreManager::instance->Check_BoosterPack()) {
    List_Reward_Complete();
  } else if (ToolAdsManager::instance) {
    ToolAdsManager::instance->ShowVideoAd(
        [](const PlacementReward& reward, bool completed) {
          if (ADManager::instance) ADManager::instance->Paid(reward, completed);
        },
        "");
  } else {
    plat::Log::Error("No ad facade for a rewarded video");
  }
  // Counted at the request, whatever the video's outcome.
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementAdWatched, 1);
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailyAdWatched, 1);
}

void ADManager::Paid(const PlacementReward& placement, bool completed) {
  plat::Log::Info("Video Reward Placement: " + placement.placementName + " Reward: " + placement.rewardName +
                  " Amount: " + std::to_string(placement.rewardAmount));
  if (completed) List_Reward_Complete();
}

void ADManager::List_Reward_Complete() {
  const std::string event = EventOf(AD_Placement);
  if (event.empty()) return;
  plat::Env::Current().analytics->CustomEvent(event);
  switch (AD_Placement) {
    case ADType::CounterReward: {
      if (ReportManager::instance) ReportManager::instance->Get_Report(kReportCounterDoubled);
      auto* users = Json_UserData::instance;
      if (users && users->UserData) {
        auto& stored = users->UserData->UserData_Counter_Apple;
        stored += int32_t(stored);  // saturates rather than wraps
      }
      if (ResourcesManager::instance) ResourcesManager::instance->Get_CounterReward();
      HidePopup("UI-Popup_Confirm_Counter_Apple");
      break;
    }
    case ADType::Open_Salestand: {
      auto* users = Json_UserData::instance;
      if (users && users->UserData) {
        users->UserData->UserData_Hair_Salestand_Cooltime -= kSalestandAdSeconds;
        users->Save_Json_UserData();
      }
      HidePopup("UI-Popup_Confirm_SalestandToAd");
      break;
    }
    case ADType::BoostMode:
      if (GameManager::instance) GameManager::instance->Active_Boostmode();
      HidePopup("UI-Popup_AD_Boostmode");
      break;
    default: {
      // The grant is the asking screen's; taken so that one video grants once.
      auto granted = std::move(granted_);
      granted_ = nullptr;
      if (granted) granted();
      else plat::Log::Info("Rewarded video watched for " + event + " with no screen waiting for it");
      break;
    }
  }
}
