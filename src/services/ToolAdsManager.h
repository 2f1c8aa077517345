#pragma once
// The ad facade the game calls: rewarded videos with one result per request,
// the bottom banner, interstitials and the offerwall's credits. It keeps the
// callback of the one video in flight and shows a loading overlay meanwhile;
// the wrapper (AdsManager) speaks to the ad service.
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/singleton.h"

class AdsManager;

// One video's result as the ad network reports it: placement, reward name and
// amount (an integer from the network, held as a double).
struct PlacementReward {
  std::string PlacementName, Type;
  double Amount = 0;
};

class ToolAdsManager : public plat::SceneSingleton<ToolAdsManager> {
 public:
  using VideoCallback = std::function<void(const PlacementReward&, bool completed)>;
  static constexpr const char* kAdWaitKey = "Ad_Wait_Message";

  AdsManager* _adsManager = nullptr;
  plat::GameObject* loaderObject = nullptr;
  bool itsSubscribed = false;
  bool isBanner = false;
  // Relays the wrapper's readiness.
  std::function<void(bool avaible)> onVideoAdAvaible;

  AdsManager* adsManager() const { return _adsManager; }

  // Every request is answered exactly once: a second request while a video is
  // in flight is answered "not completed" at once and leaves the first alone.
  void ShowVideoAd(VideoCallback callback, const std::string& placementName);
  void ShowBannerAd(bool value);
  // A screen's banner: asked for once while the screen is up and may show one
  // (`loadBanner` is the screen's own flag), given back when it closes.
  static void Show_Screen_Banner(bool& loadBanner, bool allowed);
  static void Hide_Screen_Banner(bool& loadBanner);
  bool IsAdAvaible() const;
  bool IsInterstitialAvaible() const;
  void LoadInterstitial(std::function<void()> OnLoaded, std::function<void()> OnShow,
                        std::function<void(bool)> OnClose);
  void ShowInterstitial(std::function<void()> callback = {});
  void SetInterstitialClickAction(std::function<void()> onClickCallback);
  void CheckOfferwallCredits();
  bool IsVideoInFlight() const { return bool(_videoEndCallback); }

 protected:
  void OnSingletonAwake() override;
  void OnDisable() override;
  void OnSingletonDestroy() override { Unsubscribe(); }

 private:
  void Subscribe();
  void Unsubscribe();
  void OnVideoHasFinished(const PlacementReward& reward, bool completed);
  void ShowLoader(bool shown);

  VideoCallback _videoEndCallback;
  std::function<void()> _onInterstitialLoadedCallback, _onInterstitialShowedCallback, _onIntertitialClickCallback;
  std::function<void(bool)> _onInterstitialClosedCallback;
  std::vector<std::function<void()>> unsubscribe_;
};
