/*
 * Registers two popups: a paged book of report cards and a larger view of one card. The book gets
 * functions that make a filled or a blank card, not finished cards, so UI_Report decides how many
 * to make and when. A tap on a card goes to its own UI_Report_Item, while the page arrows work on
 * the UI_Book_Pages that holds the grid.
 */
#include "app/common/popups/book_layout.h"
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "progression/UI_Book_Pages.h"
#include "progression/UI_Report.h"
#include "progression/UI_Report_Item.h"
#include "progression/UI_Report_Zoom.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kCard{280, 230};
constexpr book_layout::Grid kCards{2, 3, {296, 240}, 215};

// Makes one card with empty texts and stand-by sprites; whoever calls it fills in the report
// through the UI_Report_Item on the returned holder.
GameObject* Card_Row(GameObject& panel) {
  GameObject* holder = Node(panel, "Report_Item");
  auto* item = holder->AddComponent<UI_Report_Item>();
  item->Report_grade = book_layout::Report_Frames();
  // The frame is the row's own picture, so the row is its own button.
  holder->image.emplace();
  holder->image->sprite = "Report_Frame_0";
  SetBox(*holder, kCard);
  holder->button.emplace();
  // The component sits on the same object as the button, so the captured pointer is valid as long
  // as the button exists.
  holder->button->AddListener([item] { item->Open_Item(); });
  AddButtonLook(*holder);
  GameObject* face = Inside(*holder, "Face");
  item->Report_Icon = Image(*face, "Report_Icon", "Report_Card_0", {0, 45, 0}, {230, 115});
  item->Report_Text = Label(*face, "Report_Text", "", {0, -45, 0}, {250, 64}, TextStyle{}.Sized(17, 15).Smallest(10));
  item->Report_Date = Label(*face, "Report_Date", "", {0, -93, 0}, {250, 24}, TextStyle{}.Sized(16, 15));
  // The honor button has its own handler, so collecting honor is a separate action from opening
  // the card.
  item->Report_Honor =
      Button(*face, "Btn_Honor", {108, 82, 0}, {64, 64}, "Icon_Honor", [item] { item->GetReport_Honor(); });
  item->Report_Honor_Value = Label(*face, "Report_Honor_Value", "", {40, 82, 0}, {120, 36}, TextStyle{}.Sized(24, 24));
  // Starts hidden, since the amount is still an empty text.
  item->Report_Honor_Value->SetActive(false);
  return holder;
}

GameObject* Blank_Card(GameObject& panel) { return Image(panel, "Report_Empty", "Scroll_Back", {}, kCard); }
}  // namespace

void RegisterReportBook(plat::Runtime& rt) {
  rt.popups().Register(UI_Report::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Report_Book_Title");
    auto* book = root.AddComponent<UI_Report>();
    book->Report_StoreName = Label(root, "Report_StoreName", "", {0, 420, 0}, {520, 44}, TextStyle{}.Sized(28, 26));
    book->Report_Count = Label(root, "Report_Count", "", {0, 378, 0}, {300, 36}, TextStyle{}.Sized(22, 22));
    UI_Book_Pages* pages = book_layout::Paged(root, "panel_report", kCards);
    book->panel_report = pages->gameObject();
    // Both functions take the panel as parent and return the new object, which lets the book use
    // them interchangeably to fill a grid place.
    book->Report_Template = Card_Row;
    book->Report_Empty = Blank_Card;
    book_layout::Page_Arrows(root, pages, -420);
    book_layout::Close_Button(root, kTallClose, [book] { book->Close_Report(); });
  });
  // The key comes from UI_Report_Item, so the card and this registration share one name for the
  // popup.
  rt.popups().Register(UI_Report_Item::kZoomPopup, [](GameObject& root) {
    Frame(root, {600, 700});
    auto* zoom = root.AddComponent<UI_Report_Zoom>();
    zoom->Report_Background = Image(root, "Report_Background", "Report_Frame_0", {0, 50, 0}, {500, 500});
    zoom->Report_Icon = Image(root, "Report_Icon", "Report_Card_0", {0, 60, 0}, {400, 400});
    book_layout::Close_Button(root, {0, -270, 0},
                              [] { plat::Runtime::Current().popups().Hide(UI_Report_Item::kZoomPopup); });
  });
}
