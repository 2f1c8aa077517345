/*
 * Registers a builder that makes a message panel with a close and an open button. Both are
 * forwarded to the UI_Popup_Offerwall component, so closing goes through its Close method instead
 * of hiding the popup directly from here.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "services/TapJoyOfferwall.h"
#include "services/UI_Popup_Offerwall.h"

using namespace widgets;
using namespace popup_layout;

void RegisterOfferwall(plat::Runtime& rt) {
  rt.popups().Register(TapJoyOfferwall::kOfferPopup, [](GameObject& root) {
    MessagePanel(root, "Popup_Offerwall_Title", "Popup_Offerwall_Content");
    auto* popup = root.AddComponent<UI_Popup_Offerwall>();
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", ButtonAt(-1), kButton, kNegative,
               [popup] { popup->Close(); });
    TextButton(root, "Btn_Open", "Popup_Offerwall_Button_Open", ButtonAt(1), kButton, kPositive,
               [popup] { popup->Open_Offerwall(); });
  });
}
