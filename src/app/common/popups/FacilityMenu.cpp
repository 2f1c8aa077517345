/*
 * Builds the facility menu, where three tabs lead to grids of category icons for the massage, hair
 * and rest rooms. The massage grid is built with the popup, while the UI_Facility component gets
 * Make_Field to build a grid on demand. Grid walks the categories of a room and Category_Icon
 * makes one button for each, with a component that opens the category's detail. The hair page also
 * has a message that can stand in for its grid.
 */
#include <string>

#include "app/common/popups/facility_popups.h"
#include "app/common/popups/popup_layout.h"
#include "platform/popup.h"
#include "screens/UI_Facility.h"

using namespace widgets;
using namespace popup_layout;

namespace {

constexpr float kTabsY = 365;
constexpr Size kTab{196, 68};
constexpr Size kCell{176, 160};
constexpr float kColumnX[] = {-190, 0, 190};
constexpr float kFirstRowY = 235;
constexpr float kRowStep = 168;
constexpr Vec3 kPicture{0, 15, 0};
constexpr Size kPictureBox{130, 110};
constexpr Vec3 kEmptyMark{46, -28, 0};
constexpr Size kEmptyBox{44, 44};
constexpr Color kFaint{1, 1, 1, 0.35f};
constexpr Vec3 kSpecial{62, 55, 0};
constexpr Size kSpecialBox{36, 36};
constexpr Vec3 kNumber{0, -58, 0};
constexpr Size kNumberBox{60, 34};

// Fills rows of three from left to right: index 4 is column 1 of row 1, so x is 0 and y is 235 -
// 168 = 67.
Vec3 CellAt(int index) { return {kColumnX[index % 3], kFirstRowY - kRowStep * float(index / 3), 0}; }

// The place number of a table, chair, mirror or cushion category ("Table_03": 3); 0 for the others.
int Place_Number(const std::string& key) {
  // Accepts only an ending of an underscore, a zero and one more character, and checks the length
  // before reading those characters. For "Table_03" the underscore is at 5 and the size is 8, so
  // the last character gives 3; "Table_12" gives 0.
  const size_t cut = key.find_last_of('_');
  if (cut == std::string::npos || cut + 3 != key.size() || key[cut + 1] != '0') return 0;
  return key[cut + 2] - '0';
}

template <typename Icon>
GameObject* Category_Icon(GameObject& grid, const facility::Category& category, int cell, bool special) {
  // The button comes first, without a handler, because the icon component is added to it; the
  // listener is attached once that component exists.
  GameObject* button = Button(grid, std::string("Icon_") + category.key, CellAt(cell), kCell, "Scroll_Back", {});
  auto* icon = button->AddComponent<Icon>();
  button->button->AddListener([icon] { icon->Go_Menu_Detail(); });
  icon->id = category.baseId;
  GameObject* inside = Inside(*button, "Inside");
  // Nothing owned yet: the category's first look, faint, with a mark that it is still to buy.
  icon->Empty = Node(*inside, "Empty", kPicture);
  // front needs a non-empty list, so a category must have at least one sprite.
  Image(*icon->Empty, "Empty_Look", facility::Icon_Sprites(category).front(), {}, kPictureBox)->color = kFaint;
  Image(*icon->Empty, "Empty_Mark", "Facility_Slot_Empty", kEmptyMark, kEmptyBox);
  // The real picture takes the same place as the Empty node, and both are left active here; the
  // icon component has to choose between them.
  icon->icon = Image(*inside, "icon", facility::Icon_Sprites(category).front(), kPicture, kPictureBox);
  if (special) {
    icon->ui_Special = Image(*inside, "ui_Special", "Facility_Special", kSpecial, kSpecialBox);
    icon->ui_Special->SetActive(false);
  }
  if (int n = Place_Number(category.key); n > 0)
    Label(*inside, "Text_Number", std::to_string(n), kNumber, kNumberBox, TextStyle{}.Sized(24, 24).OneLine());
  return button;
}

template <typename Icon>
std::vector<GameObject*> Grid(GameObject& parent, facility::Room room) {
  // The order of Categories_Of sets both the cell and the position in the returned list, so the
  // two stay in step. Only the massage room asks for the special mark.
  std::vector<GameObject*> icons;
  int cell = 0;
  for (const facility::Category* category : facility::Categories_Of(room))
    icons.push_back(Category_Icon<Icon>(parent, *category, cell++, room == facility::kMassage));
  return icons;
}

}  // namespace

void RegisterFacilityMenu(plat::Runtime& rt) {
  rt.popups().Register(UI_Facility::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Facility_Title");
    auto* menu = root.AddComponent<UI_Facility>();
    // The order of the tabs matters: the three fields below take them by index, and the callback
    // passes the tab number on to Select_Menu.
    TabGroup* tabs = Tabs(root, "Tabs", {0, kTabsY, 0}, kTab,
                          {{"Btn_Massage", "Popup_Facility_Tab_Massage", ""},
                           {"Btn_Hair", "Popup_Facility_Tab_Hair", ""},
                           {"Btn_Restroom", "Popup_Facility_Tab_Restroom", ""}},
                          [menu](int tab) { menu->Select_Menu(tab); });
    menu->Btn_Massage = tabs->tabs[0];
    menu->Btn_Hair = tabs->tabs[1];
    menu->Btn_Restroom = tabs->tabs[2];
    // Index 0 is the picture of an unselected tab and index 1 that of the selected one.
    menu->Sprite_Massage = menu->Sprite_Hair = menu->Sprite_Restroom = {"Tab_Off", "Tab_On"};

    menu->Menu_Field = Node(root, "Menu_Field");
    menu->Menu_Massage = Node(*menu->Menu_Field, "Menu_Massage");
    // The massage tab shows first; the others' grids are made when their tab is first shown.
    menu->Menu_Massage_Field = Grid<UI_Facility_Massage>(*menu->Menu_Massage, facility::kMassage);
    // The hair page has two halves, the grid's parent and the requirement text. The text starts
    // hidden, so the page begins in its open form.
    menu->Menu_Hair = Node(*menu->Menu_Field, "Menu_Hair");
    menu->Open_Hair = Node(*menu->Menu_Hair, "Open_Hair");
    menu->Require_Hair = Node(*menu->Menu_Hair, "Require_Hair");
    Text(*menu->Require_Hair, "Text_Require_Hair", "Popup_Facility_Require_Hair", {0, 60, 0}, {520, 160});
    menu->Require_Hair->SetActive(false);
    menu->Menu_Restroom = Node(*menu->Menu_Field, "Menu_Restroom");
    // Returns the icons it made, or an empty list for an unknown tab. It does not check for an
    // existing grid, so a second call for the same tab adds a second set of buttons.
    menu->Make_Field = [menu](int tab) {
      // The scope object lives until the return value has been made, so it covers the building of
      // the whole grid.
      plat::BuildScope whole(plat::Runtime::Current());
      switch (tab) {
        case UI_Facility::kMassageObjects: return Grid<UI_Facility_Massage>(*menu->Menu_Massage, facility::kMassage);
        case UI_Facility::kHairObjects: return Grid<UI_Facility_Hair>(*menu->Open_Hair, facility::kHair);
        case UI_Facility::kRestObjects: return Grid<UI_Facility_Restroom>(*menu->Menu_Restroom, facility::kRest);
      }
      return std::vector<GameObject*>{};
    };
    // Only the massage page stays active, matching the one grid that is already built.
    menu->Menu_Hair->SetActive(false);
    menu->Menu_Restroom->SetActive(false);

    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative,
               [menu] { menu->Hide_Popup(); });
  });
}
