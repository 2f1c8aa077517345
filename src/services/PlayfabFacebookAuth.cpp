/*
 * Logs the player in to the back-end, either as a guest by device identifier or with the token of
 * a social login. Start brings up the social login and lets the title go on, whether or not that
 * worked. A Facebook login runs from OnFacebookLogin through On_Social_Answer and PlayfabLogin to
 * OnPlayfabFacebookAuthComplete, which skips the title or, in the main scene, goes on to the
 * cloud-save check. isLoginConnect is true while such an attempt runs, so a new way out of that
 * chain has to clear it. The preference "LoginType" records the outcome: 2 for guest, 1 for
 * Facebook, 0 when a failed attempt ended a social session.
 */
#include "services/PlayfabFacebookAuth.h"

#include "core/GameManager.h"
#include "core/TitleScene.h"
#include "core/TitleSoundManager.h"
#include "platform/device.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/PlayerDataHooks.h"
#include "services/PlayfabCloudSave.h"
#include "services/ToolAdsManager.h"

namespace {
const std::vector<std::string> kReadPermissions = {"public_profile", "email", "user_friends"};
constexpr size_t kShortNameLength = 2;
constexpr int kTitleSceneIndex = 0;
}  // namespace

// The two hooks capture this object, so they must not outlive it; OnSingletonDestroy empties them.
void PlayfabFacebookAuth::OnSingletonAwake() {
  plat::Runtime::Current().DontDestroyOnLoad(gameObject());
  auto& hooks = PlayerDataHooks::Get();
  hooks.checkInternet = [this] { return Check_Internet(); };
  hooks.loginTime = [this] { return loginTime; };
}

void PlayfabFacebookAuth::OnSingletonDestroy() {
  auto& hooks = PlayerDataHooks::Get();
  hooks.checkInternet = nullptr;
  hooks.loginTime = nullptr;
}

// Each branch ends in On_Social_Ready, at once or from the Init callback. A branch that skipped it
// would leave IsReady false and the title not initialized from here.
void PlayfabFacebookAuth::Start() {
  SetMessage("Initializing Facebook...");
  auto& social = plat::Env::Current().social;
  if (!social) {
    plat::Log::Error("Failed to initialize the Facebook SDK ");
    On_Social_Ready();
  } else if (social->IsInitialized()) {
    On_Social_Ready();
  } else {
    social->Init(Guard([this](bool ok) {
      if (!ok) plat::Log::Error("Failed to initialize the Facebook SDK ");
      On_Social_Ready();
    }));
  }
}

void PlayfabFacebookAuth::On_Social_Ready() {
  // Set before Init_Title, so that IsReady already answers true while the title is being set up.
  ready_ = true;
  if (TitleScene::instance) TitleScene::instance->Init_Title();
}

bool PlayfabFacebookAuth::In_Scene(const char* name) const { return plat::Runtime::Current().activeScene() == name; }

// Asking has a side effect: each call made while offline shows the popup again.
bool PlayfabFacebookAuth::Check_Internet() {
  if (plat::Env::Current().device.internetReachable) return true;
  plat::Runtime::Current().popups().Show("UI-Popup_NeedInternet");
  return false;
}

void PlayfabFacebookAuth::SetMessage(const std::string& message, bool error) {
  if (error)
    plat::Log::Error(message);
  else
    plat::Log::Info(message);
}

void PlayfabFacebookAuth::Log_Error(const plat::BackendError& error) { plat::Log::Error(error.GenerateErrorReport()); }

void PlayfabFacebookAuth::OnGuestLogin() {
  auto& env = plat::Env::Current();
  const std::string& id = env.device.deviceUniqueIdentifier();
  // The identifier is what a guest logs in with, so it goes to the log in redacted form.
  SetMessage("Guest login with device " + plat::Redact(id));
  env.backend->LoginWithCustomID(id, true, Guard([this](const plat::LoginResult& result) {
                                   auto& env = plat::Env::Current();
                                   // Saved in the success callback, so a failed guest login leaves
                                   // the earlier LoginType in place.
                                   env.prefs->SetInt("LoginType", 2);
                                   SetMessage("PlayFab Guest Login Complete");
                                   // Must be set before the display name is built from it: the
                                   // player id "AB12" gives "Guest_AB12". The name and avatar
                                   // updates are not waited for; if one fails it is logged and the
                                   // login still counts.
                                   playfabId = result.playerId;
                                   env.backend->UpdateUserTitleDisplayName(
                                       "Guest_" + playfabId, [] {},
                                       Guard([this](const plat::BackendError& e) { Log_Error(e); }));
                                   env.backend->UpdateAvatarUrl(
                                       "guest", [] {}, Guard([this](const plat::BackendError& e) { Log_Error(e); }));
                                   Get_Login_Time();
                                   // The answer may arrive after the title scene has been left,
                                   // hence the test of the active scene.
                                   if (In_Scene("Title") && TitleScene::instance) TitleScene::instance->Skip_Title();
                                 }),
                                 Guard([](const plat::BackendError& e) {
                                   plat::Log::Error("PlayFab Guest Login Failed: " + e.GenerateErrorReport());
                                 }));
}

void PlayfabFacebookAuth::OnFacebookLogin() {
  isLoginConnect = true;
  if (In_Scene("Title") && TitleSoundManager::instance) TitleSoundManager::instance->SFX_Sound();
  if (!Check_Internet()) {
    isLoginConnect = false;
    return;
  }
  auto& social = plat::Env::Current().social;
  if (!social) {
    plat::Log::Error("Facebook Auth Failed: no social login\n");
    Social_Login_Failed();
    return;
  }
  SetMessage("Logging into Facebook...");
  social->LogInWithReadPermissions(kReadPermissions,
                                   Guard([this](const plat::SocialLoginResult& r) { On_Social_Answer(r); }));
}

// An error text decides first, even if a social session exists. Without one, an open session means
// success, and no session is taken as the player having cancelled.
void PlayfabFacebookAuth::On_Social_Answer(const plat::SocialLoginResult& result) {
  auto& social = plat::Env::Current().social;
  if (!result.error.empty()) {
    plat::Log::Error("Facebook Auth Failed: " + result.error + "\n" + (result.cancelled ? "cancelled" : "error"));
    Social_Login_Failed();
  } else if (social && social->IsLoggedIn()) {
    SetMessage("Facebook Auth Complete! Logging into PlayFab...");
    PlayfabLogin();
  } else {
    SetMessage("User Cancled Login");
    Social_Login_Failed();
  }
}

// Also closes a social session that is still open, for example when the answer carried an error
// although the player was logged in, and resets LoginType to 0 with it. Without a session the
// stored LoginType stays.
void PlayfabFacebookAuth::Social_Login_Failed() {
  plat::Runtime::Current().popups().Show("UI-TitlePopup_LoginFailed");
  isLoginConnect = false;
  auto& env = plat::Env::Current();
  if (env.social && env.social->IsLoggedIn()) {
    env.prefs->SetInt("LoginType", 0);
    env.social->LogOut();
  }
}

void PlayfabFacebookAuth::PlayfabLogin() {
  auto& env = plat::Env::Current();
  if (!env.social) {
    Social_Login_Failed();
    return;
  }
  // Set again here because this method is public and can be called without OnFacebookLogin before
  // it.
  isLoginConnect = true;
  env.backend->LoginWithSocial(env.social->AccessToken(), true,
                               Guard([this](const plat::LoginResult& r) { OnPlayfabFacebookAuthComplete(r); }),
                               Guard([this](const plat::BackendError& e) { OnPlayfabFacebookAuthFailed(e); }));
}

// Runs the steps that need a logged-in player first, then branches on the scene that is active
// now. In "Title" the time scale is restored here; in "Main" that is left to
// CheckCloudDataComplete. In other scenes the login ends without a further step.
void PlayfabFacebookAuth::OnPlayfabFacebookAuthComplete(const plat::LoginResult& result) {
  auto& env = plat::Env::Current();
  env.prefs->SetInt("LoginType", 1);
  SetMessage("PlayFab Facebook Auth Complete");
  playfabId = result.playerId;
  Get_Account_Info();
  Get_Login_Time();
  isLoginConnect = false;
  if (In_Scene("Title")) {
    plat::Runtime::Current().timeScale = 1;
    if (TitleScene::instance) TitleScene::instance->Skip_Title();
  } else if (In_Scene("Main")) {
    Check_Cloud_Data();
  }
}

// Unlike Social_Login_Failed, this keeps the social session and the stored LoginType.
void PlayfabFacebookAuth::OnPlayfabFacebookAuthFailed(const plat::BackendError& error) {
  plat::Log::Error("PlayFab Facebook Auth Failed: " + error.GenerateErrorReport());
  isLoginConnect = false;
  plat::Runtime::Current().popups().Show("UI-TitlePopup_LoginFailed");
}

// Adds three blanks to names of size 0 to 2: "Jo" becomes five long and an empty name becomes
// three blanks, while "Ann" is returned as it is.
std::string PlayfabFacebookAuth::Padded_Name(const std::string& name) {
  return name.size() <= kShortNameLength ? name + "   " : name;
}

void PlayfabFacebookAuth::Get_Account_Info() {
  auto& env = plat::Env::Current();
  if (!env.social) return;
  FB_Id = env.social->UserId();
  FB_Name = Padded_Name(env.social->DisplayName());
  SetMessage("FB_Name Char : " + std::to_string(env.social->DisplayName().size()));
  env.backend->UpdateUserTitleDisplayName(
      FB_Name, [] { plat::Log::Info("Update User Title Name Complete"); },
      Guard([this](const plat::BackendError& e) { Log_Error(e); }));
  // The picture takes two calls, first its URL from the social service and then the avatar update
  // with that URL, so it may be set well after the login has completed.
  env.social->GetProfilePictureUrl(Guard([this](const std::string& url) {
    SetMessage("photo URL : " + url);
    plat::Env::Current().backend->UpdateAvatarUrl(
        url, [] { plat::Log::Info("Update Avata URL Complete"); },
        Guard([this](const plat::BackendError& e) { Log_Error(e); }));
  }));
}

// Until the answer comes, and after a failure, loginTime keeps its earlier value, which is also
// what the loginTime hook returns.
void PlayfabFacebookAuth::Get_Login_Time() {
  plat::Env::Current().backend->GetTime(Guard([this](plat::DateTime t) { loginTime = t; }),
                                        Guard([this](const plat::BackendError& e) { Log_Error(e); }));
}

// The point where the main-scene login resumes after the cloud check. Check_Cloud_Data calls it
// directly when there is no cloud-save object.
void PlayfabFacebookAuth::CheckCloudDataComplete() {
  plat::Runtime::Current().timeScale = 1;
  Finish_Main_Scene_Login();
}

void PlayfabFacebookAuth::OnFacebookLogout() {
  auto& social = plat::Env::Current().social;
  if (social) social->LogOut();
  SetMessage("User Logout");
}

void PlayfabFacebookAuth::OnCheckUserData() {
  plat::Env::Current().backend->GetUserData({"UserData"},
                                            Guard([this](const std::map<std::string, plat::UserDataRecord>& data) {
                                              SetMessage("GetUserData Success");
                                              // An empty answer leaves the player in the current
                                              // scene; a found record reloads from the title
                                              // scene.
                                              if (data.empty()) {
                                                SetMessage("No previous data");
                                                return;
                                              }
                                              SetMessage("previous data");
                                              plat::Runtime::Current().LoadScene(kTitleSceneIndex);
                                            }),
                                            Guard([this](const plat::BackendError& e) { Log_Error(e); }));
}

void PlayfabFacebookAuth::Check_Cloud_Data() {
  if (PlayfabCloudSave::instance)
    PlayfabCloudSave::instance->OnCheckCloudData();
  else
    CheckCloudDataComplete();
}

void PlayfabFacebookAuth::Finish_Main_Scene_Login() {
  auto* cloud = PlayfabCloudSave::instance;
  // With cloud data the game returns to the title, and the return below keeps CloudUpdate and the
  // login message out of that path. The banner is hidden before the scene changes.
  if (cloud && cloud->hasCloud) {
    if (ToolAdsManager::instance) ToolAdsManager::instance->ShowBannerAd(false);
    plat::Runtime::Current().LoadScene(kTitleSceneIndex);
    return;
  }
  if (cloud) cloud->CloudUpdate();
  if (GameManager::instance && Json_TextData::instance)
    GameManager::instance->Send_System_Message(Json_TextData::instance->GetTextData("Popup_Login_Button_Facebook_01"));
}
