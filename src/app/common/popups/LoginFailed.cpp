/*
 * Registers a one-button notice from three text keys; RegisterNotice builds it.
 */
#include "app/common/popups/popups.h"

void RegisterLoginFailed(plat::Runtime& rt) {
  RegisterNotice(rt, "UI-TitlePopup_LoginFailed",
                 {"Popup_LoginFailed_Title", "Popup_LoginFailed_Content_00", "Popup_LoginFailed_Button_00"});
}
