/*
 * Registers a builder that fills the popup's root with a message panel and two buttons. The
 * component is added before the buttons because their handlers capture its pointer and do nothing
 * but forward the click to it.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/UI_Popupp_GameExit.h"
#include "platform/popup.h"

using namespace widgets;
using namespace popup_layout;

void RegisterGameExit(plat::Runtime& rt) {
  rt.popups().Register("UI-Popup_GameExit", [](GameObject& root) {
    MessagePanel(root, "Popup_GameExit_Title", "Popup_GameExit_Content_00");
    auto* popup = root.AddComponent<UI_Popupp_GameExit>();
    TextButton(root, "Button_Exit", "Popup_GameExit_Button_00", ButtonAt(-1), kButton, kNegative,
               [popup] { popup->GameExit(); });
    TextButton(root, "Button_Cancle", "Popup_GameExit_Button_01", ButtonAt(1), kButton, kNeutral,
               [popup] { popup->Cancle(); });
  });
}
