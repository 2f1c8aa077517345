#pragma once
// The ad-mediation stand-in: what an ad service does in the ways the game can
// observe. A rewarded video plays as a short overlay over the window (a dark
// screen, a progress bar and a close button) and then completes, is skipped
// or fails, as its settings or a test choose; banners show and hide;
// interstitials load and show; the offerwall opens, credits its currency and
// closes. Every event is sent a little later on the loop.
//
//   plat::AdsStandin ads(plat::AdsStandinConfig::FromSettings(env.settings));
//   ads.config().videoOutcome = plat::AdVideoOutcome::Skipped;  // a test picks the next outcome
//
// Settings (defaults in resources/settings_default.json):
//   "ads_standin_video_outcome"  "completed" | "skipped" | "failed" | "none_ready" | "ended_without_reward"
//   "ads_standin_video_seconds"  how long a video plays
//   "ads_standin_reward_name", "ads_standin_reward_amount"  what a completed video reports
//   "ads_standin_interstitial"   "shown" | "fail_load" | "fail_show"
//   "ads_standin_offerwall_credits"  currency earned at each visit of the offerwall
//
// Not imitated (only a phone has them): the advertising identifier is a random
// one per run, never written anywhere; integration validation checks the
// application key's form and logs the result.
#include <memory>
#include <optional>
#include <vector>

#include "platform/ads.h"
#include "platform/object.h"
#include "platform/settings.h"

namespace plat {

enum class AdVideoOutcome { Completed, Skipped, Failed, NoneReady, EndedWithoutReward };

struct AdsStandinConfig {
  AdVideoOutcome videoOutcome = AdVideoOutcome::Completed;
  double videoSeconds = 3;
  std::string rewardName = "Reward";
  int rewardAmount = 1;
  std::string interstitial = "shown";
  int offerwallCredits = 250;
  std::string offerwallCurrency = "Apple";
  double latencySeconds = 0.05;  // loop seconds before an answer

  static AdsStandinConfig FromSettings(const Settings& settings);
  static std::optional<AdVideoOutcome> ParseOutcome(const std::string& text);
};

class AdsStandin : public AdService {
 public:
  explicit AdsStandin(AdsStandinConfig config = {});
  ~AdsStandin() override;
  AdsStandin(const AdsStandin&) = delete;
  AdsStandin& operator=(const AdsStandin&) = delete;

  AdsStandinConfig& config() { return config_; }
  bool IsVideoPlaying() const { return playing_; }
  // The person closes the playing video early (the overlay's close button).
  void CloseVideo();

  int AddListener(Listener listener) override;
  void RemoveListener(int id) override;
  void RequestAdvertisingId(std::function<void(const std::string&)> done) override;
  void Init(const std::string& appKey, const std::string& userId) override;
  bool IsInitialized() const override { return initialized_; }
  void ValidateIntegration() const override;
  void SetPaused(bool paused) override { paused_ = paused; }

  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(const std::string& placementName) override;

  void ShowBanner(bool shown) override;
  bool IsBannerShown() const override { return bannerShown_; }

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override;

  void ConnectOfferwall(const std::string& connectKey) override;
  bool IsOfferwallConnected() const override { return offerwallConnected_; }
  bool IsOfferwallAvailable() const override { return initialized_ || offerwallConnected_; }
  void ShowOfferwall(const std::string& placementName) override;
  void GetOfferwallCredits() override;

 private:
  void Later(double seconds, std::function<void()> fn);
  void Send(AdEvent event);
  void Send(AdEventKind kind);
  void EndVideo(uint64_t video, bool reachedEnd, bool rewarded);
  void ShowOverlay();
  void HideOverlay();

  AdsStandinConfig config_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
  bool initialized_ = false, paused_ = false, bannerShown_ = false;
  bool interstitialReady_ = false, offerwallConnected_ = false;
  bool playing_ = false;
  uint64_t video_ = 0;  // the playing video's number; a late timer of an older one does nothing
  AdPlacement placement_;
  int earnedTotal_ = 0;
  ObjRef overlay_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace plat
