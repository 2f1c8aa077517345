/*
 * Registers a one-button notice from three text keys; RegisterNotice builds it.
 */
#include "app/common/popups/popups.h"

void RegisterNeedInternet(plat::Runtime& rt) {
  RegisterNotice(rt, "UI-Popup_NeedInternet",
                 {"Popup_NeedInternet_Title", "Popup_NeedInternet_Content_00", "Popup_NeedInternet_Button_00"});
}
