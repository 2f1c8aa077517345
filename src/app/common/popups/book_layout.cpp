/*
 * Supplies the book, dictionary and skill screens with sprite name lists, paged grids and the
 * buttons they have in common. Paged returns the component that Page_Arrows then drives, so a
 * screen builds its pages first and its arrows after. The callbacks given to the close and share
 * buttons are moved into them.
 */
#include "app/common/popups/book_layout.h"

#include "app/common/popups/popup_layout.h"
#include "progression/UI_Book_Pages.h"

using namespace widgets;

namespace book_layout {

std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> out;
  // Numbers start at 0: Numbered("Guest", 3) gives Guest_0, Guest_1 and Guest_2. A count of zero
  // or less gives an empty list.
  for (int i = 0; i < count; ++i) out.push_back(stem + "_" + std::to_string(i));
  return out;
}

std::vector<std::string> Report_Frames() { return Numbered("Report_Frame", kReportGrades); }

std::vector<std::string> Guest_Pictures() { return Numbered("Guest", kGuestLooks); }

std::vector<std::string> Special_Guest_Pictures() {
  // Indexes 0 to 15 all hold a name; those not set below keep the plain "Guest".
  std::vector<std::string> out(16, "Guest");
  out[1] = "Special_EmperorNyang";
  out[2] = "Special_Giraffe";
  out[5] = "Special_HumanBird";
  out[6] = "Special_HumanBird";  // the bird's partner travels in the bird's picture
  out[9] = "Special_Hotdog";
  out[10] = "Special_SpaceRabbit";
  out[12] = "Special_Polibear";
  out[15] = "Special_Cricket";
  return out;
}

UI_Book_Pages* Paged(GameObject& parent, const std::string& name, const Grid& grid) {
  GameObject* node = Node(parent, name);
  auto* pages = node->AddComponent<UI_Book_Pages>();
  pages->cells_per_page = grid.columns * grid.rows;
  // The grid is copied into the callback, which outlives this call. Columns are centred on x = 0
  // and rows go down from the top: with 3 columns 200 apart, left is -200, so k = 4 lands in
  // column 1, row 1, at x = 0 and one step below the top.
  pages->place = [grid](int k) {
    const float left = -grid.step.w * float(grid.columns - 1) / 2;
    return Vec3{left + grid.step.w * float(k % grid.columns), grid.top - grid.step.h * float(k / grid.columns), 0};
  };
  return pages;
}

void Page_Arrows(GameObject& parent, UI_Book_Pages* pages, float y, float x) {
  constexpr float kArrow = 72;
  RoundButton(parent, "Btn_Page_Prev", "Left_Arrow", {-x, y, 0}, kArrow, [pages] { pages->Prev(); });
  RoundButton(parent, "Btn_Page_Next", "Right_Arrow", {x, y, 0}, kArrow, [pages] { pages->Next(); });
}

GameObject* Close_Button(GameObject& root, Vec3 at, std::function<void()> close) {
  return TextButton(root, "Button_Close", "Popup_Common_Button_Close", at, popup_layout::kButton, kNegative,
                    std::move(close));
}

GameObject* Share_Button(GameObject& parent, Vec3 at, std::function<void()> share) {
  return TextButton(parent, "Button_Share", "Popup_Common_Button_Share", at, popup_layout::kButton, kNeutral,
                    std::move(share));
}

void Card_Buttons(GameObject& root, float y, std::function<void()> share, std::function<void()> close) {
  // Share stands at +130 and close at -130; with buttons 220 wide that leaves 40 between them.
  Share_Button(root, {popup_layout::kShareButtonsDx, y, 0}, std::move(share));
  Close_Button(root, {-popup_layout::kShareButtonsDx, y, 0}, std::move(close));
}

}  // namespace book_layout
