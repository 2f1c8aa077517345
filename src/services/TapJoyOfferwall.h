#pragma once
// The offerwall: the player completes offers and earns apples (one unit of the
// service's currency is one apple). Earnings wait in the preference store
// until the player takes them through the reward popup, so they survive a
// restart; each earning adds to what waits, and what waits is paid in full. A
// payment leaves the store only once the apples it gave are stored.
#include <optional>
#include <string>

#include "platform/ads.h"
#include "platform/coroutine.h"
#include "platform/singleton.h"

class TapJoyOfferwall : public plat::SceneSingleton<TapJoyOfferwall> {
 public:
  static constexpr const char* kPlacement = "offerwall_unit";
  static constexpr const char* kPendingKey = "GiveCredits";
  static constexpr const char* kBalanceKey = "currentEarnedCurrencyBalance";
  static constexpr const char* kOfferPopup = "UI-Popup_Offerwall";
  static constexpr const char* kRewardPopup = "UI-Popup_OfferwallReward";

  std::optional<std::string> offerwallPlacement;  // made at the first opening, then reused
  bool videoCompleted = false;                    // a video in the offerwall played to its end since it started

  void ShowOfferwallPopUp();
  void ShowOfferwall();
  void PayCredits();
  // What waits to be paid, as read back from the preference store and checked,
  // less what is being paid now.
  static int PendingCredits();

  void Start() override;
  void OnApplicationPause(bool paused) override;

 protected:
  void OnSingletonAwake() override { paying_ = 0; }
  void OnSingletonDestroy() override;

 private:
  plat::Co SetUp();
  void OnServiceEvent(const plat::AdEvent& event);
  void Earned(const std::string& currency, int amount);
  void ShowRewardPopup();
  void RequestBalance();

  int listener_ = 0;
  static inline int paying_ = 0;  // paid as apples, not yet stored with them
};
