#pragma once
// What the quest rows (daily, all-dailies, achievement) and the guide popup
// share: a quest's state from its count and claim, and how a row shows it.
#include <string>
#include <vector>

#include "platform/object.h"

namespace quest_row {

enum class State { Claimable, In_Progress, Claimed };
// First match: reached and unclaimed, below its target and unclaimed, claimed.
State State_Of(int count, int max_count, int complete);

// The row's claim button, its label (a text key) and sprite, and the claimed mark, for the state.
void Show_State(State state, plat::GameObject* button, plat::GameObject* label,
                const std::vector<std::string>& button_sprites, plat::GameObject* mark);
// The progress bar's fill at count / max and its text.
void Show_Progress(plat::GameObject* fill, plat::GameObject* text, int count, int max_count, const std::string& shown);

void Set_Label(plat::GameObject* label, const std::string& text);
void Set_Sprite(plat::GameObject* obj, const std::string& sprite);
// The entry of a sprite list, or nothing for a number outside it.
std::string Entry(const std::vector<std::string>& sprites, int number);

}  // namespace quest_row
