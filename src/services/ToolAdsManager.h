#pragma once
// The ad facade: the bottom banner and rewarded videos. No ad network is wired
// in this build, so every video request is answered as "no video ready".
#include <functional>
#include <string>

#include "platform/singleton.h"

// One video's result as the ad network reports it.
struct PlacementReward {
  std::string placementName, rewardName;
  int rewardAmount = 0;
};

class ToolAdsManager : public plat::SceneSingleton<ToolAdsManager> {
 public:
  using VideoCallback = std::function<void(const PlacementReward&, bool completed)>;
  static constexpr const char* kAdWaitKey = "Ad_Wait_Message";

  bool isBanner = false;
  void ShowBannerAd(bool value);
  void ShowVideoAd(VideoCallback callback, const std::string& placementName);
};
