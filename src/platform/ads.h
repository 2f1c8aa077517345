#pragma once
// The ad-mediation service: rewarded videos, banners, interstitials and the
// offerwall, as calls and a stream of events. Ours is a local stand-in
// (ads_standin.h); every event comes later, on the loop, never inside a call.
#include <functional>
#include <string>

namespace plat {

// A rewarded video's placement as the service reports it.
struct AdPlacement {
  std::string placementName, rewardName;
  int rewardAmount = 0;
};

enum class AdEventKind {
  VideoAvailabilityChanged,  // `available`
  VideoOpened,
  VideoStarted,
  VideoEnded,
  VideoRewarded,    // `placement`
  VideoShowFailed,  // `error`
  VideoClosed,
  InterstitialReady,
  InterstitialLoadFailed,  // `error`
  InterstitialOpened,
  InterstitialShowSucceeded,
  InterstitialShowFailed,  // `error`
  InterstitialClicked,
  InterstitialClosed,
  OfferwallConnected,  // `available`: the connection succeeded
  OfferwallOpened,
  OfferwallShowFailed,     // `error`
  OfferwallCredited,       // `amount` newly earned, in `currency`
  OfferwallBalance,        // `amount`: everything earned so far
  OfferwallCreditsFailed,  // `error`
  OfferwallClosed,
  // A video offer played inside the offerwall.
  OfferwallVideoStarted,
  OfferwallVideoFailed,  // `error`
  OfferwallVideoCompleted,
};

struct AdEvent {
  AdEventKind kind = AdEventKind::VideoClosed;
  AdPlacement placement;
  bool available = false;
  int amount = 0;
  std::string currency, error;
};

class AdService {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  virtual ~AdService() = default;

  // Listeners hear every event; a removed one hears nothing more.
  virtual int AddListener(Listener listener) = 0;
  virtual void RemoveListener(int id) = 0;

  // The advertising identifier, answered later; empty when the device gives none.
  virtual void RequestAdvertisingId(std::function<void(const std::string&)> done) = 0;
  virtual void Init(const std::string& appKey, const std::string& userId) = 0;
  virtual bool IsInitialized() const = 0;
  // Writes a diagnostic of the set-up to the log.
  virtual void ValidateIntegration() const = 0;
  virtual void SetPaused(bool paused) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placementName) = 0;

  virtual void ShowBanner(bool shown) = 0;
  virtual bool IsBannerShown() const = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void ConnectOfferwall(const std::string& connectKey) = 0;
  virtual bool IsOfferwallConnected() const = 0;
  virtual bool IsOfferwallAvailable() const = 0;
  virtual void ShowOfferwall(const std::string& placementName) = 0;
  virtual void GetOfferwallCredits() = 0;  // OfferwallBalance or OfferwallCreditsFailed
};

}  // namespace plat
