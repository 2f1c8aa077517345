/*
 * Builds the seven-day attendance card and wires it to its popup component. The registered builder
 * makes one cell per day, each with its own component holding the parts that change, and appends
 * them to the popup's list. The claim button and the close button call the popup component, while
 * a small behaviour on the claim button keeps its look in step with whether today's reward was
 * taken.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/quest_popups.h"
#include "platform/popup.h"
#include "progression/UI_Item_Attendance.h"
#include "progression/UI_Popup_Attendance.h"

using namespace widgets;
using namespace popup_layout;

namespace {
namespace layout {
constexpr Size kCell{140, 200};
// Four cells above three, indexed by day from 0. Columns are 150 apart for cells 140 wide, and
// rows 230 apart for cells 200 tall, which leaves gaps of 10 and 30.
constexpr Vec3 kCells[] = {{-225, 250, 0}, {-75, 250, 0}, {75, 250, 0}, {225, 250, 0},
                           {-150, 20, 0},  {0, 20, 0},    {150, 20, 0}};
constexpr Vec3 kDay{0, 70, 0};
constexpr Size kDayBox{124, 40};
constexpr Vec3 kIcon{0, 8, 0};
constexpr Vec3 kIconLeft{-32, 8, 0};
constexpr Vec3 kIconRight{32, 8, 0};
constexpr Size kIconBox{58, 58};
constexpr Vec3 kValue{0, -48, 0};
constexpr Vec3 kUpperValue{0, -40, 0};
constexpr Vec3 kLowerValue{0, -72, 0};
constexpr Size kValueBox{124, 30};
// The claimed mark stamps the icons, clear of the day above and the amounts below.
constexpr Vec3 kCheck{0, 8, 0};
constexpr Size kCheckBox{72, 72};
constexpr Vec3 kClaim{0, -250, 0};
}  // namespace layout

GameObject* Value(GameObject& cell, const std::string& name, const std::string& text, Vec3 at) {
  return Label(cell, name, text, at, layout::kValueBox, TextStyle{}.Sized(22, 22).OneLine().Smallest(10));
}

// Days 1, 3 and 5 pay apples, 2, 4 and 6 churu, day 7 both.
UI_Item_Attendance* Cell(GameObject& root, int day) {
  using namespace layout;
  GameObject* holder = Node(root, "Attend_" + std::to_string(day + 1), kCells[day]);
  auto* cell = holder->AddComponent<UI_Item_Attendance>();
  cell->Attend_BG = Image(*holder, "Attend_BG", kNeutral.sprite, {}, kCell);
  cell->Sprite_Attend_BG = {kNeutral.sprite, "Popup_Button_Passed", kPositive.sprite};
  Text(*holder, "Text_Day", "Popup_Attendance_Day_" + std::to_string(day + 1), kDay, kDayBox,
       TextStyle{}.Sized(24, 22).OneLine().Smallest(12));
  // `day` counts from 0, so even values are the odd-numbered days. Day 7 is index 6: even, so it
  // gets apples, and the kLastDay test adds churu. Its two icons then move to x -32 and 32, which
  // keeps the 58-wide boxes 6 apart.
  const bool apples = day % 2 == 0, churu = day % 2 == 1 || day == UI_Popup_Attendance::kLastDay;
  const bool both = apples && churu;
  if (apples) {
    cell->Apple_Icon = Image(*holder, "Apple_Icon", "Icon_Apple", both ? kIconLeft : kIcon, kIconBox);
    // The apple amount starts empty and its label is kept on the cell to be filled in later; the
    // churu amount is a constant, so it is written once below and not kept.
    cell->Apple_Value = Value(*holder, "Apple_Value", "", both ? kUpperValue : kValue);
  }
  if (churu) {
    cell->Churu_Icon = Image(*holder, "Churu_Icon", "Icon_Churu", both ? kIconRight : kIcon, kIconBox);
    Value(*holder, "Churu_Value", std::to_string(UI_Popup_Attendance::kChuruReward), both ? kLowerValue : kValue);
  }
  cell->AttendCheck = Image(*holder, "AttendCheck", "Icon_Check", kCheck, kCheckBox);
  cell->AttendCheck->SetActive(false);
  return cell;
}

// Once today's reward is taken the claim button looks spent; a press still only closes the card.
class ClaimLook : public plat::Behaviour {
 public:
  // Checked at every fixed step, so the look follows a claim without being told of it; the sprite
  // is written only when it differs.
  void FixedUpdate() override {
    GameObject* obj = gameObject();
    const char* look = UI_Popup_Attendance::Is_Claimed_Today() ? kDisabledSprite : kPositive.sprite;
    if (obj->image && obj->image->sprite != look) obj->image->sprite = look;
  }
};

}  // namespace

void RegisterAttendance(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_Attendance::kPopup, [](GameObject& root) {
    PopupFrame frame = Frame(root, kTallPanel, "Popup_Attendance_Title");
    auto* attendance = root.AddComponent<UI_Popup_Attendance>();
    // Cells are appended in day order, so a list index is also the day's index.
    for (int day = 0; day < 7; ++day) attendance->List_Attend.push_back(Cell(root, day));
    TextButton(root, "Btn_Claim", "Popup_Attendance_Button_Claim", layout::kClaim, kWideButton, kPositive,
               [attendance] { attendance->Get_Attendance(); })
        ->AddComponent<ClaimLook>();
    attendance->Btn_Close = TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative,
                                       [attendance] { attendance->Close(); });
    // The listener is attached from the start, so making the button interactable is enough to let
    // a press on the backdrop close the card.
    frame.backdrop->button.emplace();
    frame.backdrop->button->interactable = false;  // until the card is only a look
    frame.backdrop->button->AddListener([attendance] { attendance->Close(); });
    attendance->Popup_Backdrop = frame.backdrop;
  });
}
