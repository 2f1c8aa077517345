#pragma once
// A booted game whose ads are played by the ad-mediation stand-in, so videos,
// the offerwall and their answers run as in play (in virtual time).
#include <memory>

#include "platform/ads_standin.h"
#include "support/GameFixture.h"

class AdsFixture : public GameFixture {
 protected:
  static constexpr const char* kAppKey = "7d20f4e6";  // any key of the service's form

  // Call before booting; the stand-in's outcomes can be changed at any time.
  void InstallAds(plat::AdsStandinConfig config = {}) {
    env.settings.Set("ads_app_key_ios", kAppKey);
    env.settings.Set("offerwall_connect_key", "test-offerwall");
    auto standin = std::make_unique<plat::AdsStandin>(std::move(config));
    ads = standin.get();
    env.ads = std::move(standin);
  }
  plat::AdsStandin* ads = nullptr;  // owned by env
};
