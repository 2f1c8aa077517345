#pragma once
// The login facade: guest login with the device's identifier, social login
// through the stand-in, account linking, display name and avatar. It is made
// in the title scene and survives scene changes.
#include <string>

#include "platform/backend.h"
#include "platform/datetime.h"
#include "platform/masked.h"
#include "platform/singleton.h"
#include "platform/social.h"

class PlayfabFacebookAuth : public plat::SceneSingleton<PlayfabFacebookAuth> {
 public:
  std::string playfabId;
  std::string FB_Id;
  std::string FB_Name;
  bool isLoginConnect = false;
  plat::DateTime loginTime;
  MaskedString buildName;

  void Start() override;

  // True once the social login is ready, or has failed to start: a guest
  // login needs no social login, so the title goes on either way.
  bool IsReady() const { return ready_; }

  // False (and the no-internet popup shown) when the device is offline.
  bool Check_Internet();
  void OnGuestLogin();
  void OnFacebookLogin();
  void PlayfabLogin();
  void CheckCloudDataComplete();
  void OnFacebookLogout();
  void OnCheckUserData();
  void SetMessage(const std::string& message, bool error = false);

  // A short name gets blanks, as the back-end wants display names of three or more.
  static std::string Padded_Name(const std::string& name);

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

 private:
  void On_Social_Ready();
  void On_Social_Answer(const plat::SocialLoginResult& result);
  void Social_Login_Failed();
  void OnPlayfabFacebookAuthComplete(const plat::LoginResult& result);
  void OnPlayfabFacebookAuthFailed(const plat::BackendError& error);
  void Get_Account_Info();
  void Get_Login_Time();
  void Log_Error(const plat::BackendError& error);
  bool In_Scene(const char* name) const;
  void Check_Cloud_Data();
  void Finish_Main_Scene_Login();
  bool ready_ = false;
};
