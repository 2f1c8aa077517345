/*
 * Builds the train's reward popup on the shared reward panel, then gives the controller the
 * objects and sprite names for its three kinds of reward.
 */
#include "app/common/popups/rest_screens.h"
#include "app/common/popups/reward_panel_layout.h"
#include "platform/popup.h"
#include "screens/UI_Popup_Train_Adventure.h"

using namespace widgets;

void RegisterTrainAdventure(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_Train_Adventure::kPopup, [](GameObject& root) {
    auto* train = root.AddComponent<UI_Popup_Train_Adventure>();
    auto parts = reward_panel_layout::Build(root, *train, "Popup_Train_Title", "Item_TrainReward",
                                            &UI_Popup_Train_Adventure::Get_TrainReward,
                                            &UI_Popup_Train_Adventure::Get_TrainReward_To_Ad);
    train->Reward_Image = parts.picture;
    // Same order as Reward_Icon_Sprites below: apple, churu, wool. A new kind needs an entry at
    // the same position in both lists, or picture and icon would disagree.
    train->Reward_Image_Sprites = {"Item_Apple_Pile", "Item_Churu", "Item_Wool"};
    train->Reward_value_Text = parts.amount;
    train->Reward_Icons = {Image(root, "Reward_Icon", "Item_TrainReward", reward_panel_layout::kAmountIcon, {48, 48})};
    train->Reward_Icon_Sprites = {"Icon_Apple", "Icon_Churu", "Icon_Wool"};
  });
}
