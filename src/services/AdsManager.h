#pragma once
// The wrapper around the ad-mediation service: picks the application key,
// initialises the service, polls readiness, shows videos, banners and
// interstitials, and turns the service's events into its own with plain
// results. The facade (ToolAdsManager) is its only game-side caller.
#include <functional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/coroutine.h"
#include "platform/object.h"

// The ad-mediation service's application keys, one per platform (settings,
// never built in).
struct KeysFile {
  std::string Ironsource_IOSNormal, Ironsource_AndroidNormal;
  static KeysFile FromSettings();
};

// A list of listeners; raising it with none does nothing.
template <typename... Args>
class AdsManagerEvent {
 public:
  using Listener = std::function<void(Args...)>;
  int Add(Listener listener) {
    listeners_.emplace_back(next_, std::move(listener));
    return next_++;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void Raise(Args... args) const {
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners)
      if (listener) listener(args...);
  }
  bool Empty() const { return listeners_.empty(); }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

class AdsManager : public plat::Behaviour {
 public:
  static constexpr double kPollSeconds = 5;

  std::string platformAppKey;
  bool adPlaying = false;
  bool videoended = false;  // the current video's end or reward has been reported
  bool adLastCheckedReady = false;

  AdsManagerEvent<bool> onAdAvaible;
  // placement, completed, error (empty for none)
  AdsManagerEvent<const plat::AdPlacement&, bool, const std::string&> onVideoAdHasEnded;
  AdsManagerEvent<> onInterstitialLoaded;
  AdsManagerEvent<> onInterstitialOpened;
  AdsManagerEvent<bool, const std::string&> onInterstitialClosed;
  AdsManagerEvent<> onInterstitialClicEvent;
  AdsManagerEvent<int, bool, const std::string&> onOfferwallCreditAvaible;

  bool adReady() const;
  bool interstitialReady() const;
  bool offerwallReady() const;

  void ShowVideo(const std::string& placementName);
  void ShowBannerAd(bool status);
  void LoadInterstitial();
  void ShowInsterstitial();
  void GetOfferWallCredits();
  void ShowOfferwall();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  static plat::AdService* Service();
  void OnServiceEvent(const plat::AdEvent& event);
  void AdAvailable(bool value);
  void AdFinished(const plat::AdPlacement& placement);
  void VideoResult(const plat::AdPlacement& placement, bool completed, const std::string& error);
  plat::Co CreditCheck();
  plat::Co ReadinessPoll();

  int listener_ = 0;
  bool resultSent_ = false;  // the current video's one result has been raised
  uint64_t videoNumber_ = 0;
};
