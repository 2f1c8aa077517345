/*
 * Builds the staff popup with three tabs for business, massage and hair staff. Only the tabs and
 * three empty pages are made with the popup; the rows of a page come from Make_Page, which
 * UI_Staff can call when it needs them. Row_Plate makes the part that the rows have in common, and
 * Staff_Rows or Business_Rows adds the rest and records each row in the list of its page. Tapping
 * a row opens the details through the row's own component.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "app/common/popups/staff_popups.h"
#include "platform/popup.h"
#include "screens/UI_Staff.h"
#include "screens/UI_Staff_Business_Info.h"
#include "screens/UI_Staff_Info.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr int kMassageRows = 6, kHairRows = 4, kBusinessRows = 5;
constexpr float kTabY = 380, kTabGap = 200;
constexpr Size kTab{190, 70};
// A step of 112 leaves 8 px between rows of 104. The sixth massage row is centred at 285 - 5 * 112
// = -275.
constexpr float kFirstRowY = 285, kRowStep = 112;
constexpr Size kRow{580, 104};
constexpr Vec3 kPortrait{-225, 0, 0};
constexpr Size kPortraitBox{88, 88};
constexpr Vec3 kMark{215, 0, 0};
constexpr Size kMarkBox{60, 60};
const TextStyle kNameStyle = TextStyle{}.Sized(26, 24).OneLine();

Vec3 RowAt(int i) { return {0, kFirstRowY - kRowStep * float(i), 0}; }

// A row's plate takes the tap; its parts go on a holder placed in pixels.
template <typename Row>
Row* Row_Plate(GameObject& page, const std::string& name, int i, GameObject*& holder) {
  // The handler is left empty here and added below, once the row component it calls exists.
  GameObject* plate = Button(page, name, RowAt(i), kRow, "Scroll_Back", {});
  auto* row = plate->AddComponent<Row>();
  // Gives the row its position in the page, counted from 0, which is how it tells its staff member
  // from the others.
  row->current_num = i;
  plate->button->AddListener([row] { row->Open_Staff_Detail(); });
  // Returned through the reference parameter, as the function's result is already the component.
  // The component itself sits on the plate, not on this holder.
  holder = Inside(*plate, "Row");
  return row;
}

template <typename Row>
void Staff_Rows(GameObject& page, const char* prefix, int rows, std::vector<GameObject*>& list) {
  // The row type must offer the fields used here; massage and hair rows share this layout and
  // differ in type, name prefix and number.
  for (int i = 0; i < rows; ++i) {
    GameObject* holder = nullptr;
    auto* row = Row_Plate<Row>(page, prefix + std::to_string(i), i, holder);
    // The name and the rest time take turns fading in: each on its own line, the gauge between.
    row->Staff_Name = Label(*holder, "Staff_Name", "", {10, 28, 0}, {300, 36}, kNameStyle);
    // The name hangs on the holder, outside this node, so hiding Staff_Info leaves it visible. It
    // covers 10 to 46, above the gauge at -11 to 7 and the time at -47 to -17.
    row->Staff_Info = Node(*holder, "Staff_Info");
    row->Staff_Icon = Image(*row->Staff_Info, "Staff_Icon", "", kPortrait, kPortraitBox);
    row->Staff_Tired_Gauage = Gauge(*row->Staff_Info, "Staff_Tired_Gauage", {10, -2, 0}, {300, 18}, 0);
    row->Staff_Working = Image(*row->Staff_Info, "Staff_Working", "HardWorking_Effect", kMark, kMarkBox);
    // Shares its place with the working mark, so the two are alternatives for one spot.
    row->Staff_Rest_Icon = Image(*row->Staff_Info, "Staff_Rest_Icon", "Effect_Zzz", kMark, kMarkBox);
    row->Staff_Time_icon = Image(*row->Staff_Info, "Staff_Time_icon", "Icon_Time", {-110, -32, 0}, {28, 28});
    row->Staff_Time = Label(*row->Staff_Info, "Staff_Time", "", {30, -32, 0}, {220, 30}, kNameStyle.Sized(22, 20));
    // The look of a place without staff. Its icons use the portrait and mark positions of
    // Staff_Info, so one of the two nodes is shown at a time.
    row->Staff_Employee = Node(*holder, "Staff_Employee");
    Image(*row->Staff_Employee, "Icon_Hire", "Icon_Hire", kPortrait, {72, 72});
    Image(*row->Staff_Employee, "Icon_Plus", "Icon_Plus", kMark, {48, 48});
    // The list gets the plate, because that is the object the row component was added to.
    list.push_back(row->gameObject());
  }
}

void Business_Rows(GameObject& page, std::vector<GameObject*>& list) {
  for (int i = 0; i < kBusinessRows; ++i) {
    GameObject* holder = nullptr;
    auto* row = Row_Plate<UI_Staff_Business_Info>(page, "Row_Business_" + std::to_string(i), i, holder);
    row->Staff_Info = Node(*holder, "Staff_Info");
    row->Staff_Icon =
        Image(*row->Staff_Info, "Staff_Icon", "Business_Staff_" + std::to_string(i), kPortrait, kPortraitBox);
    // Here the name is inside Staff_Info and disappears with it, unlike in the massage and hair
    // rows.
    row->Staff_Name = Label(*row->Staff_Info, "Staff_Name", "", {10, 0, 0}, {300, 44}, kNameStyle);
    row->Work_Icon = Image(*row->Staff_Info, "Work_Icon", "HardWorking_Effect", kMark, kMarkBox);
    // One entry for each business row, so any row number is a valid index, although the entries
    // are equal.
    row->Work_Sprites.assign(size_t(kBusinessRows), "HardWorking_Effect");
    row->Work_time_sprite = "Effect_Zzz";
    row->Staff_Upgrade = Image(*row->Staff_Info, "Staff_Upgrade", "Notice_Point", {262, 32, 0}, {28, 28});
    row->Staff_Upgrade->SetActive(false);
    row->Staff_Locked = Image(*holder, "Staff_Locked", "Icon_Lock", kMark, kMarkBox);
    list.push_back(row->gameObject());
  }
}
}  // namespace

void RegisterStaff(plat::Runtime& rt) {
  rt.popups().Register(UI_Staff::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Staff_Title");
    auto* staff = root.AddComponent<UI_Staff>();
    // Index 0 is the off look, with which the tabs are also built. The ranking popup lists its
    // pair the other way round, so the order can't be carried over from there.
    const std::vector<std::string> tabLooks{"Tab_Off", "Tab_On"};
    auto tab = [&](const char* name, const char* key, int id, float x) {
      // The handler copies staff and id, as it is called long after this helper is gone.
      GameObject* button =
          Button(root, name, {x, kTabY, 0}, kTab, tabLooks[0], [staff, id] { staff->Select_Menu(id); });
      Text(*Inside(*button, "Caption"), "Text_Caption", key, {}, {kTab.w - 20, kTab.h - 16},
           TextStyle{}.Sized(26, 24).OneLine());
      return button;
    };
    staff->Btn_Business = tab("Btn_Business", "Popup_Staff_Tab_Business", UI_Staff::kBusinessStaff, -kTabGap);
    staff->Btn_Massage = tab("Btn_Massage", "Popup_Staff_Tab_Massage", UI_Staff::kMassageStaff, 0);
    staff->Btn_Hair = tab("Btn_Hair", "Popup_Staff_Tab_Hair", UI_Staff::kHairStaff, kTabGap);
    staff->Sprite_Business = staff->Sprite_Massage = staff->Sprite_Hair = tabLooks;

    staff->Menu_Business = Node(root, "Menu_Business");
    staff->Menu_Massage = Node(root, "Menu_Massage");
    staff->Menu_Hair = Node(root, "Menu_Hair");
    // Adds rows without clearing the list first, so it is to be run once for each page; a second
    // run would double the rows. It needs the page nodes made above.
    staff->Make_Page = [staff](int page) {
      // The object has a name so that it lives until the end of the function and spans the whole
      // page. A nameless temporary would end on this very line.
      plat::BuildScope whole(plat::Runtime::Current());
      switch (page) {
        case UI_Staff::kBusinessStaff: Business_Rows(*staff->Menu_Business, staff->List_Business_Staff); break;
        case UI_Staff::kMassageStaff:
          Staff_Rows<UI_Staff_Massage_Info>(*staff->Menu_Massage, "Row_Massage_", kMassageRows,
                                            staff->List_Massage_Staff);
          break;
        case UI_Staff::kHairStaff:
          Staff_Rows<UI_Staff_Hair_Info>(*staff->Menu_Hair, "Row_Hair_", kHairRows, staff->List_Hair_Staff);
          break;
      }
    };
    // The pages lie on top of each other and are still empty, so they all start hidden.
    for (GameObject* page : {staff->Menu_Business, staff->Menu_Massage, staff->Menu_Hair}) page->SetActive(false);

    TextButton(root, "Button_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(UI_Staff::kPopup); });
  });
}
