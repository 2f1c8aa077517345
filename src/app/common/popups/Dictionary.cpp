/*
 * Builds the dictionary popup, which has a guest page and a staff page, each with a paged panel of
 * cells and its own arrows. The UI_Dictionary component receives the pages, the picture lists and
 * one cell-making function per kind of entry. No cells are made while the popup is built; they
 * come from calling those functions later. A click on a cell goes to the component on that cell,
 * which opens the matching card.
 */
#include "app/common/popups/book_layout.h"
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "progression/UI_Book_Pages.h"
#include "progression/UI_Dictionary.h"
#include "progression/UI_DictionaryData.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kCell{140, 170};
constexpr book_layout::Grid kCells{4, 4, {150, 185}, 295};

// A cell: its holder (which the dictionary scales) carries the cell's
// component; the button, picture, name and new mark are inside it.
template <typename Cell, void (Cell::*Open)()>
Cell* Make_Cell(GameObject& panel) {
  GameObject* holder = Node(panel, "Cell");
  // The component is added before the button because the click handler captures its pointer. Open
  // is a template argument, so the handler needs to store nothing but the cell.
  auto* cell = holder->AddComponent<Cell>();
  GameObject* button = Button(*holder, "Btn_Cell", {}, kCell, "Popup_Button", [cell] { (cell->*Open)(); });
  GameObject* face = Inside(*button, "Face");
  cell->dictionary_icon = Image(*face, "dictionary_icon", "Guest", {0, 18, 0}, {110, 110});
  cell->dictionary_name =
      Label(*face, "dictionary_name", "", {0, -58, 0}, {130, 36}, TextStyle{}.Sized(18, 17).Smallest(10));
  cell->dictionary_notice = Badge(*button, "dictionary_notice", {56, 70, 0});
  return cell;
}

// A page of the dictionary: its cells' pages and their arrows.
UI_Book_Pages* Page(GameObject& root, const std::string& name, GameObject*& page, const std::string& panel) {
  // The page comes back through the reference parameter and its pager through the return value, so
  // one call fills both the Dictionary_ and the Panel_ field of the book.
  page = Node(root, name);
  UI_Book_Pages* pages = book_layout::Paged(*page, panel, kCells);
  book_layout::Page_Arrows(*page, pages, -420);
  return pages;
}
}  // namespace

void RegisterDictionary(plat::Runtime& rt) {
  rt.popups().Register(UI_Dictionary::kPopup, [](GameObject& root) {
    // The caption is a single space, and the title object goes to the book, which gives the popup
    // its heading through Dictionary_Title.
    PopupFrame frame = Frame(root, kTallPanel, {}, " ");
    auto* book = root.AddComponent<UI_Dictionary>();
    book->Dictionary_Title = frame.title;
    book->Panel_Guest = Page(root, "Dictionary_Guest", book->Dictionary_Guest, "Panel_Guest")->gameObject();
    book->Panel_Staff = Page(root, "Dictionary_Staff", book->Dictionary_Staff, "Panel_Staff")->gameObject();
    // These assignments store the functions themselves and do not call them. The component type
    // and its open function must belong together, which the template checks at compile time.
    book->Guest_Template = Make_Cell<UI_DictionaryData_Guest, &UI_DictionaryData_Guest::Open_Guest_Info>;
    book->Business_Template =
        Make_Cell<UI_DictionaryData_Staff_Business, &UI_DictionaryData_Staff_Business::Open_Staff_Info>;
    book->Massage_Template =
        Make_Cell<UI_DictionaryData_Staff_Massage, &UI_DictionaryData_Staff_Massage::Open_Staff_Info>;
    book->Hair_Template = Make_Cell<UI_DictionaryData_Staff_Hair, &UI_DictionaryData_Staff_Hair::Open_Staff_Info>;
    book->Sprite_Guest = book_layout::Guest_Pictures();
    book->Sprite_Special_Guest = book_layout::Special_Guest_Pictures();
    book->Sprite_Business = book_layout::Numbered("Business_Staff", book_layout::kBusinessRoles);
    book->Sprite_Massage = book_layout::Numbered("Massage_Staff_Portrait", book_layout::kStaffLooks);
    book->Sprite_Hair = book_layout::Numbered("Hair_Staff_Portrait", book_layout::kStaffLooks);
    constexpr float kTurnY = 420;
    // These arrows call the book itself, while the arrows made in Page work on the pager of a
    // single page.
    RoundButton(root, "Btn_Dictionary_Prev", "Left_Arrow", {-250, kTurnY, 0}, 72, [book] { book->Dictionary_Prev(); });
    RoundButton(root, "Btn_Dictionary_Next", "Right_Arrow", {250, kTurnY, 0}, 72, [book] { book->Dictionary_Next(); });
    // Closing goes through Dictionary_Hide and not straight to the popup service, so the component
    // takes part in it.
    book_layout::Close_Button(root, kTallClose, [book] { book->Dictionary_Hide(); });
  });
}
