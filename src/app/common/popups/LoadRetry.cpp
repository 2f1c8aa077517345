#include "app/common/popups/popups.h"
#include "playerdata/JsonManager.h"

void RegisterLoadRetry(plat::Runtime& rt) {
  RegisterNotice(rt, JsonManager::kRetryPopup,
                 {"Popup_LoadRetry_Title_00", "Popup_LoadRetry_Content_00", "Popup_LoadRetry_Button_00"},
                 "Button_Retry", [] {
                   if (JsonManager::instance) JsonManager::instance->Retry_Load();
                 });
}
