#pragma once
// Sizes the popups share, in reference pixels, so that a family of popups
// looks like one.
#include <string>

#include "app/common/widgets.h"

namespace popup_layout {
inline constexpr widgets::Size kSmallPanel{600, 400};
inline constexpr widgets::Size kTallPanel{640, 980};
inline constexpr widgets::Size kButton{220, 84};
// Two buttons on a row (keep or close, and share), each this far from the middle.
inline constexpr float kShareButtonsDx = 130;
inline constexpr widgets::Size kWideButton{260, 84};
inline constexpr float kButtonRowY = -110;  // from the small panel's centre
inline constexpr float kButtonGap = 250;    // between the centres of two buttons side by side
inline constexpr widgets::Size kMessageBox{520, 150};
inline constexpr widgets::Vec3 kMessage{0, 30, 0};
inline constexpr widgets::Vec3 kTallClose{0, -420, 0};
}  // namespace popup_layout

namespace popup_layout {
// The two-column grid of a tall panel's buttons, row by row from `firstY`.
inline widgets::Vec3 GridCell(int index, float firstY = 340) {
  constexpr float kColumnX[] = {-150, 150};
  constexpr float kRowStep = 105;
  return {kColumnX[index % 2], firstY - kRowStep * float(index / 2), 0};
}
inline constexpr widgets::Size kGridButton{270, 84};

// A small panel with its title and a message, the shape of every question and notice.
inline void MessagePanel(widgets::GameObject& root, const std::string& titleKey, const std::string& messageKey) {
  widgets::Frame(root, kSmallPanel, titleKey);
  widgets::Text(root, "Label_Message", messageKey, kMessage, kMessageBox);
}
// Where a small panel's buttons stand: -1 left, 0 in the middle, 1 right.
inline widgets::Vec3 ButtonAt(int side) { return {kButtonGap / 2 * float(side), kButtonRowY, 0}; }
}  // namespace popup_layout
