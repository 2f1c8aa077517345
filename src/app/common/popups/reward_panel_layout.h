#pragma once
// The layout of a reward popup (the counter's apples, the train's reward): the
// reward's picture and amount, a take button, a button that doubles it after
// a video, and a close for leaving it where it is.
#include <string>

#include "app/common/popups/popup_layout.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "screens/UI_Popup_Reward.h"

namespace reward_panel_layout {
inline constexpr widgets::Size kPanel{620, 440};
inline constexpr widgets::Vec3 kPicture{-170, 45, 0};
inline constexpr widgets::Size kPictureBox{140, 140};
inline constexpr widgets::Vec3 kAmount{100, 45, 0};
inline constexpr widgets::Size kAmountBox{260, 70};
inline constexpr widgets::Vec3 kAmountIcon{-65, 45, 0};

struct Parts {
  widgets::GameObject* picture = nullptr;
  widgets::GameObject* amount = nullptr;
};

template <typename Popup>
Parts Build(widgets::GameObject& root, Popup& popup, const std::string& titleKey, const std::string& picture,
            void (Popup::*take)(), void (Popup::*doubled)()) {
  using namespace widgets;
  using popup_layout::ButtonAt;
  Frame(root, kPanel, titleKey);
  Parts parts;
  parts.picture = Image(root, "Reward_Picture", picture, kPicture, kPictureBox);
  parts.amount = Label(root, "Reward_Amount", "", kAmount, kAmountBox,
                       TextStyle{}.Sized(40, 40).OneLine().Aligned(plat::TextAlign::Left));
  popup.Btn_Reward = TextButton(root, "Btn_Reward", "Popup_Reward_Button_Take", ButtonAt(-1), popup_layout::kButton,
                                kPositive, [&popup, take] { (popup.*take)(); });
  popup.Btn_ADReward = TextButton(root, "Btn_ADReward", "Popup_Reward_Button_Double", ButtonAt(1),
                                  popup_layout::kButton, kNeutral, [&popup, doubled] { (popup.*doubled)(); });
  const float corner_x = kPanel.w / 2 - 36, corner_y = kPanel.h / 2 - 36;
  RoundButton(root, "Button_Close", "Popup_Button_Close", {corner_x, corner_y, 0}, 60,
              [name = root.name] { plat::Runtime::Current().popups().Hide(name); });
  return parts;
}
}  // namespace reward_panel_layout
