#pragma once
// What the report book's, the dictionary's and the skill screens' builders share.
#include <functional>
#include <string>
#include <vector>

#include "app/common/widgets.h"

class UI_Book_Pages;

namespace book_layout {

inline constexpr int kReportCards = 57;  // card pictures drawn, one per report
inline constexpr int kReportGrades = 4;  // card frames drawn, one per grade
inline constexpr int kSkills = 28;
inline constexpr int kGuestLooks = 34;
inline constexpr int kStaffLooks = 20;
inline constexpr int kBusinessRoles = 5;

std::vector<std::string> Numbered(const std::string& stem, int count);
std::vector<std::string> Report_Frames();
// Guest pictures by sprite number: ordinary guests, and special guests with their own numbers.
std::vector<std::string> Guest_Pictures();
std::vector<std::string> Special_Guest_Pictures();

struct Grid {
  int columns, rows;
  widgets::Size step;  // from one cell's centre to the next
  float top;           // the first row's centre
};
// A node whose children are cells laid out a page at a time on the grid.
UI_Book_Pages* Paged(widgets::GameObject& parent, const std::string& name, const Grid& grid);
// The arrows that turn the pages, either side of `y`.
void Page_Arrows(widgets::GameObject& parent, UI_Book_Pages* pages, float y, float x = 230);
// The popup's close button at the foot of a panel.
widgets::GameObject* Close_Button(widgets::GameObject& root, widgets::Vec3 at, std::function<void()> close);
widgets::GameObject* Share_Button(widgets::GameObject& parent, widgets::Vec3 at, std::function<void()> share);
// A card's share and close buttons side by side on one row.
void Card_Buttons(widgets::GameObject& root, float y, std::function<void()> share, std::function<void()> close);

}  // namespace book_layout
