/*
 * Hides the named popup and, for the login-failed popup alone, starts over according to the active
 * scene: Loading reads the player data again, while Title resets the stored login type, logs out a
 * live session and then restarts the title.
 */
#include "core/Popup_Hide.h"

#include "core/TitleScene.h"
#include "platform/env.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/JsonManager.h"

void Popup_Hide::HidePopup() {
  auto& rt = plat::Runtime::Current();
  std::string name = popup_name;  // hiding ends this button's popup, and this component with it
  rt.popups().Hide(name);
  if (name != "UI-TitlePopup_LoginFailed") return;
  if (rt.activeScene() == "Loading") {
    Retry_Load();
  } else if (rt.activeScene() == "Title") {
    auto& env = plat::Env::Current();
    env.prefs->SetInt("LoginType", 0);
    if (env.social && env.social->IsLoggedIn()) env.social->LogOut();
    if (TitleScene::instance) TitleScene::instance->Restart_Title();
  }
}

void Popup_Hide::Retry_Load() {
  if (JsonManager::instance) JsonManager::instance->Load_PlayerData();
}
