#include "services/ToolAdsManager.h"

#include "core/GameManager.h"
#include "playerdata/Json_TextData.h"
#include "platform/log.h"

void ToolAdsManager::ShowBannerAd(bool value) { isBanner = value; }

void ToolAdsManager::ShowVideoAd(VideoCallback callback, const std::string& placementName) {
  plat::Log::Info("No rewarded video is ready" + (placementName.empty() ? std::string() : " for " + placementName));
  if (GameManager::instance && Json_TextData::instance)
    GameManager::instance->Send_System_Message(Json_TextData::instance->GetTextData(kAdWaitKey));
  if (callback) callback(PlacementReward{placementName, "", 0}, false);
}
