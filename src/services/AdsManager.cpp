/*
 * Stands between the game and the ad service. Awake picks the application key and initialises the
 * service once the advertising id has arrived; the two coroutines started there ask for offerwall
 * credits and watch for a ready video. While the component is enabled, OnServiceEvent receives the
 * service's events and turns them into log lines or into raises of this class's own events.
 * ShowVideo opens a numbered request, and resultSent_ with videoNumber_ keeps the result of that
 * request to a single raise, whichever of reward, failure or closing comes first.
 */
#include "services/AdsManager.h"

#include "core/GameManager.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"
#include "services/ToolAdsManager.h"

namespace {
// Passed with results that have no placement to report. It lives as long as the program, so the
// reference handed to listeners does not point at a temporary.
const plat::AdPlacement kEmptyPlacement{};
}

// Null when there is no current environment, or when that environment has no ad service. The
// callers look the service up afresh instead of keeping the pointer.
plat::AdService* AdsManager::Service() { return plat::Env::HasCurrent() ? plat::Env::Current().ads.get() : nullptr; }

bool AdsManager::adReady() const { return Service() && Service()->IsRewardedVideoAvailable(); }
bool AdsManager::interstitialReady() const { return Service() && Service()->IsInterstitialReady(); }
bool AdsManager::offerwallReady() const { return Service() && Service()->IsOfferwallAvailable(); }

KeysFile KeysFile::FromSettings() {
  const auto& settings = plat::Env::Current().settings;
  // The values are filled in by position, so their order must match the field order in KeysFile:
  // iOS first, then Android.
  return {settings.GetString("ads_app_key_ios"), settings.GetString("ads_app_key_android")};
}

void AdsManager::Awake() {
  const KeysFile keys = KeysFile::FromSettings();
  // Only the exact name "Android" selects the Android key; any other platform name gets the iOS
  // one.
  platformAppKey =
      plat::Env::Current().device.platform == "Android" ? keys.Ironsource_AndroidNormal : keys.Ironsource_IOSNormal;
  plat::AdService* service = Service();
  if (!service) return;
  service->RequestAdvertisingId(Guard([this](const std::string& advertisingId) {
    // The id may be answered later than this call, so the service is looked up again and not
    // captured. The coroutines start only after Init, which keeps them from querying a service
    // that has not been initialised.
    plat::AdService* ads = Service();
    if (!ads) return;
    // The identifier goes to the service as its user id and nowhere else.
    ads->Init(platformAppKey, advertisingId);
    StartCoroutine(CreditCheck(), "CreditCheck");
    StartCoroutine(ReadinessPoll(), "ReadinessPoll");
    ads->ValidateIntegration();
  }));
}

plat::Co AdsManager::CreditCheck() {
  co_await plat::WaitRealtime(1);
  // The answer comes back through OnServiceEvent, as a credit or as a credits failure, and not
  // from this call.
  GetOfferWallCredits();
}

plat::Co AdsManager::ReadinessPoll() {
  co_await plat::WaitRealtime(1);
  if (plat::AdService* ads = Service()) ads->ValidateIntegration();
  while (true) {
    const bool ready = adReady();
    // Only a change from not ready to ready is announced here. Readings of false, true, true,
    // false, true raise the event twice, at the second and the fifth; the fall to false is merely
    // remembered.
    if (ready != adLastCheckedReady) {
      adLastCheckedReady = ready;
      if (ready) AdAvailable(true);
    }
    co_await plat::WaitRealtime(kPollSeconds);
  }
}

void AdsManager::OnEnable() {
  plat::AdService* service = Service();
  // A listener_ of 0 means not registered. Enabling again while registered adds nothing, so events
  // are not handled twice.
  if (!service || listener_) return;
  listener_ = service->AddListener(Guard([this](const plat::AdEvent& event) { OnServiceEvent(event); }));
}

void AdsManager::OnDisable() {
  if (plat::AdService* service = Service(); service && listener_) service->RemoveListener(listener_);
  // Cleared even when the service is already gone, so that a later OnEnable can register again.
  listener_ = 0;
}

void AdsManager::OnApplicationPause(bool paused) {
  if (plat::AdService* service = Service()) service->SetPaused(paused);
}

void AdsManager::AdAvailable(bool value) {
  plat::Log::Info(std::string("AdAvailable") + (value ? "True" : "False"));
  onAdAvaible.Raise(value);
}

void AdsManager::AdFinished(const plat::AdPlacement& placement) {
  adPlaying = false;
  // Forgetting the last reading makes the next poll announce a video that is ready, even if
  // readiness did not drop between two polls.
  adLastCheckedReady = false;
  plat::Log::Info("AdFinished");
  VideoResult(placement, true, "");
  videoended = true;
}

void AdsManager::VideoResult(const plat::AdPlacement& placement, bool completed, const std::string& error) {
  if (resultSent_) return;
  // Set before the raise: a listener may call ShowVideo from inside it, which clears the flag for
  // the new request. Setting it afterwards would mark that new request as already answered.
  resultSent_ = true;
  onVideoAdHasEnded.Raise(placement, completed, error);
}

void AdsManager::OnServiceEvent(const plat::AdEvent& event) {
  using K = plat::AdEventKind;
  switch (event.kind) {
    case K::VideoOpened: plat::Log::Info("RewardedVideoAdOpenedEvent"); break;
    case K::VideoStarted: plat::Log::Info("RewardedVideoAdStartedEvent"); break;
    case K::VideoAvailabilityChanged: AdAvailable(event.available); break;
    // The end of playback raises no result, because a reward or a closing event still has to say
    // how the video turned out.
    case K::VideoEnded:
      plat::Log::Info("IronSourceVideoEnd");
      adPlaying = false;
      videoended = true;
      break;
    case K::VideoRewarded: AdFinished(event.placement); break;
    case K::VideoShowFailed:
      plat::Log::Info("IronSourceVideoFailedEnd");
      adPlaying = false;
      VideoResult(kEmptyPlacement, false, event.error);
      break;
    case K::VideoClosed: {
      adPlaying = false;
      plat::Log::Info("IronSourceVideoClosed");
      // A reward reported in the same frame is counted first. A video that
      // ended without a reward is answered too, so nothing is left hanging.
      const uint64_t video = videoNumber_;
      plat::Runtime::Current().AtEndOfFrame(Guard([this, video] {
        // If another request was made before the frame ended, this check belongs to an older one
        // and must stay quiet. For example, video 4 closes and ShowVideo raises the number to 5: 4
        // is not 5, so request 5 is not answered by mistake. If the reward was counted already,
        // VideoResult drops this second answer.
        if (video == videoNumber_) VideoResult(kEmptyPlacement, false, "");
      }));
      break;
    }
    case K::InterstitialReady: onInterstitialLoaded.Raise(); break;
    // A failed load goes out through the closed event with false, so someone waiting for an
    // interstitial hears of the failure without a separate event.
    case K::InterstitialLoadFailed:
      plat::Log::Info("InterstitialAdLoadFailedEvent");
      onInterstitialClosed.Raise(false, event.error);
      break;
    case K::InterstitialShowSucceeded: plat::Log::Info("InterstitialAdShowSucceededEvent"); break;
    case K::InterstitialShowFailed:
      plat::Log::Info("InterstitialAdShowFailedEvent");
      onInterstitialClosed.Raise(false, event.error);
      break;
    case K::InterstitialClicked:
      plat::Log::Info("InterstitialAdClickedEvent");
      onInterstitialClicEvent.Raise();
      break;
    case K::InterstitialOpened: onInterstitialOpened.Raise(); break;
    case K::InterstitialClosed:
      plat::Log::Info("InterstitialAdClosedEvent");
      onInterstitialClosed.Raise(true, "");
      break;
    case K::OfferwallConnected:  // the game's offerwall connects and follows its videos on its own
    case K::OfferwallVideoStarted:
    case K::OfferwallVideoFailed:
    case K::OfferwallVideoCompleted: break;
    case K::OfferwallOpened: plat::Log::Info("OfferwallOpenedEvent"); break;
    case K::OfferwallCredited: onOfferwallCreditAvaible.Raise(event.amount, true, ""); break;
    case K::OfferwallBalance: plat::Log::Info("OfferwallBalanceEvent"); break;
    // Both failures give listeners the same result, amount 0 and not completed, with the service's
    // error text; only the log tells them apart.
    case K::OfferwallShowFailed:
    case K::OfferwallCreditsFailed:
      plat::Log::Info(event.kind == K::OfferwallShowFailed ? "OfferwallShowFailedEvent"
                                                           : "GetOfferwallCreditsFailedEvent");
      onOfferwallCreditAvaible.Raise(0, false, event.error);
      break;
    case K::OfferwallClosed:
      plat::Log::Info("OfferwallClosedEvent");
      // Put off to the end of the frame so that a credit reported in the same frame reaches
      // listeners first. It carries no error text, which sets a plain closing apart from a failure
      // that has one.
      plat::Runtime::Current().AtEndOfFrame(Guard([this] { onOfferwallCreditAvaible.Raise(0, false, ""); }));
      break;
  }
}

void AdsManager::ShowVideo(const std::string& placementName) {
  if (adReady()) {
    if (adPlaying) {
      plat::Log::Info("A rewarded video is already playing");
      return;
    }
    // The state is renewed before the service is called, so an event delivered during that call
    // already finds the new request's number and a cleared result flag.
    adPlaying = true;
    videoended = false;
    resultSent_ = false;
    ++videoNumber_;
    // No null check is needed here, since adReady returns true only when there is a service.
    Service()->ShowRewardedVideo(placementName);
    return;
  }
  plat::Log::Info("No rewarded video is ready");
  // A refused request counts as a request of its own: it gets a new number and an immediate failed
  // result, so the caller is answered and a check still pending from an earlier video no longer
  // matches.
  resultSent_ = false;
  ++videoNumber_;
  VideoResult(kEmptyPlacement, false, "");
  if (GameManager::instance && Json_TextData::instance)
    GameManager::instance->Send_System_Message(Json_TextData::instance->GetTextData(ToolAdsManager::kAdWaitKey));
}

void AdsManager::ShowBannerAd(bool status) {
  if (plat::AdService* service = Service()) service->ShowBanner(status);
}

void AdsManager::LoadInterstitial() {
  if (plat::AdService* service = Service())
    service->LoadInterstitial();
  else
    onInterstitialClosed.Raise(false, "no ad service");
}

void AdsManager::ShowInsterstitial() {
  if (plat::AdService* service = Service())
    service->ShowInterstitial();
  else
    onInterstitialClosed.Raise(false, "no ad service");
}

void AdsManager::GetOfferWallCredits() {
  if (plat::AdService* service = Service()) service->GetOfferwallCredits();
}

void AdsManager::ShowOfferwall() {
  // An offerwall that cannot open is answered at once with the same values as a plain closing: 0,
  // false and no error text.
  if (offerwallReady())
    Service()->ShowOfferwall("");
  else
    onOfferwallCreditAvaible.Raise(0, false, "");
}
