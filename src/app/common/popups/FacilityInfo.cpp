/*
 * Builds the facility detail popups for the massage, hair and rest rooms from one template. The
 * detail component receives the picture, price, three value lines, item cells and action buttons,
 * and later decides what they show. A click on a cell goes to the cell's own component, while the
 * buttons at the bottom call the detail through its base class. Parts that depend on the state,
 * such as the cells and the equip buttons, start hidden.
 */
#include <string>

#include "app/common/popups/facility_popups.h"
#include "app/common/popups/popup_layout.h"
#include "platform/popup.h"
#include "screens/UI_Facility_Menu_Detail.h"

using namespace widgets;
using namespace popup_layout;

namespace {

constexpr Vec3 kPicture{0, 300, 0};
constexpr Size kPictureBox{240, 190};
constexpr Vec3 kSpecial{120, 370, 0};
constexpr Size kSpecialBox{52, 52};
constexpr Vec3 kName{0, 172, 0};
constexpr Size kNameBox{560, 50};
constexpr Vec3 kContent{0, 108, 0};
constexpr Size kContentBox{560, 74};
constexpr float kPriceY = 38;
constexpr float kLineX = -110;  // centre of a value line's label
// One height per value line; Value_Line indexes this with n, so n must stay between 0 and 2.
constexpr float kLineY[] = {-22, -76, -130};
constexpr Size kLineLabel{320, 44};
constexpr Size kLineIcon{40, 40};
constexpr Size kLineValue{130, 44};
constexpr Size kNeedHonorFrame{590, 54};
constexpr float kCellsY = -216;
constexpr float kCellStep = 150;
constexpr Size kCell{136, 112};
constexpr Size kCellPicture{104, 88};
constexpr int kCells = 4;
constexpr float kButtonsY = -325;
constexpr Vec3 kActionAt{-135, kButtonsY, 0};
constexpr Vec3 kOfferAt{135, kButtonsY, 0};

const TextStyle kLine = TextStyle{}.Sized(24, 22).Aligned(plat::TextAlign::Left).OneLine();

struct Line {
  GameObject *label, *icon, *value;
};

// n counts from zero but the names count from one: n = 0 makes Field_01_Text, Field_01_Icon and
// Field_01_Value_Text. Only the label gets its own x here; icon and value both start at x 0.
Line Value_Line(GameObject& root, int n, const std::string& icon) {
  const std::string id = "Field_0" + std::to_string(n + 1);
  Line line;
  line.label = Label(root, id + "_Text", "", {kLineX, kLineY[n], 0}, kLineLabel, kLine);
  line.icon = Image(root, id + "_Icon", icon, {0, kLineY[n], 0}, kLineIcon);
  line.value = Label(root, id + "_Value_Text", "", {0, kLineY[n], 0}, kLineValue, kLine);
  return line;
}

// Detail, Cell and room must describe the same room, since the room tests inside choose which of
// the detail's fields are filled.
template <typename Detail, typename Cell>
void Build(GameObject& root, facility::Room room) {
  Frame(root, kTallPanel, "Popup_Facility_Info_Title");
  auto* detail = root.AddComponent<Detail>();
  detail->Detail_Icon = Image(root, "Detail_Icon", "", kPicture, kPictureBox);
  // Only the massage room has the special mark. It starts hidden, and for the other rooms
  // Detail_Item_Special is left untouched.
  if (room == facility::kMassage) {
    detail->Detail_Item_Special = Image(root, "Detail_Item_Special", "Facility_Special", kSpecial, kSpecialBox);
    detail->Detail_Item_Special->SetActive(false);
  }
  detail->Detail_Item_Name = Label(root, "Detail_Item_Name", "", kName, kNameBox, TextStyle{}.Sized(30, 28).OneLine());
  detail->Detail_Item_Content =
      Label(root, "Detail_Item_Content", "", kContent, kContentBox, TextStyle{}.Sized(22, 20));

  Text(root, "Text_Price_Label", "Popup_Facility_Price", {kLineX, kPriceY, 0}, kLineLabel, kLine);
  Image(root, "Price_Icon", "Icon_Apple", {10, kPriceY, 0}, kLineIcon);
  detail->Text_Price = Label(root, "Text_Price", "", {100, kPriceY, 0}, kLineValue, kLine);

  // The frame sits at the height of the third value line and is created before that line, so it
  // comes earlier among the root's children.
  detail->Field_NeedHonor = Image(root, "Field_NeedHonor", "Scroll_Back", {0, kLineY[2], 0}, kNeedHonorFrame);
  // The rest room alone gets a second field icon, a timer beside the apple.
  if (room == facility::kRest) detail->Sprites_Field_Icon = {"Icon_Apple", "Timer"};
  // A braced list is evaluated from left to right, so the lines are created from top to bottom.
  const Line lines[] = {Value_Line(root, 0, "Icon_Apple"), Value_Line(root, 1, "Icon_Honor"),
                        Value_Line(root, 2, "Icon_Honor")};
  detail->Field_01_Text = lines[0].label, detail->Field_01_Icon = lines[0].icon,
  detail->Field_01_Value_Text = lines[0].value;
  detail->Field_02_Text = lines[1].label, detail->Field_02_Icon = lines[1].icon,
  detail->Field_02_Value_Text = lines[1].value;
  detail->Field_03_Text = lines[2].label, detail->Field_03_Icon = lines[2].icon,
  detail->Field_03_Value_Text = lines[2].value;

  for (int k = 0; k < kCells; ++k) {
    // Centres the row on x 0: with four cells and a step of 150, k = 0 lands at -225, k = 1 at -75
    // and k = 3 at 225.
    const Vec3 at{kCellStep * (float(k) - float(kCells - 1) / 2), kCellsY, 0};
    // The button is made without a handler because the cell component is added to the button's own
    // object and does not exist yet; the listener follows once it does.
    GameObject* obj = Button(root, "Item_" + std::to_string(k), at, kCell, "Scroll_Back", {});
    auto* cell = obj->AddComponent<Cell>();
    obj->button->AddListener([cell] { cell->Select_Item(); });
    GameObject* inside = Inside(*obj, "Inside");
    cell->Selected = Image(*inside, "Selected", "Facility_Selected", {}, kCell);
    cell->Selected->SetActive(false);
    cell->icon = Image(*inside, "icon", "", {}, kCellPicture);
    // The cells start hidden but are still put in the list, so the detail can show as many as it
    // has items, up to kCells.
    obj->SetActive(false);
    detail->Detail_Item_List.push_back(obj);
  }
  // The detail gets the same spacing as used above, so that it can place the cells without a
  // second copy of the number.
  detail->Detail_Item_Step = kCellStep;

  // Handlers are pointers to members of the base class, so one helper serves all three detail
  // types. The captured copies keep it independent of this function's locals.
  auto call = [detail](void (UI_Facility_Menu_Detail::*handler)()) {
    return [detail, handler] { (detail->*handler)(); };
  };
  // Buy and Equip are two looks for one place and run the same handler, so Button_BuyAndEquip has
  // to tell the two cases apart itself.
  detail->Button_Buy = TextButton(root, "Button_Buy", "Popup_Facility_Button_Buy", kActionAt, kButton, kPositive,
                                  call(&UI_Facility_Menu_Detail::Button_BuyAndEquip));
  detail->Button_Equip = TextButton(root, "Button_Equip", "Popup_Facility_Button_Equip", kActionAt, kButton, kPositive,
                                    call(&UI_Facility_Menu_Detail::Button_BuyAndEquip));
  // Shows a state and not an action: it has no handler and cannot be pressed.
  detail->Button_Equiped =
      TextButton(root, "Button_Equiped", "Popup_Facility_Button_Equiped", kActionAt, kButton, kNeutral, {});
  detail->Button_Equiped->button->interactable = false;
  detail->AD_Object = TextButton(root, "AD_Object", "Popup_Facility_Button_AD", kOfferAt, kButton, kNeutral,
                                 call(&UI_Facility_Menu_Detail::View_Ad));
  // Buy is not in this list, so it is the action that shows until the detail picks another.
  for (GameObject* state : {detail->Button_Equip, detail->Button_Equiped, detail->AD_Object}) state->SetActive(false);
  // The first group holds the three buttons that share one place, the second the ad offer. The
  // step is the distance between the two places, 135 - (-135) = 270.
  MakeShownRow(root, "Action_Row", kOfferAt.x - kActionAt.x,
               {{detail->Button_Buy, detail->Button_Equip, detail->Button_Equiped}, {detail->AD_Object}});
  TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative,
             call(&UI_Facility_Menu_Detail::Hide_Popup));
}

}  // namespace

void RegisterFacilityInfo(plat::Runtime& rt) {
  // The room that picks the popup name must also be the one passed to Build, here and in the two
  // registrations below.
  rt.popups().Register(facility::kDetailPopups[facility::kMassage], [](GameObject& root) {
    Build<UI_Facility_Menu_Detail_Massage, UI_Facility_Menu_Detail_Massage_Item>(root, facility::kMassage);
  });
  rt.popups().Register(facility::kDetailPopups[facility::kHair], [](GameObject& root) {
    Build<UI_Facility_Menu_Detail_Hair, UI_Facility_Menu_Detail_Hair_Item>(root, facility::kHair);
  });
  rt.popups().Register(facility::kDetailPopups[facility::kRest], [](GameObject& root) {
    Build<UI_Facility_Menu_Detail_Restroom, UI_Facility_Menu_Detail_Restroom_Item>(root, facility::kRest);
  });
}
