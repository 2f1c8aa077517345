/*
 * Builds the sale stand popup, with a row of stand slots above a grid of wigs. The slots are made
 * at once and listed in the stand component, while the grid starts empty and the component gets
 * Wig_Cell to make its cells. Each cell carries its own component, which takes the tap and holds
 * the parts that change with its state.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/stand_screens.h"
#include "platform/popup.h"
#include "screens/UI_Salestand.h"
#include "screens/UI_Salestand_Item.h"

using namespace widgets;
using namespace popup_layout;

namespace {
namespace layout {
constexpr int kWigs = 16;
constexpr int kStandSlots = 6;
constexpr float kHintY = 375;
constexpr Size kStandCell{92, 92};
constexpr float kStandRowY = 290, kStandStep = 100;
constexpr Size kWigCell{132, 132};
constexpr int kColumns = 4;
// Four rows of cells are centred at 150, 8, -134 and -276, so the 16 wigs end at -342.
constexpr float kGridTopY = 150, kGridStepX = 142, kGridStepY = 142;
constexpr Size kCount{110, 30};
}  // namespace layout

const TextStyle kCountStyle = TextStyle{}.Sized(24, 24).OneLine();

void Stand_Cell(GameObject& root, UI_Salestand& stand, int i) {
  // Centres the row around x 0: slot 0 is at 100 * (0 - 2.5) = -250 and slot 5 at 250. Dividing by
  // 2.0f matters, as whole numbers would give 2 and shift the row by 50.
  const float x = layout::kStandStep * (float(i) - (layout::kStandSlots - 1) / 2.0f);
  GameObject* button = Button(root, "Stand_Item_" + std::to_string(i), {x, layout::kStandRowY, 0}, layout::kStandCell,
                              "Salestand_Cell", {});
  auto* cell = button->AddComponent<UI_Salestand_Item_Stand>();
  button->button->AddListener([cell] { cell->Select_Stand(); });
  GameObject* inside = Inside(*button, "Cell");
  cell->Empty = Image(*inside, "Empty", "Icon_Plus", {}, {36, 36});
  cell->Stand_Icon = Image(*inside, "Stand_Icon", "", {0, 6, 0}, {66, 66});
  cell->Count = Node(*inside, "Count", {0, -30, 0});
  cell->Count_Value = Label(*cell->Count, "Count_Value", "", {}, {80, 28}, kCountStyle);
  // At 104 px the mark stands out 6 px around the 92 px cell, and still stops 2 px short of the
  // next one.
  cell->Select = Image(*inside, "Select", "Salestand_Select", {}, {104, 104});
  cell->Select->SetActive(false);
  // Slots are added in order, so an index in the list is also the slot's number from the left.
  stand.List_Stand_Item.push_back(cell);
}

UI_Salestand_Item_Sale* Wig_Cell(GameObject& grid, int k) {
  // Fills the grid row by row: cell 6 gets column 2 and row 1, which places it at x 71, y 8.
  const int column = k % layout::kColumns, row = k / layout::kColumns;
  const Vec3 at{layout::kGridStepX * (float(column) - (layout::kColumns - 1) / 2.0f),
                layout::kGridTopY - layout::kGridStepY * float(row), 0};
  GameObject* button = Button(grid, "Sale_Item_" + std::to_string(k), at, layout::kWigCell, "Salestand_Cell", {});
  auto* cell = button->AddComponent<UI_Salestand_Item_Sale>();
  button->button->AddListener([cell] { cell->Open_Wig_Detail(); });
  GameObject* inside = Inside(*button, "Cell");
  cell->Item_icon = Image(*inside, "Item_icon", "", {0, 10, 0}, {92, 92});
  cell->Object_Count = Node(*inside, "Object_Count", {0, -46, 0});
  cell->Text_Count = Label(*cell->Object_Count, "Text_Count", "", {}, layout::kCount, kCountStyle);
  cell->Wig_Lock = Image(*inside, "Wig_Lock", "Icon_Lock", {0, 4, 0}, {48, 48});
  cell->Wig_Lock->SetActive(false);
  cell->Crafting_Icon = Image(*inside, "Crafting_Icon", "Icon_Time", {42, 42, 0}, {36, 36});
  cell->Crafting_Icon->SetActive(false);
  // The cell is returned inactive, so an unfilled one isn't seen; the caller has to switch it on.
  button->SetActive(false);
  return cell;
}

}  // namespace

void RegisterSalestand(plat::Runtime& rt) {
  rt.popups().Register(UI_Salestand::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Salestand_Title");
    auto* stand = root.AddComponent<UI_Salestand>();
    Text(root, "Text_Hint", "Popup_Salestand_Hint", {0, layout::kHintY, 0}, {560, 56}, TextStyle{}.Sized(24, 22));
    for (int i = 0; i < layout::kStandSlots; ++i) Stand_Cell(root, *stand, i);
    stand->Grid = Node(root, "Grid");
    stand->Item_Sale = Wig_Cell;
    // The index in this list is the number in the sprite's name, from 0 to 15.
    for (int k = 0; k < layout::kWigs; ++k) stand->Sprite_Wig.push_back("Wig_Pile_" + std::to_string(k));
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(UI_Salestand::kPopup); });
  });
}
