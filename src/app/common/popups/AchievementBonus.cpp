/*
 * Registers the achievement bonus popup, whose message panel offers a cancel button and an ad
 * button, both handled by the component added to the popup's root.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/quest_popups.h"
#include "platform/popup.h"
#include "progression/UI_Achievement_Quest.h"

using namespace widgets;
using namespace popup_layout;

void RegisterAchievementBonus(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_AchievementBonus::kPopup, [](GameObject& root) {
    MessagePanel(root, "Popup_AchievementBonus_Title", "Popup_AchievementBonus_Message");
    auto* bonus = root.AddComponent<UI_Popup_AchievementBonus>();
    TextButton(root, "Btn_Cancle", "Popup_AchievementBonus_Button_Cancle", ButtonAt(-1), kButton, kNeutral,
               [bonus] { bonus->Cancle(); });
    GameObject* ad = TextButton(root, "Btn_Show_Ad", "Popup_AchievementBonus_Button_Ad", ButtonAt(1), kButton,
                                kPositive, [bonus] { bonus->Show_Ad(); });
    // The video icon is centred 6 units in from the button's top left corner, so at 44 units wide
    // it overhangs both edges.
    Image(*Inside(*ad, "Icon_Place", {-kButton.w / 2 + 6, kButton.h / 2 - 6, 0}), "Icon_Video", "Icon_Video", {},
          {44, 44});
  });
}
