/*
 * Builds the guide quest popup and hands its parts to one UI_Popup_GuideQuest component through
 * public fields. The builder sets places, styles and starting pictures; reward value and progress
 * start as empty labels to be filled later. The action button calls back into the component, while
 * the close button hides the popup by name without it. Each part must be stored in its field,
 * since that pointer is how the component is given it.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/quest_popups.h"
#include "platform/popup.h"
#include "progression/GuideQuestManager.h"
#include "progression/UI_Popup_GuideQuest.h"

using namespace widgets;
using namespace popup_layout;

namespace {
namespace layout {
constexpr Size kPanel{600, 660};
constexpr Vec3 kName{0, 205, 0};
constexpr Size kNameBox{520, 52};
constexpr Vec3 kContent{0, 112, 0};
constexpr Size kContentBox{520, 120};
constexpr Vec3 kRewardIcon{-50, 12, 0};
constexpr Size kRewardIconBox{64, 64};
constexpr Vec3 kRewardValue{45, 12, 0};
constexpr Size kRewardValueBox{130, 50};
constexpr Vec3 kProgress{0, -62, 0};
constexpr Size kProgressBox{260, 44};
// Shares the progress text's row. Places are centres, so the icon's right edge is -160 + 28 =
// -132, just clear of the progress box, whose left edge is 0 - 130 = -130.
constexpr Vec3 kPromoteIcon{-160, -62, 0};
constexpr Size kPromoteIconBox{56, 56};
constexpr Vec3 kAction{0, -150, 0};
constexpr Size kActionBox{240, 84};
constexpr Vec3 kClose{0, -262, 0};
}  // namespace layout
}  // namespace

void RegisterGuideQuest(plat::Runtime& rt) {
  rt.popups().Register(GuideQuestManager::kPopup, [](GameObject& root) {
    using namespace layout;
    Frame(root, kPanel, "Popup_GuideQuest_Title");
    auto* guide = root.AddComponent<UI_Popup_GuideQuest>();
    // The quest's own name and content keys replace these when it is shown.
    guide->GuideQest_Title = Text(root, "GuideQest_Title", "Guide_Quest_100_Name", kName, kNameBox,
                                  TextStyle{}.Sized(28, 26).OneLine().Smallest(14));
    guide->GuideQest_Content =
        Text(root, "GuideQest_Content", "Guide_Quest_100_Content", kContent, kContentBox, TextStyle{}.Sized(22, 20));
    guide->GuideQuest_RewardIcon = Image(root, "GuideQuest_RewardIcon", "Icon_Apple", kRewardIcon, kRewardIconBox);
    guide->GuideQuest_RewardIcons = {"Icon_Apple", "Icon_Churu", "Icon_Wool"};
    guide->GuideQest_RewardValue = Label(root, "GuideQest_RewardValue", "", kRewardValue, kRewardValueBox,
                                         TextStyle{}.Sized(28, 28).OneLine().Aligned(plat::TextAlign::Left));
    guide->GuideQuest_Progress =
        Label(root, "GuideQuest_Progress", "", kProgress, kProgressBox, TextStyle{}.Sized(24, 24).OneLine());
    guide->GuideQuest_Promote_Icon =
        Image(root, "GuideQuest_Promote_Icon", "Btn_Promote", kPromoteIcon, kPromoteIconBox);
    // The handler is the same whatever state the quest is in, so Check_Complete has to decide what
    // a press means.
    guide->GuideQuest_Btn = TextButton(root, "GuideQuest_Btn", "Guide_Quest_Button_00", kAction, kActionBox, kNeutral,
                                       [guide] { guide->Check_Complete(); });
    // Three entries, of which the first two look alike: index 0 and 1 give the neutral plate,
    // index 2 the positive one.
    guide->GuideQuest_Btn_Sprites = {kNeutral.sprite, kNeutral.sprite, kPositive.sprite};
    // Both fields point to one object, so hiding or changing it through either field affects the
    // other.
    guide->GuideQuest_Btn_Progress = guide->GuideQuest_Btn;
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kClose, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(GuideQuestManager::kPopup); });
  });
}
