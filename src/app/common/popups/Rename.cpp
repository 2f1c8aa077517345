/*
 * Registers a builder that lays out the rename popup as a message panel with two buttons. Both
 * taps go to the UI_Popup_Rename component on the root, which also receives the cancel button
 * itself, because that button changes after the popup appears.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/UI_Popup_Rename.h"
#include "platform/popup.h"

using namespace widgets;
using namespace popup_layout;

void RegisterRename(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_Rename::kPopup, [](GameObject& root) {
    MessagePanel(root, "Popup_Rename_Title", "Popup_Rename_Content_00");
    auto* rename = root.AddComponent<UI_Popup_Rename>();
    TextButton(root, "Btn_Accept", "Popup_Rename_Button_00", ButtonAt(-1), kButton, kPositive,
               [rename] { rename->Rename_ViewAd(); });
    // The cancel button grows in after a moment.
    rename->Btn_Cancle = ScalingButton(root, "Btn_Cancle", "Popup_Rename_Button_01", ButtonAt(1), kButton, kNegative,
                                       [rename] { rename->Rename_Cancle(); });
  });
}
