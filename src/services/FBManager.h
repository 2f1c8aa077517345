#pragma once
#include "platform/singleton.h"

// A bare social-login component: logs in and out and reports what happened,
// without touching the back-end or the game's state.
class FBManager : public plat::SceneSingleton<FBManager> {
 public:
  void Start() override;
  void OnFacebookLogin();
  void OnFacebookLogout();
};
