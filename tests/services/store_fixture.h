#pragma once
// A returning player's shop with the ad and the purchasing stand-ins and the
// shipped settings, so videos and purchase sheets run as in play.
#include <string>

#include "platform/popup.h"
#include "platform/purchases_standin.h"
#include "platform/resources.h"
#include "services/ads_fixture.h"

class StoreFixture : public AdsFixture {
 protected:
  void SetUp() override {
    env.settings.Load(plat::Resources::Root() / "settings_default.json", {});
    InstallAds();
    auto purchases = std::make_unique<plat::PurchasesStandin>(plat::PurchasesStandinConfig::FromSettings(env.settings));
    sheet = purchases.get();
    env.purchases = std::move(purchases);
    ASSERT_TRUE(BootReturningPlayer());
    Close_All();
  }
  void Close_All() {
    for (const std::string& name : rt.popups().VisibleNames()) rt.popups().Hide(name);
    RunFor(0.1);
  }
  bool Visible(const std::string& popup) { return rt.popups().IsVisible(popup); }

  plat::PurchasesStandin* sheet = nullptr;  // owned by env
};
