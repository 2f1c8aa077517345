/*
 * Builds the quest popup: two tabs, a node for each tab's rows, page arrows and a close button,
 * all serving one UI_Quest component. The single "all dailies" row is built at once. The other
 * rows are not: the component is given Daily_Row, Achievement_Row and Row_Place, and makes and
 * places rows through them when it needs them. Both row factories and the fixed row share
 * Make_Row, then attach their own component and connect the claim button to it.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/quest_popups.h"
#include "platform/popup.h"
#include "progression/UI_Achievement_Quest.h"
#include "progression/UI_Daily_Quest.h"
#include "progression/UI_Quest.h"

using namespace widgets;
using namespace popup_layout;

namespace {

namespace layout {
constexpr Vec3 kDailyTab{-140, 392, 0};
constexpr Vec3 kAchievementTab{140, 392, 0};
constexpr Size kTab{260, 72};
constexpr Vec3 kTabPoint{116, 24, 0};
constexpr float kFirstRowY = 298;
// Ten more than the row height of 112, which is the gap between rows.
constexpr float kRowStep = 122;
constexpr Size kRow{580, 112};
constexpr Vec3 kIcon{-240, 0, 0};
constexpr Size kIconBox{76, 76};
constexpr Vec3 kContent{-44, 24, 0};
constexpr Size kContentBox{300, 52};
constexpr Vec3 kProgress{-44, -24, 0};
constexpr Size kProgressBox{300, 28};
// Smaller than the gauge it is centred on, so the text stays 10 inside its ends and 1 inside its
// top and bottom.
constexpr Size kProgressTextBox{280, 26};
constexpr Vec3 kRewardIcon{142, 22, 0};
constexpr Size kRewardIconBox{44, 44};
constexpr Vec3 kRewardValue{142, -18, 0};
constexpr Size kRewardValueBox{84, 30};
constexpr Vec3 kClaim{224, 0, 0};
constexpr Size kClaimBox{116, 66};
constexpr Size kCheckBox{60, 60};
constexpr Vec3 kPrevPage{-250, -420, 0};
constexpr Vec3 kNextPage{250, -420, 0};
constexpr float kArrow = 72;
}  // namespace layout

// Slots count downwards from 0: slot 0 is at y 298, slot 1 at 176, slot 2 at 54. There is no upper
// limit here, so the caller must keep the slot within what the panel can show.
Vec3 Row_Place(int slot) { return {0, layout::kFirstRowY - layout::kRowStep * float(slot), 0}; }

// The parts every quest row has; the row kinds pick the ones they show.
struct Row_Parts {
  // Parent of the other parts; the row's component is added to it, and moving it moves the whole
  // row.
  GameObject* holder = nullptr;
  GameObject *icon = nullptr, *content = nullptr, *progress = nullptr, *progressText = nullptr;
  GameObject *rewardIcon = nullptr, *rewardValue = nullptr, *claim = nullptr, *check = nullptr;
};

// Builds the look of a row without any behaviour. With withReward false there is no quest icon or
// reward, and icon, rewardIcon and rewardValue stay null, so a caller must not use them.
Row_Parts Make_Row(GameObject& panel, const std::string& name, bool withReward) {
  using namespace layout;
  Row_Parts r;
  r.holder = Node(panel, name);
  Image(*r.holder, "Row_Back", "Scroll_Back", {}, kRow);
  if (withReward) r.icon = Image(*r.holder, "Quest_Icon", "Icon_Quest", kIcon, kIconBox);
  // Without the icon the texts move 40 left into its place: the content box then spans -234 to 66
  // instead of -194 to 106. The gauge and its text take the same shift so that they stay lined up.
  const Vec3 textShift = withReward ? Vec3{} : Vec3{-40, 0, 0};
  // Its text key is the row's quest's, set when the row is filled.
  r.content = Text(*r.holder, "Quest_Content", "Daily_Quest_100_Content", kContent + textShift, kContentBox,
                   TextStyle{}.Sized(22, 20).Smallest(12));
  r.progress = Gauge(*r.holder, "Quest_Progress", kProgress + textShift, kProgressBox, 0);
  r.progressText = Label(*r.holder, "Quest_Progress_Text", "", kProgress + textShift, kProgressTextBox,
                         TextStyle{}.Sized(18, 18).OneLine().Smallest(10));
  if (withReward) {
    r.rewardIcon = Image(*r.holder, "Reward_Icon", "Icon_Honor", kRewardIcon, kRewardIconBox);
    r.rewardValue = Label(*r.holder, "Reward_Value", "", kRewardValue, kRewardValueBox,
                          TextStyle{}.Sized(20, 20).OneLine().Smallest(10));
  }
  // The handler is empty because the component that answers the claim does not exist yet; each
  // caller adds a listener once it has made one.
  r.claim = TextButton(*r.holder, "Reward_Complete", "Daily_Quest_Button_02", kClaim, kClaimBox, kPositive, {},
                       TextStyle{}.Sized(20, 18).Smallest(10));
  // Stands on the claim button's own spot, so the two are alternatives. The check starts hidden
  // and the button shown.
  r.check = Image(*r.holder, "Quest_Complete", "Icon_Check", kClaim, kCheckBox);
  r.check->SetActive(false);
  return r;
}

// Both entries are the same picture, so switching between them leaves the claim button's plate
// unchanged.
const std::vector<std::string> kClaimSprites = {kPositive.sprite, kPositive.sprite};

// Rows made while the popup shows wake once they are whole, as a template's objects do.
UI_Daily_Quest* Daily_Row(GameObject& panel) {
  // Must stay alive until the function returns: the row may wake only after the fields below are
  // set, or its component would start with missing parts.
  plat::BuildScope whole(plat::Runtime::Current());
  Row_Parts r = Make_Row(panel, "Daily_Quest", true);
  auto* row = r.holder->AddComponent<UI_Daily_Quest>();
  r.claim->button->AddListener([row] { row->Daily_Complete(); });
  row->Daily_Icon = r.icon, row->Daily_Content = r.content, row->Daily_Progress = r.progress;
  row->Daily_Progress_Text = r.progressText, row->Reward_Icon = r.rewardIcon, row->Reward_Value_Text = r.rewardValue;
  // The claim button fills two fields, once for its caption and once as the button, so hiding it
  // through either hides both.
  row->Reward_Text = r.claim, row->Reward_Complete = r.claim, row->Quest_Complete = r.check;
  row->Reward_Btn_Sprite = kClaimSprites;
  return row;
}

// Built as a daily row is, but with its own component and field names. Its claim goes to
// Check_Ad_Complete, not to a direct completion call.
UI_Achievement_Quest* Achievement_Row(GameObject& panel) {
  plat::BuildScope whole(plat::Runtime::Current());
  Row_Parts r = Make_Row(panel, "Achievement_Quest", true);
  auto* row = r.holder->AddComponent<UI_Achievement_Quest>();
  r.claim->button->AddListener([row] { row->Check_Ad_Complete(); });
  row->Achievement_Icon = r.icon, row->Achievement_Content = r.content, row->Achievement_Progress = r.progress;
  row->Achievement_Progress_Text = r.progressText, row->Reward_Icon = r.rewardIcon;
  row->Reward_Value_Text = r.rewardValue, row->Reward_Text = r.claim, row->Reward_Complete = r.claim;
  row->Quest_Complete = r.check, row->Reward_Btn_Sprite = kClaimSprites;
  return row;
}

GameObject* Tab(GameObject& root, const std::string& name, const std::string& key, Vec3 at,
                std::function<void()> onClick) {
  // Both tabs start with the "off" picture; SelectMenu has to light the chosen one.
  GameObject* tab = Button(root, name, at, layout::kTab, "Tab_Off", std::move(onClick));
  // The caption gets 80% of the width and 70% of the height, 208 by 50.4 for a 260 by 72 tab,
  // which keeps it off the edges.
  FitLabel(*tab, {layout::kTab.w * 0.8f, layout::kTab.h * 0.7f}, TextStyle{}.Sized(26, 24).OneLine());
  Localise(*tab, key, TextStyle{}.Sized(26, 24));
  return tab;
}

}  // namespace

void RegisterQuest(plat::Runtime& rt) {
  rt.popups().Register(UI_Quest::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Quest_Title");
    auto* quest = root.AddComponent<UI_Quest>();
    // The number is the tab's index: 0 for daily, 1 for achievements. The handlers and SelectMenu
    // must agree on it.
    quest->Btn_Daily =
        Tab(root, "Btn_Daily", "Popup_Quest_Tab_Daily", layout::kDailyTab, [quest] { quest->SelectMenu(0); });
    quest->Btn_Achievement = Tab(root, "Btn_Achievement", "Popup_Quest_Tab_Achievement", layout::kAchievementTab,
                                 [quest] { quest->SelectMenu(1); });
    // One list serves both tabs, with "on" first and "off" second.
    quest->Sprite_Menu_Daily = quest->Sprite_Menu_Achievement = {"Tab_On", "Tab_Off"};
    quest->Quest_Daily_Point = Badge(*quest->Btn_Daily, "Quest_Daily_Point", layout::kTabPoint, "Notice_Point");
    quest->Quest_Achievement_Point =
        Badge(*quest->Btn_Achievement, "Quest_Achievement_Point", layout::kTabPoint, "Notice_Point");

    // The icon lists carry no keys, just positions, so inserting or reordering an entry changes
    // the picture that an index gives. Add new ones at the end unless the indices change too.
    quest->Reward_Icons = {"Icon_Honor", "Icon_Apple", "Icon_Wool"};
    quest->Daily_Icons = {"Icon_Video", "Icon_Room_Massage", "Icon_Apple", "Special_SpaceRabbit",
                          "Guest_0",    "Rest_Cushion",      "Speech_Box", "Item_Trash",
                          "Icon_Wig",   "Icon_Room_Hair"};
    quest->Achievement_Icons = {
        "Icon_Time",  "Icon_Apple",        "Special_SpaceRabbit", "Icon_Dictionary", "Icon_Facility",
        "Icon_Honor", "Icon_Hire",         "Item_Trash",          "Rest_Cushion",    "Speech_Box",
        "Icon_Skill", "Icon_Room_Massage", "Btn_Promote",         "Icon_Room_Hair",  "Icon_Wig",
        "Wig_Pile_0", "Hair_Service_0",    "Icon_Report",         "Icon_Video"};
    // Handed over as a function so that rows made later land on the same grid as the fixed row
    // below.
    quest->Row_Place = Row_Place;

    quest->Quest_Daily = Node(root, "Quest_Daily");
    // The same node serves as the tab's content and as the panel that holds its rows, so hiding
    // the tab hides its rows as well.
    quest->panel_Daily = quest->Quest_Daily;
    // Stored, not called: no ordinary daily row exists when this builder ends.
    quest->Daily_Quest_Row = Daily_Row;
    // The row for finishing the dailies as a whole. It has no reward parts, so its component is
    // given just the text, progress, claim and check. It needs no build scope of its own, being
    // made within the popup's builder.
    Row_Parts all = Make_Row(*quest->Quest_Daily, "Daily_Complete", false);
    // Takes slot 0, the top place at y 298.
    all.holder->position = Row_Place(0);
    auto* allDailies = all.holder->AddComponent<UI_Daily_Quest_Complete>();
    all.claim->button->AddListener([allDailies] { allDailies->Daily_Complete(); });
    allDailies->Daily_Content = all.content, allDailies->Daily_Progress = all.progress;
    allDailies->Daily_Progress_Text = all.progressText, allDailies->Reward_Complete = all.claim;
    allDailies->Reward_Text = all.claim, allDailies->Quest_Complete = all.check;
    allDailies->Reward_Btn_Sprite = kClaimSprites;
    quest->Daily_Complete = allDailies;

    quest->Quest_Achievement = Node(root, "Quest_Achievement");
    quest->panel_Achievemnt = quest->Quest_Achievement;
    // The achievement tab gets a factory and no fixed row, so its panel is empty until the
    // component fills it.
    quest->Achievement_Quest_Row = Achievement_Row;

    // The arrows pass a step of -1 or 1, not a page number, and stay enabled here at either end,
    // so Turn_Page must cope with a step past the first or last page.
    RoundButton(root, "Btn_Page_Prev", "Left_Arrow", layout::kPrevPage, layout::kArrow,
                [quest] { quest->Turn_Page(-1); });
    RoundButton(root, "Btn_Page_Next", "Right_Arrow", layout::kNextPage, layout::kArrow,
                [quest] { quest->Turn_Page(1); });
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(UI_Quest::kPopup); });
  });
}
