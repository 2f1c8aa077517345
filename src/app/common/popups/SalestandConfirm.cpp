/*
 * Registers the two confirmations of the sale stand, one for buying and one for watching an ad.
 * Each is a message panel with a cancel and a go-ahead button, whose taps go to its own component.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/stand_screens.h"
#include "platform/popup.h"
#include "screens/UI_Hairshop_Opening.h"

using namespace widgets;
using namespace popup_layout;

void RegisterSalestandConfirmBuy(plat::Runtime& rt) {
  rt.popups().Register(UI_Salestand_Popup_Buy::kPopup, [](GameObject& root) {
    MessagePanel(root, "Popup_Salestand_Buy_Title", "Popup_Salestand_Buy_Message");
    auto* buy = root.AddComponent<UI_Salestand_Popup_Buy>();
    TextButton(root, "Salestand_Cancle", "Popup_Common_Button_Cancel", ButtonAt(-1), kButton, kNegative,
               [buy] { buy->Salestand_Cancle(); });
    TextButton(root, "Salestand_Buy", "Popup_Salestand_Buy_Button", ButtonAt(1), kButton, kPositive,
               [buy] { buy->Salestand_Buy(); });
  });
}

void RegisterSalestandConfirmAd(plat::Runtime& rt) {
  rt.popups().Register(UI_Salestand_Popup_Ad::kPopup, [](GameObject& root) {
    MessagePanel(root, "Popup_Salestand_Ad_Title", "Popup_Salestand_Ad_Message");
    auto* ad = root.AddComponent<UI_Salestand_Popup_Ad>();
    // The component keeps this button, unlike the one in the buying popup, because a scaling
    // button is changed after it is built.
    ad->Btn_Cancle = ScalingButton(root, "Salestand_Cancle", "Popup_Common_Button_Cancel", ButtonAt(-1), kButton,
                                   kNegative, [ad] { ad->Salestand_Cancle(); });
    GameObject* view = TextButton(root, "Salestand_ViewAd", "Popup_Salestand_Ad_Button", ButtonAt(1), kButton,
                                  kPositive, [ad] { ad->Salestand_ViewAd(); });
    // Counted from the button's centre, this is 30 px in from its left edge, so the 40 px icon
    // keeps a margin of 10 px.
    Image(*Inside(*view, "Video"), "Icon_Video", "Icon_Video", {-kButton.w / 2 + 30, 0, 0}, {40, 40});
  });
}
