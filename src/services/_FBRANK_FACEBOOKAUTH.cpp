/*
 * Signs the player in, through Facebook or as a guest, and passes the result on to the title
 * scene. Start brings up the social SDK, and On_Social_Ready then prepares the title. A Facebook
 * login takes two steps, first the social login and then the back-end login with its access token;
 * a guest needs only the back-end. Both ways store the login type and the player's ids before the
 * title is skipped. The answers arrive in callbacks, so each step is started by the one before it.
 */
#include "services/_FBRANK_FACEBOOKAUTH.h"

#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "services/PlayfabFacebookAuth.h"
#include "services/_FBRANK_SCENES.h"

namespace {
const std::vector<std::string> kReadPermissions = {"public_profile", "email", "user_friends"};
constexpr const char* kLoginFailedPopup = "UI-TitlePopup_LoginFailed";
}  // namespace

// The object outlives scene changes, and with it the ids and the login callbacks it holds.
void _FBRANK_FACEBOOKAUTH::OnSingletonAwake() { plat::Runtime::Current().DontDestroyOnLoad(gameObject()); }

void _FBRANK_FACEBOOKAUTH::SetMessage(const std::string& message, bool error) {
  _message = message;
  if (error)
    plat::Log::Error(message);
  else
    plat::Log::Info(message);
}

void _FBRANK_FACEBOOKAUTH::OnError(const plat::BackendError& error) { plat::Log::Error(error.GenerateErrorReport()); }

void _FBRANK_FACEBOOKAUTH::Start() {
  // A second copy of the singleton stops here, so the SDK is not set up twice and the title is not
  // prepared again.
  if (isDuplicate()) return;
  SetMessage("Initializing Facebook...");
  auto& social = plat::Env::Current().social;
  if (!social) {
    plat::Log::Error("Failed to initialize the Facebook SDK ");
  } else if (social->IsInitialized()) {
    On_Social_Ready();
  } else {
    // The callback's own flag is ignored; the SDK is asked again whether it is ready, and that
    // answer decides.
    social->Init(Guard([this](bool) {
      if (!plat::Env::Current().social->IsInitialized())
        plat::Log::Error("Failed to initialize the Facebook SDK ");
      else
        On_Social_Ready();
    }));
  }
}

// Reached both when the SDK was ready at once and when its set-up finished later.
void _FBRANK_FACEBOOKAUTH::On_Social_Ready() {
  // A login left over from an earlier run is ended: the player chooses again.
  auto& social = plat::Env::Current().social;
  if (social->IsLoggedIn()) social->LogOut();
  if (_FBRANK_TITLESCENE::instance) _FBRANK_TITLESCENE::instance->Init_Title();
}

// Where this popup does not exist, nothing is shown; the callers have already logged the failure.
void _FBRANK_FACEBOOKAUTH::Show_Login_Failed() {
  auto& popups = plat::Runtime::Current().popups();
  if (popups.Has(kLoginFailedPopup)) popups.Show(kLoginFailedPopup);
}

void _FBRANK_FACEBOOKAUTH::OnFacebookLogin() {
  auto& social = plat::Env::Current().social;
  if (!social) {
    SetMessage("Facebook Auth Failed: no social login\n", true);
    Show_Login_Failed();
    return;
  }
  SetMessage("Logging into Facebook...");
  social->LogInWithReadPermissions(kReadPermissions,
                                   Guard([this](const plat::SocialLoginResult& r) { OnFacebookLoggedIn(r); }));
}

// Only a result with no error text and no cancellation goes on to the back-end. Closing the login
// dialog counts as a failure here: it is logged as an error and brings up the same popup.
void _FBRANK_FACEBOOKAUTH::OnFacebookLoggedIn(const plat::SocialLoginResult& result) {
  if (result.error.empty() && !result.cancelled) {
    SetMessage("Facebook Auth Complete! Logging into PlayFab...");
    PlayfabLogin();
    return;
  }
  const std::string raw = result.cancelled ? "cancelled" : "error";
  SetMessage("Facebook Auth Failed: " + result.error + "\n" + raw, true);
  Show_Login_Failed();
}

// Sends the access token of the social login that has just succeeded, so it has to run after that
// login.
void _FBRANK_FACEBOOKAUTH::PlayfabLogin() {
  auto& env = plat::Env::Current();
  if (!env.social) return;
  env.backend->LoginWithSocial(env.social->AccessToken(), true,
                               Guard([this](const plat::LoginResult& r) { OnPlayfabFacebookAuthComplete(r); }),
                               Guard([this](const plat::BackendError& e) { OnPlayfabFacebookAuthFailed(e); }));
}

void _FBRANK_FACEBOOKAUTH::Take_Login(const plat::LoginResult& result) {
  playfabId = result.playerId;
  entityId = result.entity.id;
  entityType = result.entity.type;
}

// LoginType 1 marks a Facebook login, 2 a guest. The ids are taken over before the profile is
// sent, and the title is skipped without waiting for the name and picture updates to be answered.
void _FBRANK_FACEBOOKAUTH::OnPlayfabFacebookAuthComplete(const plat::LoginResult& result) {
  plat::Env::Current().prefs->SetInt("LoginType", 1);
  SetMessage("PlayFab Facebook Auth Complete");
  Take_Login(result);
  Accountinforesult();
  // Sets the game clock back to normal speed before the title is left, in case it was stopped or
  // slowed.
  plat::Runtime::Current().timeScale = 1;
  if (_FBRANK_TITLESCENE::instance) _FBRANK_TITLESCENE::instance->Skip_Title();
}

void _FBRANK_FACEBOOKAUTH::OnPlayfabFacebookAuthFailed(const plat::BackendError& error) {
  SetMessage("PlayFab Facebook Auth Failed: " + error.GenerateErrorReport(), true);
  Show_Login_Failed();
}

// The account's social identity is the stand-in's: the back-end keeps no account info of its own.
void _FBRANK_FACEBOOKAUTH::Accountinforesult() {
  // Copies the social identity into the fields, then sends the name and the picture to the
  // back-end as two separate requests. If either fails it is only logged, and the login stands.
  auto& env = plat::Env::Current();
  FB_Id = env.social->UserId();
  FB_Name = env.social->DisplayName();
  FB_Token = env.social->AccessToken();
  plat::Log::Info("FB_Name Char : " + std::to_string(FB_Name.size()));
  // The name is padded before it is sent, and FB_Name keeps the padded form. The length logged
  // above is that of the name as it came.
  FB_Name = PlayfabFacebookAuth::Padded_Name(FB_Name);
  env.backend->UpdateUserTitleDisplayName(
      FB_Name, [] { plat::Log::Info("Update User Title Name Complete"); },
      Guard([this](const plat::BackendError& e) { OnError(e); }));
  // The picture's address has to be asked for first, so the avatar update is sent from inside that
  // answer.
  env.social->GetProfilePictureUrl(Guard([this](const std::string& url) {
    plat::Env::Current().backend->UpdateAvatarUrl(
        url, [] { plat::Log::Info("Update Avata URL Complete"); },
        Guard([this](const plat::BackendError& e) { OnError(e); }));
  }));
}

// The device's identifier serves as the account's custom id, so the guest account goes with the
// device and not with a name or password. A failure is logged without a popup.
void _FBRANK_FACEBOOKAUTH::OnGuestLogin() {
  auto& env = plat::Env::Current();
  env.backend->LoginWithCustomID(env.device.deviceUniqueIdentifier(), true,
                                 Guard([this](const plat::LoginResult& r) { OnGuestLoginComplete(r); }),
                                 Guard([this](const plat::BackendError& e) {
                                   SetMessage("PlayFab Guest Login Failed: " + e.GenerateErrorReport(), true);
                                 }));
}

void _FBRANK_FACEBOOKAUTH::OnGuestLoginComplete(const plat::LoginResult& result) {
  auto& env = plat::Env::Current();
  env.prefs->SetInt("LoginType", 2);
  SetMessage("PlayFab Guest Login Complete");
  Take_Login(result);
  // A guest has no picture, so the avatar field gets the word "guest" instead of an address.
  env.backend->UpdateAvatarUrl(
      "guest", [] { plat::Log::Info("Update Avata URL Complete"); },
      Guard([this](const plat::BackendError& e) { OnError(e); }));
  if (_FBRANK_TITLESCENE::instance) _FBRANK_TITLESCENE::instance->Skip_Title();
}

// Ends only the social session; the ids taken at login and the stored LoginType stay as they are.
void _FBRANK_FACEBOOKAUTH::OnFacebookLogout() {
  if (auto& social = plat::Env::Current().social) social->LogOut();
  plat::Log::Info("User Logout");
}
