/*
 * Starts the social SDK and offers login and logout, with outcomes going to the log only. Game
 * time is stopped from the start of initialisation until its answer arrives.
 */
#include "services/FBManager.h"

#include "core/TitleSoundManager.h"
#include "platform/env.h"
#include "platform/log.h"

void FBManager::Start() {
  auto& social = plat::Env::Current().social;
  if (!social) {
    plat::Log::Error("Failed to initialize the Facebook SDK ");
    return;
  }
  // This return has to come before time is stopped: only the Init callback starts it again, and
  // here Init is not called.
  if (social->IsInitialized()) return;
  // The game holds still while the login's own screen may be up.
  plat::Runtime::Current().timeScale = 0;
  // Time resumes before the outcome is looked at, so a failed initialisation does not leave the
  // game frozen. The scale is set to 1, not to whatever it was before.
  social->Init(Guard([](bool ok) {
    plat::Runtime::Current().timeScale = 1;
    if (!ok) plat::Log::Error("Failed to initialize the Facebook SDK ");
  }));
}

void FBManager::OnFacebookLogin() {
  if (TitleSoundManager::instance) TitleSoundManager::instance->SFX_Sound();
  auto& social = plat::Env::Current().social;
  if (!social) {
    plat::Log::Error("Auth Error : no social login on this device");
    return;
  }
  std::vector<std::string> permissions{"public_profile", "email"};
  // The list is captured by copy because the answer may come after this function has returned.
  // What is logged on success is the permissions asked for, not those the user granted.
  social->LogInWithReadPermissions(permissions, Guard([permissions](const plat::SocialLoginResult& r) {
                                     if (!r.error.empty()) {
                                       plat::Log::Error("Auth Error : " + r.error);
                                     } else if (r.cancelled) {
                                       plat::Log::Info("User Cancled Login");
                                     } else {
                                       plat::Log::Info("Facebook Login!!!");
                                       for (const auto& p : permissions) plat::Log::Info("permissions : " + p);
                                     }
                                   }));
}

void FBManager::OnFacebookLogout() {
  if (auto& social = plat::Env::Current().social) social->LogOut();
  plat::Log::Info("User Logout");
}
