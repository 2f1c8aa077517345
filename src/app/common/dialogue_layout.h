#pragma once
// The layout shared by the screens that tell a conversation line by line (the
// special guests' stories, the tutorial): the speaker above a panel at the
// bottom, the name plate on its corner, the page turn and the skip.
#include "app/common/widgets.h"

namespace dialogue_layout {
using widgets::Size;
using widgets::Vec3;
constexpr Size kScreenBox{720, 1280};
constexpr Size kPanel{680, 300};
constexpr Vec3 kPanelAt{0, -430, 0};
constexpr Size kSpeakerBox{320, 320};
constexpr float kSpeakerY = -130;
constexpr Size kNameBox{340, 64};
constexpr Vec3 kNameAt{-150, -285, 0};
// The name keeps to the ribbon's middle, clear of its folded tails.
constexpr Size kNameTextBox{kNameBox.w * 0.75f, kNameBox.h - 12};
constexpr Size kMessageBox{600, 180};
constexpr Vec3 kMessageAt{0, -455, 0};
constexpr Vec3 kNextAt{290, -540, 0};
constexpr Size kNextBox{64, 64};
// Below the HUD bar and the first lines' language and skip-all row, clear of the store button.
constexpr Vec3 kSkipAt{260, 380, 0};
constexpr Size kSkipBox{170, 72};
}  // namespace dialogue_layout
