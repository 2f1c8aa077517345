/*
 * Builds the reward popup: a message, an apple icon beside the amount, and one button that hands
 * acceptance to the component. There is no separate close button.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "services/TapJoyOfferwall.h"
#include "services/UI_Popup_OfferwallReward.h"

using namespace widgets;
using namespace popup_layout;

void RegisterOfferwallReward(plat::Runtime& rt) {
  rt.popups().Register(TapJoyOfferwall::kRewardPopup, [](GameObject& root) {
    Frame(root, kSmallPanel, "Popup_OfferwallReward_Title");
    Text(root, "Label_Message", "Popup_OfferwallReward_Content", {0, 70, 0}, {520, 70});
    auto* popup = root.AddComponent<UI_Popup_OfferwallReward>();
    Image(root, "Icon_Apple", "Icon_Apple", {-60, -10, 0}, {64, 64});
    // The "0" is a starting text; the label is stored in the component so that the real amount can
    // replace it.
    popup->Text_RewardValue = Label(root, "Text_RewardValue", "0", {30, -10, 0}, {120, 60}, TextStyle{}.Sized(36, 36));
    TextButton(root, "Btn_Accept", "Popup_OfferwallReward_Button_Accept", ButtonAt(0), kButton, kPositive,
               [popup] { popup->Reward_Accept(); });
  });
}
