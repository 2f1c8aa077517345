/*
 * Registers the rest speech popup: the shared staff card layout builds it around the
 * UI_Popup_Rest_SpeechBox component, whose Hide_Popup is passed in as the handler.
 */
#include "app/common/popups/rest_screens.h"
#include "app/common/popups/staff_card_layout.h"
#include "screens/UI_Popup_Rest_SpeechBox.h"

using namespace widgets;

void RegisterRestSpeechBox(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_Rest_SpeechBox::kPopup, [](GameObject& root) {
    auto* speech = root.AddComponent<UI_Popup_Rest_SpeechBox>();
    staff_card_layout::Build(root, *speech, "Popup_Rest_Speech_Title", [speech] { speech->Hide_Popup(); });
  });
}
