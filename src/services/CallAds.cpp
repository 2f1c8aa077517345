/*
 * Wires three test buttons to the ad facade and logs what comes back. Start attaches the
 * listeners, and offerwall results arrive separately through the wrapper's own event.
 */
#include "services/CallAds.h"

#include <sstream>

#include "platform/log.h"
#include "services/AdsManager.h"
#include "services/ToolAdsManager.h"

void CallAds::Start() {
  // Without the facade nothing is wired at all; the code further down relies on this when it calls
  // toolAds->adsManager().
  if (!toolAds) return;
  if (video && video->button)
    video->button->AddListener(Guard([this] {
      // Checked again at the press, because toolAds is a public pointer that may have been cleared
      // since Start.
      if (!toolAds) return;
      toolAds->ShowVideoAd(
          [](const PlacementReward& reward, bool /*completed*/) {
            std::ostringstream amount;
            amount << reward.Amount;
            plat::Log::Info("Video Reward Placement: " + reward.PlacementName + " Reward: " + reward.Type +
                            " Amount: " + amount.str());
          },
          {});
    }));
  if (interstitial && interstitial->button)
    interstitial->button->AddListener(Guard([this] {
      if (!toolAds) return;
      toolAds->LoadInterstitial({}, {}, [](bool closed) {
        plat::Log::Info(std::string("Interstitial completed: ") + (closed ? "True" : "False"));
      });
    }));
  if (banner && banner->button) banner->button->AddListener(Guard([this] { ToggleBanner(); }));
  // The wrapper lives in the same scene as the panel; the guard covers the panel going first.
  if (AdsManager* ads = toolAds->adsManager())
    ads->onOfferwallCreditAvaible.Add(
        Guard([this](int amount, bool completed, const std::string& /*error*/) { Paid(amount, completed); }));
}

void CallAds::ToggleBanner() {
  // Flipped before the call, so with the initial false the first press asks for the banner to be
  // shown and the second for it to be hidden.
  bannerShowing = !bannerShowing;
  if (toolAds) toolAds->ShowBannerAd(bannerShowing);
}

void CallAds::Paid(int amount, bool completed) {
  plat::Log::Info("Offerwall amount: " + std::to_string(amount) + " " + (completed ? "True" : "False"));
}
