/*
 * Registers the boost-mode popup: a builder that lays out a small panel and routes its two buttons
 * to the popup component's cancel and view-ad methods.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "services/UI_Popup_AD_Boostmode.h"

using namespace widgets;
using namespace popup_layout;

void RegisterAD_Boostmode(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_AD_Boostmode::kPopup, [](GameObject& root) {
    Frame(root, kSmallPanel, "Popup_AD_Boostmode_Title");
    Image(root, "Icon_Boost", "Icon_Boost", {-200, 40, 0}, {96, 96});
    Text(root, "Label_Message", "Popup_AD_Boostmode_Content", {60, 40, 0}, {380, 150});
    // Added before the buttons because their handlers capture this pointer; the cancel button is
    // also handed back to the component.
    auto* popup = root.AddComponent<UI_Popup_AD_Boostmode>();
    popup->Btn_Cancle = TextButton(root, "Btn_Cancle", "Popup_AD_Boostmode_Button_Cancle", ButtonAt(-1), kButton,
                                   kNegative, [popup] { popup->Boostmode_Cancle(); });
    TextButton(root, "Btn_ViewAd", "Popup_AD_Boostmode_Button_Ad", ButtonAt(1), kButton, kPositive,
               [popup] { popup->Boostmode_ViewAd(); });
  });
}
