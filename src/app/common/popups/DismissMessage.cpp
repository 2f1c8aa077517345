/*
 * Registers the dismiss message popup, whose content the shared staff card layout builds around a
 * UI_Staff_DismissMessage component, with a handler that hides the popup again.
 */
#include "app/common/popups/rest_screens.h"
#include "app/common/popups/staff_card_layout.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Dismiss.h"

using namespace widgets;

void RegisterDismissMessage(plat::Runtime& rt) {
  rt.popups().Register(UI_Staff_DismissMessage::kPopup, [](GameObject& root) {
    auto* card = root.AddComponent<UI_Staff_DismissMessage>();
    staff_card_layout::Build(root, *card, "Popup_Dismiss_Message_Title",
                             [] { plat::Runtime::Current().popups().Hide(UI_Staff_DismissMessage::kPopup); });
  });
}
