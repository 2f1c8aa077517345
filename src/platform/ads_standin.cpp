/*
 * Plays the part of an ad service locally, with results chosen by settings. Calls mostly just
 * queue an answer through Later, and the answer reaches the listeners as an event through Send. A
 * rewarded video also draws an overlay with a progress bar and a close button; its timer and that
 * button both finish in EndVideo. Init must come with a well-formed key before videos are
 * available or banners react, and an interstitial must be loaded before it can be shown.
 */
#include "platform/ads_standin.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/standin_answer.h"

namespace plat {
namespace {
constexpr const char* kDefaultPlacement = "DefaultRewardedVideo";
constexpr float kScreenW = 720, kScreenH = 1280, kPixelsPerSize = 100;
constexpr int kOverlayOrder = 1000;  // over every popup, the fade and the tutorial

// Exactly eight characters, digits or a to f; an upper-case A is refused. The unsigned char
// matters because isdigit is undefined for negative values.
bool IsAppKeyForm(const std::string& key) {
  return key.size() == 8 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

void Box(GameObject& obj, float w, float h) {
  obj.size = 1;
  // Turns pixels into scale at 100 pixels a unit: the 720 by 1280 screen becomes 7.2 by 12.8.
  obj.scale = {w / kPixelsPerSize, h / kPixelsPerSize, 1};
}

GameObject* Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, float w, float h) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  obj->image.emplace();
  obj->image->sprite = sprite;
  Box(*obj, w, h);
  return obj;
}

// Fills the overlay's bar as the video plays.
class AdProgress : public Behaviour {
 public:
  GameObject* bar = nullptr;
  double seconds = 1, started = 0;
  // Unscaled time keeps the bar independent of the game's time scale.
  void Awake() override { started = Runtime::Current().unscaledTime(); }
  void FixedUpdate() override {
    if (!bar || !bar->image) return;
    // The lower bound avoids dividing by zero when the settings ask for a video of 0 seconds. Two
    // seconds into a five second video gives 0.4.
    double done = (Runtime::Current().unscaledTime() - started) / std::max(seconds, 0.01);
    bar->image->SetFill(float(std::clamp(done, 0.0, 1.0)));
  }
};
}  // namespace

// Matches whole words in lower case only; anything else gives no value, which FromSettings logs
// before keeping its default.
std::optional<AdVideoOutcome> AdsStandinConfig::ParseOutcome(const std::string& text) {
  if (text == "completed") return AdVideoOutcome::Completed;
  if (text == "skipped") return AdVideoOutcome::Skipped;
  if (text == "failed") return AdVideoOutcome::Failed;
  if (text == "none_ready") return AdVideoOutcome::NoneReady;
  if (text == "ended_without_reward") return AdVideoOutcome::EndedWithoutReward;
  return std::nullopt;
}

AdsStandinConfig AdsStandinConfig::FromSettings(const Settings& s) {
  AdsStandinConfig c;
  const std::string outcome = s.GetString("ads_standin_video_outcome", "completed");
  if (auto parsed = ParseOutcome(outcome))
    c.videoOutcome = *parsed;
  else
    Log::Error("ads stand-in: unknown ads_standin_video_outcome \"" + outcome + "\"; videos complete");
  // Lengths outside 0 to 60 are pulled to the nearer end, so 90 becomes 60. Negative offerwall
  // credits likewise become 0, which ShowOfferwall treats as a visit that earns nothing.
  c.videoSeconds = std::clamp(s.GetDouble("ads_standin_video_seconds", c.videoSeconds), 0.0, 60.0);
  c.rewardName = s.GetString("ads_standin_reward_name", c.rewardName);
  c.rewardAmount = s.GetInt("ads_standin_reward_amount", c.rewardAmount);
  // Taken as free text: "fail_load" and "fail_show" cause failures, and any other word lets
  // interstitials succeed.
  c.interstitial = s.GetString("ads_standin_interstitial", c.interstitial);
  c.offerwallCredits = std::max(0, s.GetInt("ads_standin_offerwall_credits", c.offerwallCredits));
  return c;
}

AdsStandin::AdsStandin(AdsStandinConfig config) : config_(std::move(config)) {}

// The overlay is an object in the scene and would otherwise stay on screen after the service has
// gone.
AdsStandin::~AdsStandin() { HideOverlay(); }

void AdsStandin::Later(double seconds, std::function<void()> fn) {
  AnswerLater(alive_, seconds, std::move(fn), "ads stand-in");
}

void AdsStandin::Send(AdEvent event) {
  // A listener may remove itself (or another) while hearing the event.
  auto listeners = listeners_;
  // Walks the copy but checks the live list before each call, so a listener removed during the
  // event is skipped. One added during it first hears the next event.
  for (auto& [id, listener] : listeners) {
    bool still = std::any_of(listeners_.begin(), listeners_.end(), [id = id](auto& l) { return l.first == id; });
    if (still && listener) listener(event);
  }
}

void AdsStandin::Send(AdEventKind kind) {
  AdEvent event;
  event.kind = kind;
  Send(std::move(event));
}

int AdsStandin::AddListener(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  // Numbers only go up and are not reused, so removing an old id cannot hit a newer listener.
  // Removing an unknown id does nothing.
  return nextListener_++;
}

void AdsStandin::RemoveListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                   listeners_.end());
}

void AdsStandin::RequestAdvertisingId(std::function<void(const std::string&)> done) {
  Later(config_.latencySeconds, [done = std::move(done)] {
    std::random_device rd;
    char buf[40];
    // Builds a random identifier in the 8-4-4-4-12 layout, 36 characters and the closing zero in a
    // buffer of 40. It is not stored, so each request gets a new one.
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%08x%04x", unsigned(rd()), unsigned(rd() & 0xffff),
                  unsigned(rd() & 0xffff), unsigned(rd() & 0xffff), unsigned(rd()), unsigned(rd() & 0xffff));
    if (done) done(buf);
  });
}

void AdsStandin::Init(const std::string& appKey, const std::string& /*userId*/) {
  if (!IsAppKeyForm(appKey)) {
    Log::Error("ads stand-in: the application key is not 8 lower-case hexadecimal digits; ads stay off");
    return;
  }
  // Set at once, while the event follows after the latency, so calls made right after Init already
  // find the service on. If the settings say no video is ready, that event reports false.
  initialized_ = true;
  Later(config_.latencySeconds, [this] {
    AdEvent event;
    event.kind = AdEventKind::VideoAvailabilityChanged;
    event.available = IsRewardedVideoAvailable();
    Send(event);
  });
}

void AdsStandin::ValidateIntegration() const {
  Log::Info(std::string("ads stand-in: integration ") + (initialized_ ? "valid" : "not initialised") +
            "; rewarded video, interstitial and banner units");
}

bool AdsStandin::IsRewardedVideoAvailable() const {
  return initialized_ && config_.videoOutcome != AdVideoOutcome::NoneReady;
}

void AdsStandin::ShowRewardedVideo(const std::string& placementName) {
  const uint64_t video = ++video_;
  if (playing_ || !IsRewardedVideoAvailable() || config_.videoOutcome == AdVideoOutcome::Failed) {
    // The reasons are tested in this order, so a video already showing is reported before anything
    // else. The pointer leads to a string literal and is still valid when the delayed answer uses
    // it.
    const char* why = playing_                      ? "a video is already showing"
                      : !IsRewardedVideoAvailable() ? "no video available"
                                                    : "the video failed to show";
    Later(config_.latencySeconds, [this, why] {
      AdEvent event;
      event.kind = AdEventKind::VideoShowFailed;
      event.error = why;
      Send(event);
    });
    return;
  }
  playing_ = true;
  // Kept for the reward event, which reports this placement; an empty name is replaced by the
  // default one.
  placement_ = {placementName.empty() ? kDefaultPlacement : placementName, config_.rewardName, config_.rewardAmount};
  const AdVideoOutcome outcome = config_.videoOutcome;
  Later(config_.latencySeconds, [this, video, outcome] {
    if (video != video_ || !playing_) return;
    ShowOverlay();
    Send(AdEventKind::VideoOpened);
    Send(AdEventKind::VideoStarted);
    const bool skipped = outcome == AdVideoOutcome::Skipped;
    // A skipped video stops halfway: with 30 seconds set it closes after 15, without VideoEnded or
    // a reward. One that ends without reward runs its full length and sends VideoEnded and
    // VideoClosed; a completed one sends VideoRewarded between them.
    Later(skipped ? config_.videoSeconds / 2 : config_.videoSeconds,
          [this, video, outcome, skipped] { EndVideo(video, !skipped, outcome == AdVideoOutcome::Completed); });
  });
}

void AdsStandin::CloseVideo() {
  // The close button forfeits the reward whatever outcome is configured, and no VideoEnded is
  // sent.
  if (playing_) EndVideo(video_, false, false);
}

void AdsStandin::EndVideo(uint64_t video, bool reachedEnd, bool rewarded) {
  // The timer still fires after the close button has ended the video. It then finds playing_
  // false, or a newer number if another video has begun, and does nothing.
  if (video != video_ || !playing_) return;
  // Cleared before the events go out, so a listener that asks for another video on VideoClosed is
  // not refused because of this one.
  playing_ = false;
  HideOverlay();
  if (reachedEnd) Send(AdEventKind::VideoEnded);
  if (rewarded) {
    AdEvent event;
    event.kind = AdEventKind::VideoRewarded;
    event.placement = placement_;
    Send(event);
  }
  Send(AdEventKind::VideoClosed);
}

void AdsStandin::ShowOverlay() {
  // Removes any earlier overlay first, so there is at most one. Without a runtime nothing is
  // drawn, but ShowRewardedVideo's callback sends its events all the same.
  HideOverlay();
  if (!Runtime::HasCurrent()) return;
  Runtime& rt = Runtime::Current();
  GameObject* canvas = rt.CreateObject("AdStandin_Canvas");
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kOverlayOrder;
  GameObject* screen = Picture(*canvas, "AdStandin_Screen", "Solid", {}, kScreenW, kScreenH);
  screen->color = {0.12f, 0.1f, 0.14f, 0.94f};
  screen->onRelease = [] {};  // the video takes every tap beside its close button
  Picture(*canvas, "AdStandin_Video", "Icon_Video", {0, 80, 0}, 240, 240);
  Picture(*canvas, "AdStandin_Progress_Back", "Gauge_Back", {0, -140, 0}, 480, 36);
  auto* progress = canvas->AddComponent<AdProgress>();
  progress->bar = Picture(*canvas, "AdStandin_Progress", "Gauge_Fill", {0, -140, 0}, 480, 36);
  progress->bar->image->SetFill(0);
  // The full length even for a skipped video, whose bar therefore stops at about half.
  progress->seconds = config_.videoSeconds;
  GameObject* close = Picture(*canvas, "AdStandin_Close", "Popup_Button_Close", {300, 580, 0}, 72, 72);
  close->button.emplace();
  // The button belongs to the scene and could outlive the service. The weak pointer does not keep
  // the token alive, so a late tap sees it expired and leaves this alone.
  std::weak_ptr<int> alive = alive_;
  close->button->AddListener([this, alive] {
    if (!alive.expired()) CloseVideo();
  });
  overlay_ = canvas->Ref();
}

void AdsStandin::HideOverlay() {
  if (overlay_ && Runtime::HasCurrent()) Runtime::Current().Destroy(overlay_.get());
  overlay_ = ObjRef();
}

void AdsStandin::ShowBanner(bool shown) {
  // Requests before Init are dropped, not remembered, and repeating the current state does
  // nothing.
  if (!initialized_ || bannerShown_ == shown) return;
  bannerShown_ = shown;
  Log::Info(shown ? "ads stand-in: banner shown at the bottom" : "ads stand-in: banner hidden");
}

void AdsStandin::LoadInterstitial() {
  Later(config_.latencySeconds, [this] {
    AdEvent event;
    // Decided when the answer is due, not when the call is made, so an Init that succeeds within
    // the latency still counts.
    if (!initialized_ || config_.interstitial == "fail_load") {
      event.kind = AdEventKind::InterstitialLoadFailed;
      event.error = initialized_ ? "no fill" : "not initialised";
    } else {
      interstitialReady_ = true;
      event.kind = AdEventKind::InterstitialReady;
    }
    Send(event);
  });
}

void AdsStandin::ShowInterstitial() {
  Later(config_.latencySeconds, [this] {
    if (!interstitialReady_ || config_.interstitial == "fail_show") {
      AdEvent event;
      event.kind = AdEventKind::InterstitialShowFailed;
      event.error = interstitialReady_ ? "the interstitial failed to show" : "no interstitial loaded";
      Send(event);
      return;
    }
    // One load pays for one show; the next needs another LoadInterstitial. A configured show
    // failure returns earlier and leaves the loaded one ready.
    interstitialReady_ = false;
    Send(AdEventKind::InterstitialOpened);
    Send(AdEventKind::InterstitialShowSucceeded);
    Later(config_.videoSeconds, [this] { Send(AdEventKind::InterstitialClosed); });
  });
}

void AdsStandin::ConnectOfferwall(const std::string& connectKey) {
  // Only whether the key is empty is kept for the answer. An empty key also ends an earlier
  // connection, as the flag is overwritten either way.
  Later(config_.latencySeconds, [this, ok = !connectKey.empty()] {
    if (!ok) Log::Error("ads stand-in: no offerwall connection key is set");
    offerwallConnected_ = ok;
    AdEvent event;
    event.kind = AdEventKind::OfferwallConnected;
    event.available = ok;
    Send(event);
  });
}

void AdsStandin::ShowOfferwall(const std::string& /*placementName*/) {
  Later(config_.latencySeconds, [this] {
    if (!IsOfferwallAvailable()) {
      AdEvent event;
      event.kind = AdEventKind::OfferwallShowFailed;
      event.error = "the offerwall is not available";
      Send(event);
      return;
    }
    Send(AdEventKind::OfferwallOpened);
    // A visit watches one video offer; it earns what the settings say.
    Send(AdEventKind::OfferwallVideoStarted);
    Later(config_.videoSeconds, [this] {
      const int earned = config_.offerwallCredits;
      // With no credits set, the visit sends only its opening, the start of the video and the
      // closing.
      if (earned > 0) {
        Send(AdEventKind::OfferwallVideoCompleted);
        // The room left is compared first because adding past the limit would overflow a signed
        // int. With 10 left and 25 earned the total stops at INT32_MAX, while the event below
        // still reports 25.
        earnedTotal_ = earnedTotal_ > INT32_MAX - earned ? INT32_MAX : earnedTotal_ + earned;
        AdEvent event;
        event.kind = AdEventKind::OfferwallCredited;
        event.amount = earned;
        event.currency = config_.offerwallCurrency;
        Send(event);
      }
      Send(AdEventKind::OfferwallClosed);
    });
  });
}

void AdsStandin::GetOfferwallCredits() {
  Later(config_.latencySeconds, [this] {
    AdEvent event;
    if (!IsOfferwallAvailable()) {
      event.kind = AdEventKind::OfferwallCreditsFailed;
      event.error = "the offerwall is not available";
    } else {
      event.kind = AdEventKind::OfferwallBalance;
      // The running total, which asking does not reset: after two visits of 50 each request
      // answers 100. A listener must not add it to the amounts from OfferwallCredited, which it
      // already contains.
      event.amount = earnedTotal_;
    }
    Send(event);
  });
}

}  // namespace plat
