/*
 * Takes the player from the title screen through login to the loading scene. Init_Title does its
 * work once, and only when the login service is ready; a call that comes too early changes
 * nothing, so it can be repeated. Restart_Title lifts that block and runs it again. The stored
 * preferences decide which login is used and keep the funnel events from being sent twice.
 */
#include "core/TitleScene.h"

#include "core/TextManager.h"
#include "core/TitleSoundManager.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/JsonManager.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_TextData.h"
#include "services/PlayfabFacebookAuth.h"

namespace {
constexpr float kLogoTopY = 3.7f;
constexpr double kLogoBobSeconds = 1.0;
constexpr double kSkipSeconds = 0.5;
constexpr int kLoadingSceneIndex = 1;
}  // namespace

void TitleScene::Start() {
  if (JsonManager::instance) Init_Title();
}

void TitleScene::Init_Title() {
  auto* auth = PlayfabFacebookAuth::instance;
  if (started_ || !auth || !auth->IsReady()) return;
  // Set only after the readiness test, so an early call does not use up the single start.
  started_ = true;
  auto& env = plat::Env::Current();

  int openApp = env.prefs->GetInt("Tutorial_OpenApp", 0);
  plat::Log::Info("Check funnel 0 OpenApp : " + std::to_string(openApp));
  // The flag is written right after the event, so later starts with the same preferences skip it.
  if (openApp == 0) {
    env.analytics->CustomEvent("Tutorial0_OpenApp");
    env.prefs->SetInt("Tutorial_OpenApp", 1);
  }
  Bob_Logo();
  // Cleared before a login begins; LoginToGuest offers its popup only while this is false.
  auth->isLoginConnect = false;
  Check_Options_And_Texts();

  int loginType = env.prefs->GetInt("LoginType", 0);
  plat::Log::Info("Login Type : " + std::to_string(loginType));
  // No stored type (0) and type 2 log in as a guest. Type 1 goes straight to PlayfabLogin if the
  // social session is still open, otherwise through Facebook first. Other values start no login.
  if (loginType == 0 || loginType == 2) {
    auth->OnGuestLogin();
  } else if (loginType == 1) {
    if (env.social && env.social->IsLoggedIn())
      auth->PlayfabLogin();
    else
      auth->OnFacebookLogin();
  }
}

void TitleScene::Restart_Title() {
  started_ = false;
  Init_Title();
}

void TitleScene::Bob_Logo() {
  if (!Title_Logo) return;
  auto& tweens = plat::Runtime::Current().tweens();
  // Restart_Title comes through here again; without this a second endless loop would compete with
  // the first.
  tweens.KillTarget(Title_Logo);
  plat::Vec3 top = Title_Logo->WorldPosition();
  top.y = kLogoTopY;
  // Yoyo makes the logo travel back the way it came, one second each way, instead of jumping to
  // its start.
  tweens.Move(Title_Logo, top, kLogoBobSeconds)->SetEase(plat::Ease::Linear).SetLoops(-1, plat::LoopType::Yoyo);
}

void TitleScene::Skip_Title() { StartCoroutine(Skip(), "Skip"); }

plat::Co TitleScene::Skip() {
  auto& env = plat::Env::Current();
  int enterGame = env.prefs->GetInt("Tutorial1_EnterGame", 0);
  plat::Log::Info("Check funnel 1 Entergame : " + std::to_string(enterGame));
  if (enterGame == 0) {
    env.analytics->CustomEvent("Tutorial1_EnterGame (Login)");
    env.prefs->SetInt("Tutorial1_EnterGame", 1);
  }
  // The event and its flag are dealt with before this wait, so they do not depend on the scene
  // change.
  co_await plat::Wait(kSkipSeconds);
  plat::Runtime::Current().LoadSceneAsync(kLoadingSceneIndex);
}

void TitleScene::LoginToGuest() {
  if (TitleSoundManager::instance) TitleSoundManager::instance->SFX_Sound();
  auto* auth = PlayfabFacebookAuth::instance;
  if (auth && auth->Check_Internet() && !auth->isLoginConnect)
    plat::Runtime::Current().popups().Show("UI-TitlePopup_GuestLogin");
}

void TitleScene::Refresh_Text() { TextManager::Refresh_Labels(); }

plat::Co TitleScene::Show_Title() {
  auto& tweens = plat::Runtime::Current().tweens();
  // Made opaque first, so the texts are refreshed behind the cover before it fades out over one
  // second.
  if (Fade) Fade->color.a = 1.0f;
  // Goes before Refresh_Text, so the options and text tables are checked before the labels are
  // redrawn.
  Check_Options_And_Texts();
  Refresh_Text();
  co_await plat::Wait(0.5);
  if (TitleSoundManager::instance) TitleSoundManager::instance->Initialized_Sound();
  if (Fade) tweens.Fade(Fade, 0.0f, 1.0)->SetEase(plat::Ease::Linear);
}

void TitleScene::Check_Options_And_Texts() {
  if (Json_OptionData::instance) Json_OptionData::instance->CheckJson();
  if (Json_TextData::instance) Json_TextData::instance->CheckJson();
}
