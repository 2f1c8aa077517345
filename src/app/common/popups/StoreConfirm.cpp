/*
 * Registers two popups that follow a purchase: a confirmation showing what was received, and a
 * plain notice for a failed purchase built from three string keys. The confirmation's texts start
 * empty for its component to fill.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "app/common/popups/store_popups.h"
#include "platform/popup.h"
#include "services/UI_Store.h"
#include "services/UI_Store_Confirm.h"

using namespace widgets;
using namespace popup_layout;

void RegisterStoreConfirm(plat::Runtime& rt) {
  rt.popups().Register(UI_Store::kConfirmPopup, [](GameObject& root) {
    Frame(root, kSmallPanel, "Popup_Store_Confirm_Title");
    auto* confirm = root.AddComponent<UI_Store_Confirm>();
    confirm->Value_Icon_Sprite = {"Icon_Apple", "Icon_Wool"};
    // The icon with its amount and the package text share the height of 40 and overlap, so they
    // are two alternative contents. All three start active here.
    confirm->Value_Icon = Image(root, "Value_Icon", "Icon_Apple", {-90, 40, 0}, {90, 90});
    confirm->Value_Text = Label(root, "Value_Text", "", {50, 40, 0}, {220, 60}, TextStyle{}.Sized(40, 40).OneLine());
    confirm->Package_Text = Label(root, "Package_Text", "", {0, 40, 0}, {500, 60}, TextStyle{}.Sized(34, 32).OneLine());
    TextButton(root, "Button_Confirm", "Popup_Store_Button_Confirm", ButtonAt(0), kButton, kPositive,
               [confirm] { confirm->Close(); });
  });
}

void RegisterPurchaseFailed(plat::Runtime& rt) {
  RegisterNotice(rt, UI_Store::kFailedPopup,
                 {"Popup_Purchase_Failed_Title", "Popup_Purchase_Failed_Message", "Popup_Store_Button_Confirm"});
}
