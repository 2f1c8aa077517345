/*
 * Registers the counter reward popup, leaving the shared reward panel layout to build it around a
 * UI_Popup_CounterReward component and its two ways to collect.
 */
#include "app/common/popups/rest_screens.h"
#include "app/common/popups/reward_panel_layout.h"
#include "platform/popup.h"
#include "screens/UI_Popup_CounterReward.h"

using namespace widgets;

void RegisterCounterReward(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_CounterReward::kPopup, [](GameObject& root) {
    auto* counter = root.AddComponent<UI_Popup_CounterReward>();
    auto parts = reward_panel_layout::Build(root, *counter, "Popup_Counter_Title", "Item_Apple_Pile",
                                            &UI_Popup_CounterReward::Get_CounterReward,
                                            &UI_Popup_CounterReward::Get_CounterReward_To_Ad);
    // The layout returns the objects it made; the component keeps the picture and the amount.
    counter->Counter_Apple_Icon = parts.picture;
    counter->Counter_Apple = parts.amount;
  });
}
