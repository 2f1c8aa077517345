#pragma once
// The layout of a card about one staff member (the rest speech, the farewell):
// the portrait on the left, the name and the line beside it, a close button.
#include <functional>
#include <string>

#include "app/common/popups/popup_layout.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Card.h"

namespace staff_card_layout {
inline constexpr widgets::Size kPanel{620, 460};

inline void Build(widgets::GameObject& root, UI_Staff_Card& card, const std::string& titleKey,
                  std::function<void()> onClose) {
  using namespace widgets;
  Frame(root, kPanel, titleKey);
  Image(root, "Portrait_Back", "Scroll_Back", {-170, 30, 0}, {190, 190});
  card.Icon = Image(root, "Icon", "", {-170, 30, 0}, {170, 170});
  card.Name = Label(root, "Name", "", {105, 100, 0}, {330, 50}, TextStyle{}.Sized(30, 28).OneLine());
  card.Content = Label(root, "Content", "", {105, 0, 0}, {330, 140}, TextStyle{}.Sized(24, 22));
  TextButton(root, "Button_Close", "Popup_Common_Button_Close", {0, -160, 0}, popup_layout::kButton, kNegative,
             std::move(onClose));
}
}  // namespace staff_card_layout
