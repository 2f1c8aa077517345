/*
 * Registers the popup for naming the shop, with an input field and two buttons that call the
 * naming component: one confirms the typed name, the other makes the decision. The decision button
 * starts hidden.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/UI_Popup_Storename.h"
#include "platform/popup.h"

using namespace widgets;
using namespace popup_layout;

void RegisterStoreName(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_Storename::kPopup, [](GameObject& root) {
    Frame(root, {600, 460}, "Popup_Shop_Name_Title");
    Text(root, "Label_Message", "Popup_Shop_Name_Content_00", {0, 90, 0}, {520, 90});
    auto* naming = root.AddComponent<UI_Popup_Storename>();
    naming->name_field = InputField(root, "name_field", {0, 0, 0}, {420, 76});
    // Takes only the x of the shared button slot; the y of -130 is this panel's own.
    naming->Btn_Confirm = TextButton(root, "Btn_Confirm", "Popup_Shop_Name_Button_00", {ButtonAt(-1).x, -130, 0},
                                     kButton, kNeutral, [naming] { naming->Confirm_Name(); });
    // The usual plate comes first and the disabled one second, so the order matters to code that
    // picks by index.
    naming->Sprite_Confirm = {kNeutral.sprite, kDisabledSprite};
    naming->Btn_Decision = TextButton(root, "Btn_Decision", "Popup_Shop_Name_Button_01", {ButtonAt(1).x, -130, 0},
                                      kButton, kPositive, [naming] { naming->Decision_StoreName(); });
    naming->Btn_Decision->SetActive(false);
  });
}
