#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/GetText.h"
#include "platform/popup.h"
#include "playerdata/JsonManager.h"

using namespace widgets;

// The load stopped: either the back-end did not answer, or it answered with a
// saved record that cannot be read. The second is no connection problem, so the
// notice names the record instead of asking the player to check the connection.
void RegisterLoadRetry(plat::Runtime& rt) {
  rt.popups().Register(JsonManager::kRetryPopup, [](GameObject& root) {
    std::string damaged;
    if (JsonManager::instance)
      for (const std::string& key : JsonManager::instance->Unreadable_Keys())
        damaged += (damaged.empty() ? "" : ", ") + key;
    popup_layout::MessagePanel(root, "Popup_LoadRetry_Title_00",
                               damaged.empty() ? "Popup_LoadRetry_Content_00" : "Popup_LoadRetry_Content_01");
    if (GameObject* message = root.Find("Label_Message"); message && !damaged.empty())
      if (auto* text = message->GetComponent<GetText>()) text->fill = damaged;
    TextButton(root, "Button_Retry", "Popup_LoadRetry_Button_00", popup_layout::ButtonAt(0), popup_layout::kButton,
               kPositive, [] {
                 if (JsonManager::instance) JsonManager::instance->Retry_Load();
               });
  });
}
