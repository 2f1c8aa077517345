/*
 * Passes the game's ad requests to AdsManager and brings its events back to the callers'
 * callbacks. Subscribe hooks the wrapper's events at awake and stores one remover for each;
 * Unsubscribe runs them. A caller's callback waits in a member until its event comes, and is
 * emptied out before it is called, so it runs at most once.
 */
#include "services/ToolAdsManager.h"

#include "core/GameManager.h"
#include "platform/log.h"
#include "playerdata/Json_TextData.h"
#include "services/AdsManager.h"

// Nothing else calls Subscribe, so _adsManager must be wired before this object awakes.
void ToolAdsManager::OnSingletonAwake() { Subscribe(); }

void ToolAdsManager::OnDisable() {
  if (itsSubscribed && _adsManager) {
    Unsubscribe();
    itsSubscribed = false;
  }
}

void ToolAdsManager::Subscribe() {
  // A filled unsubscribe_ means the hooks are in place; adding them again would deliver every
  // event twice.
  if (_adsManager && unsubscribe_.empty()) {
    // The removers keep this pointer, so they act on the wrapper that was hooked even if
    // _adsManager changes later.
    AdsManager* ads = _adsManager;
    int id = ads->onAdAvaible.Add(Guard([this](bool status) {
      if (onVideoAdAvaible) onVideoAdAvaible(status);
    }));
    unsubscribe_.push_back([ads, id] { ads->onAdAvaible.Remove(id); });
    id = ads->onVideoAdHasEnded.Add(Guard([this](const plat::AdPlacement& placement, bool completed,
                                                 const std::string& /*error*/) {
      OnVideoHasFinished({placement.placementName, placement.rewardName, double(placement.rewardAmount)}, completed);
    }));
    unsubscribe_.push_back([ads, id] { ads->onVideoAdHasEnded.Remove(id); });
    // A loaded interstitial is shown at once, after the caller's loaded callback, so
    // LoadInterstitial alone is enough to bring it up.
    id = ads->onInterstitialLoaded.Add(Guard([this] {
      if (auto loaded = std::exchange(_onInterstitialLoadedCallback, nullptr)) loaded();
      if (_adsManager) _adsManager->ShowInsterstitial();
    }));
    unsubscribe_.push_back([ads, id] { ads->onInterstitialLoaded.Remove(id); });
    id = ads->onInterstitialOpened.Add(Guard([this] {
      if (auto showed = std::exchange(_onInterstitialShowedCallback, nullptr)) showed();
    }));
    unsubscribe_.push_back([ads, id] { ads->onInterstitialOpened.Remove(id); });
    id = ads->onInterstitialClosed.Add(Guard([this](bool closed, const std::string& /*error*/) {
      if (auto onClose = std::exchange(_onInterstitialClosedCallback, nullptr)) onClose(closed);
    }));
    unsubscribe_.push_back([ads, id] { ads->onInterstitialClosed.Remove(id); });
    id = ads->onInterstitialClicEvent.Add(Guard([this] {
      if (auto click = std::exchange(_onIntertitialClickCallback, nullptr)) click();
    }));
    unsubscribe_.push_back([ads, id] { ads->onInterstitialClicEvent.Remove(id); });
  }
  itsSubscribed = true;
}

// Clearing the list makes a second call do nothing, which matters because OnDisable and
// OnSingletonDestroy can both get here.
void ToolAdsManager::Unsubscribe() {
  // The wrapper lives on this object or beside it; both go with the scene.
  for (auto& remove : unsubscribe_) remove();
  unsubscribe_.clear();
}

void ToolAdsManager::ShowLoader(bool shown) {
  if (loaderObject) loaderObject->SetActive(shown);
}

void ToolAdsManager::ShowVideoAd(VideoCallback callback, const std::string& placementName) {
  // A held callback is the sign of a video in flight. The new caller gets false with amount 0, and
  // the loader stays up for the first.
  if (_videoEndCallback) {
    plat::Log::Info("A rewarded video is already in flight; this request is answered as not watched");
    if (callback) callback(PlacementReward{placementName, "", 0}, false);
    return;
  }
  if (!_adsManager) {
    plat::Log::Info("No rewarded video is ready: no ad service is wired");
    if (GameManager::instance && Json_TextData::instance)
      GameManager::instance->Send_System_Message(Json_TextData::instance->GetTextData(kAdWaitKey));
    if (callback) callback(PlacementReward{placementName, "", 0}, false);
    return;
  }
  // The callback and the loader are set before ShowVideo, so a result that comes back during that
  // call still finds its callback and hides the loader.
  _videoEndCallback = std::move(callback);
  ShowLoader(true);
  _adsManager->ShowVideo(placementName);
}

void ToolAdsManager::OnVideoHasFinished(const PlacementReward& reward, bool completed) {
  plat::Log::Info("Quor OnVideoHasFinished");
  ShowLoader(false);
  // The slot is emptied before the call, so the callback may itself request another video without
  // being refused as in flight.
  if (auto callback = std::exchange(_videoEndCallback, nullptr)) callback(reward, completed);
}

void ToolAdsManager::ShowBannerAd(bool value) {
  if (!_adsManager) return;
  // Recorded only when the request reaches a wrapper, so isBanner keeps the last value passed on.
  isBanner = value;
  _adsManager->ShowBannerAd(value);
}

bool ToolAdsManager::IsAdAvaible() const { return _adsManager && _adsManager->adReady(); }
bool ToolAdsManager::IsInterstitialAvaible() const { return _adsManager && _adsManager->interstitialReady(); }

void ToolAdsManager::LoadInterstitial(std::function<void()> OnLoaded, std::function<void()> OnShow,
                                      std::function<void(bool)> OnClose) {
  // Without a wrapper none of the three callbacks is kept or called.
  if (!_adsManager) return;
  _onInterstitialLoadedCallback = std::move(OnLoaded);
  _onInterstitialShowedCallback = std::move(OnShow);
  _onInterstitialClosedCallback = std::move(OnClose);
  plat::Log::Info(gameObject()->name + ", LoadInterstitial");
  _adsManager->LoadInterstitial();
}

void ToolAdsManager::ShowInterstitial(std::function<void()> /*callback*/) {
  if (!_adsManager) return;
  plat::Log::Info(gameObject()->name + ", ShowInsterstitial");
  _adsManager->ShowInsterstitial();
}

// Serves one click: the click event empties the slot, so it must be set again for the next
// interstitial.
void ToolAdsManager::SetInterstitialClickAction(std::function<void()> onClickCallback) {
  _onIntertitialClickCallback = std::move(onClickCallback);
}

void ToolAdsManager::CheckOfferwallCredits() {
  if (_adsManager) _adsManager->GetOfferWallCredits();
}

// The caller's flag makes repeated calls harmless: once true, nothing more is asked until
// Hide_Screen_Banner clears it. A call that is not allowed leaves the flag false, so a later one
// can still succeed.
void ToolAdsManager::Show_Screen_Banner(bool& loadBanner, bool allowed) {
  if (loadBanner || !allowed) return;
  loadBanner = true;
  if (instance) instance->ShowBannerAd(true);
}

void ToolAdsManager::Hide_Screen_Banner(bool& loadBanner) {
  loadBanner = false;
  if (instance) instance->ShowBannerAd(false);
}
