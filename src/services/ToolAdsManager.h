#pragma once
#include "platform/singleton.h"

// The ad facade: the bottom banner.
class ToolAdsManager : public plat::SceneSingleton<ToolAdsManager> {
 public:
  bool isBanner = false;
  void ShowBannerAd(bool value);
};
