/*
 * Takes the player through a chain of scenes in which the title fades in, a loading bar fills,
 * taps raise a counter and a menu submits that counter as a score. The delayed steps run as
 * coroutines, so a button handler returns at once and the scene or popup changes later. The
 * loading scene learns which scene to open from the preferences, where it has put the name itself
 * on waking. The menu reads the counter straight from the main scene's singleton, and opens the
 * ranking popup only after the back-end has confirmed the score.
 */
#include "services/_FBRANK_SCENES.h"

#include <algorithm>

#include "core/UI_Popup_Menu.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "services/FirebaseManager.h"
#include "services/_FBRANK_FACEBOOKAUTH.h"

namespace {
constexpr double kTitleDelaySeconds = 0.5;
constexpr double kTitleFadeSeconds = 1.0;
constexpr double kSkipDelaySeconds = 0.5;
constexpr double kLoadDelaySeconds = 1.0;
// Load progress is divided by this, so the bar is already full at 0.9: a progress of 0.45 fills
// half of it, and anything above 0.9 is clamped to 1.
constexpr float kReadyProgress = 0.9f;
constexpr double kMainFadeSeconds = 0.5;
constexpr int kHonorPerTap = 10;
constexpr double kRankingDelaySeconds = 1.0;
}  // namespace

void _FBRANK_TITLESCENE::Start() {
  if (isDuplicate()) return;
  FirebaseManager::Resolve_Dependencies();
  // The fade starts here only if the social platform is already up; otherwise the title keeps its
  // cover until Init_Title is called from elsewhere.
  auto& social = plat::Env::Current().social;
  if (social && social->IsInitialized()) Init_Title();
}

void _FBRANK_TITLESCENE::Init_Title() {
  plat::Log::Info("Login Type : " + std::to_string(plat::Env::Current().prefs->GetInt("LoginType", 0)));
  StartCoroutine(Show_Title(), "Show_Title");
}

plat::Co _FBRANK_TITLESCENE::Show_Title() {
  co_await plat::Wait(kTitleDelaySeconds);
  if (Fade) plat::Runtime::Current().tweens().Fade(Fade, 0, kTitleFadeSeconds)->SetEase(plat::Ease::Linear);
}

void _FBRANK_TITLESCENE::LoginToGuest() { plat::Runtime::Current().popups().Show(kGuestLoginPopup); }

void _FBRANK_TITLESCENE::Skip_Title() { StartCoroutine(Skip(), "Skip"); }

// The prototype's own loading scene, by name: in this build the scene after the title is the game's.
plat::Co _FBRANK_TITLESCENE::Skip() {
  co_await plat::Wait(kSkipDelaySeconds);
  plat::Runtime::Current().LoadSceneAsync(kLoadingScene);
}

// The same string serves as preference key and as value, so SceneLoad reads back the scene name by
// that key. This has to run before SceneLoad reaches its read.
void _FBRANK_LOADINGSCENE::OnSingletonAwake() { plat::Env::Current().prefs->SetString(kMainKey, kMainKey); }

void _FBRANK_LOADINGSCENE::Start() {
  if (isDuplicate()) return;
  // The list must not be empty here, since a draw from 0 to 0 would leave no valid index.
  if (loading_char && !loading_anim.empty())
    loading_char->animController = loading_anim[plat::Random::Range(0, int(loading_anim.size()))];
  StartCoroutine(SceneLoad(), "SceneLoad");
}

plat::Co _FBRANK_LOADINGSCENE::SceneLoad() {
  co_await plat::Wait(kLoadDelaySeconds);
  async = plat::Runtime::Current().LoadSceneAsync(plat::Env::Current().prefs->GetString(kMainKey));
  // Without a load operation there is no progress to follow, so the coroutine ends and the bar
  // stays as it was.
  if (!async) co_return;
  while (!async->isDone) {
    if (progressbar && progressbar->image)
      progressbar->image->SetFill(std::clamp(async->progress / kReadyProgress, 0.0f, 1.0f));
    co_await plat::NextFrame();
  }
}

void _FBRANK_MAIN::OnSingletonAwake() { plat::Runtime::Current().targetFrameRate = 60; }

void _FBRANK_MAIN::Start() {
  if (isDuplicate()) return;
  if (fade) {
    plat::Runtime::Current()
        .tweens()
        .Fade(fade, 0, kMainFadeSeconds)
        ->SetEase(plat::Ease::Linear)
        .OnComplete([f = fade->Ref()] {
          // The cover may be gone by the time the fade ends, so the callback holds a reference it
          // can test instead of the raw pointer. Switching the object off keeps a fully
          // transparent cover from staying active over the scene.
          if (auto* obj = f.get()) obj->SetActive(false);
        });
  }
  // Draws the starting value, so the label is right before the first tap.
  Show_Honor();
}

void _FBRANK_MAIN::Show_Honor() {
  if (Text_Honor && Text_Honor->label) Text_Honor->label->text = std::to_string(Value_Honor);
}

void _FBRANK_MAIN::Up_Value_Honor() {
  Value_Honor += kHonorPerTap;
  Show_Honor();
}

void _FBRANK_MAIN::UI_Menu_Open() { plat::Runtime::Current().popups().Show(kMenuPopup); }

std::string _FBRANK_MENU::Statistic() {
  const std::string name = plat::Env::Current().settings.GetString(kStatisticSetting);
  // Both refusals come back as an empty string, which is the one case UI_Rank has to test before
  // submitting.
  return name == UI_Popup_Menu::kStatistic ? std::string() : name;
}

void _FBRANK_MENU::UI_Rank() {
  const std::string statistic = Statistic();
  if (statistic.empty()) {
    plat::Log::Error(std::string("The ranking prototype has no statistic of its own (setting ") + kStatisticSetting +
                     "); nothing was submitted");
    return;
  }
  auto* backend = plat::Env::Current().backend.get();
  if (!backend) {
    plat::Log::Error("The ranking prototype has no back-end to submit to");
    return;
  }
  // The score is read at the moment of the tap on the menu; without a main scene, 0 is submitted.
  const int value = _FBRANK_MAIN::instance ? _FBRANK_MAIN::instance->Value_Honor : 0;
  backend->UpdatePlayerStatistics({{statistic, value}}, Guard([this] { OnStatisticsUpdated(); }),
                                  Guard([this](const plat::BackendError& e) { FailureCallback(e); }));
}

void _FBRANK_MENU::OnStatisticsUpdated() {
  plat::Log::Info("Successfully submitted high score");
  StartCoroutine(Show_Ranking(), "Show_Ranking");
}

// Only logs: the menu stays open and the counter is untouched, so the player can submit again.
void _FBRANK_MENU::FailureCallback(const plat::BackendError& error) {
  plat::Log::Info("Something went wrong with your API call. Here's some debug information:");
  plat::Log::Error(error.GenerateErrorReport());
}

plat::Co _FBRANK_MENU::Show_Ranking() {
  co_await plat::Wait(kRankingDelaySeconds);
  auto& popups = plat::Runtime::Current().popups();
  // The menu is hidden even when the ranking popup does not exist, so it closes in either case.
  if (popups.Has(kRankPopup)) popups.Show(kRankPopup);
  popups.Hide(_FBRANK_MAIN::kMenuPopup);
}

void _FBRANK_MENU::Show_FB_Login() {
  auto& popups = plat::Runtime::Current().popups();
  if (popups.Has(kFBLoginPopup)) popups.Show(kFBLoginPopup);
  popups.Hide(_FBRANK_MAIN::kMenuPopup);
}
