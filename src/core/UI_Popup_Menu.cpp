/*
 * Opens the popup behind each menu entry and closes the menu only once that popup has been shown,
 * so a failed opening leaves the player on the menu. Ranking takes the longest path: a logged-in
 * player's honor goes to the backend, its success callback starts a coroutine, and the coroutine
 * opens the ranking after a short wait. A player who is not logged in gets the login popup
 * instead. The notice points are polled from flags that other managers keep.
 */
#include "core/UI_Popup_Menu.h"

#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/UI_Option.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_UserData.h"
#include "progression/UI_Popup_Attendance.h"
#include "services/ToolAdsManager.h"
#include "services/UI_Popup_FB_Login.h"

namespace {
void Touch() { SoundManager::Play(SoundManager::Touch); }
void Show_Point(plat::GameObject* point, bool lit) {
  if (point) point->SetActive(lit);
}
}  // namespace

void UI_Popup_Menu::Awake() {
  if (ToolAdsManager::instance) ToolAdsManager::instance->ShowBannerAd(true);
}

// Undoes Awake's banner; OnDestroy calls it, so the banner goes off however the menu ends.
void UI_Popup_Menu::Popup_Hide() {
  if (ToolAdsManager::instance) ToolAdsManager::instance->ShowBannerAd(false);
}

// A manager that does not exist counts as nothing to notice, so its point goes dark.
void UI_Popup_Menu::FixedUpdate() {
  Show_Point(Dictionary_Point, UIManager::instance && UIManager::instance->Dictionary_Notice);
  Show_Point(Achievement_Quest_Point, Json_Achievement_Quest::instance && Json_Achievement_Quest::instance->isComplete);
  Show_Point(Daily_Quest_Point, Json_Daily_Quest::instance && Json_Daily_Quest::instance->isComplete);
}

bool UI_Popup_Menu::Open(const char* popup) { return plat::Runtime::Current().popups().Show(popup) != nullptr; }

void UI_Popup_Menu::Close_Menu() { plat::Runtime::Current().popups().Hide(kPopup); }

void UI_Popup_Menu::UI_Popup_Dictionary() {
  Touch();
  if (!Open("UI-Popup_Dictionary")) return;
  if (ResourcesManager::instance) ResourcesManager::instance->SortLayer_Resources(0);
  Close_Menu();
}

void UI_Popup_Menu::UI_Popup_Quest() {
  if (!Open("UI-Popup_Quest")) return;
  Close_Menu();
}

void UI_Popup_Menu::UI_Option() {
  Touch();
  plat::GameObject* popup = plat::Runtime::Current().popups().Show("UI-Popup_Option");
  if (!popup) return;
  // The leading :: is needed because inside this class UI_Option names the method, not the type.
  if (auto* options = popup->GetComponentInChildren<::UI_Option>()) options->Open_Option();
  Close_Menu();
}

void UI_Popup_Menu::UI_Popup_Attend() {
  Touch();
  plat::GameObject* popup = plat::Runtime::Current().popups().Show("UI-Popup_Attendance");
  if (!popup) return;
  if (auto* attendance = popup->GetComponentInChildren<UI_Popup_Attendance>()) attendance->Read_Attendance();
  Close_Menu();
}

void UI_Popup_Menu::UI_Rank() {
  Touch();
  auto& env = plat::Env::Current();
  if (env.social && env.social->IsLoggedIn()) {
    // Without a loaded user record the score sent is 0.
    double honor = Json_UserData::instance && Json_UserData::instance->UserData
                       ? double(Json_UserData::instance->UserData->UserData_Honor)
                       : 0.0;
    SubmitScore(int(honor));
  } else {
    Show_FB_Login();
  }
}

void UI_Popup_Menu::Show_FB_Login() {
  if (!Open(UI_Popup_FB_Login::kByRank)) return;
  Close_Menu();
}

void UI_Popup_Menu::SubmitScore(int playerScore) {
  auto& env = plat::Env::Current();
  // Without a backend neither callback runs, so no ranking opens and the menu stays.
  if (!env.backend) return;
  env.backend->UpdatePlayerStatistics({{kStatistic, playerScore}}, Guard([this] { OnStatisticsUpdated(); }),
                                      Guard([this](const plat::BackendError& e) { FailureCallback(e); }));
}

void UI_Popup_Menu::OnStatisticsUpdated() {
  plat::Log::Info("Successfully submitted high score");
  StartCoroutine(Show_Ranking(), "Show_Ranking");
}

// Only logs: the ranking stays closed and the menu open, so the player can try again.
void UI_Popup_Menu::FailureCallback(const plat::BackendError& error) {
  plat::Log::Info("Something went wrong with your API call. Here's some debug information:");
  plat::Log::Error(error.GenerateErrorReport());
}

plat::Co UI_Popup_Menu::Show_Ranking() {
  co_await plat::Wait(kRankingDelaySeconds);
  if (!Open("UI-Popup_Rank")) co_return;
  // Comes last because hiding the menu ends the object this coroutine belongs to.
  Close_Menu();
}
