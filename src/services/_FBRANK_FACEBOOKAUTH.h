#pragma once
// The ranking prototype's login facade: the game's logins, without the
// game's data, kept across the prototype's scenes. The prototype is a chain of
// scenes of its own (title, loading, a tap counter); no game scene leads to it.
#include <string>

#include "platform/backend.h"
#include "platform/singleton.h"
#include "platform/social.h"

class _FBRANK_FACEBOOKAUTH : public plat::SceneSingleton<_FBRANK_FACEBOOKAUTH> {
 public:
  std::string FBUserToken;
  // The back-end has no entity keys of its own: the entity is the player.
  std::string playfabId, entityId, entityType;
  std::string FB_Id, FB_Name;
  std::string FB_Token;  // in memory only
  std::string FB_AvataUrl;
  std::string _message;

  void Start() override;
  void OnFacebookLogin();
  void OnGuestLogin();
  void OnFacebookLogout();
  void PlayfabLogin();

 protected:
  void OnSingletonAwake() override;

 private:
  void On_Social_Ready();
  void OnFacebookLoggedIn(const plat::SocialLoginResult& result);
  void OnPlayfabFacebookAuthComplete(const plat::LoginResult& result);
  void OnPlayfabFacebookAuthFailed(const plat::BackendError& error);
  void OnGuestLoginComplete(const plat::LoginResult& result);
  void Accountinforesult();
  void Take_Login(const plat::LoginResult& result);
  void Show_Login_Failed();
  void SetMessage(const std::string& message, bool error = false);
  void OnError(const plat::BackendError& error);
};
