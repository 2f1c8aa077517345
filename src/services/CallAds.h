#pragma once
// A developer's test panel for the ad facade: a rewarded video, an
// interstitial and the banner, each on its own button, with every result
// written to the log. No game screen leads to it.
#include "platform/object.h"

class ToolAdsManager;

class CallAds : public plat::Behaviour {
 public:
  ToolAdsManager* toolAds = nullptr;
  plat::GameObject* video = nullptr;
  plat::GameObject* interstitial = nullptr;
  plat::GameObject* banner = nullptr;
  bool bannerShowing = false;

  void Start() override;
  void ToggleBanner();
  void Paid(int amount, bool completed);
};
