/*
 * Turns a quest's count and claim into a state, and draws that state on a row's button, label, bar
 * and mark. Null widgets are skipped, so a row may leave some out.
 */
#include "progression/Quest_Row.h"

#include <algorithm>

#include "core/GetText.h"
#include "playerdata/Json_TextData.h"

namespace quest_row {

State State_Of(int count, int max_count, int complete) {
  if (complete == 1) return State::Claimed;
  return count >= max_count ? State::Claimable : State::In_Progress;
}

void Show_State(State state, plat::GameObject* button, plat::GameObject* label,
                const std::vector<std::string>& button_sprites, plat::GameObject* mark) {
  // In the order of State: claimable, in progress, claimed.
  static const char* const kLabels[] = {"Daily_Quest_Button_03", "Daily_Quest_Button_02", "Daily_Quest_Button_01"};
  GetText::Show_Key(label, kLabels[int(state)]);
  if (button) {
    // A list without the wanted entry yields an empty name, and Set_Sprite then keeps the present
    // sprite.
    Set_Sprite(button, Entry(button_sprites, state == State::In_Progress ? 0 : 1));
    if (button->button) button->button->interactable = state == State::Claimable;
    button->SetActive(state != State::Claimed);
  }
  if (mark) mark->SetActive(state == State::Claimed);
}

void Show_Progress(plat::GameObject* fill, plat::GameObject* text, int count, int max_count, const std::string& shown) {
  // 3 of 4 fills 0.75 and overshoot stops at 1; a target of 0 or less shows a full bar and avoids
  // dividing by zero.
  if (fill && fill->image)
    fill->image->SetFill(max_count > 0 ? std::clamp(float(count) / float(max_count), 0.f, 1.f) : 1.f);
  Set_Label(text, shown);
}

void Set_Label(plat::GameObject* label, const std::string& text) {
  if (!label) return;
  if (!label->label) label->label.emplace();
  label->label->text = text;
}

void Set_Sprite(plat::GameObject* obj, const std::string& sprite) {
  if (!sprite.empty()) plat::SetSprite(obj, sprite);
}

std::string Entry(const std::vector<std::string>& sprites, int number) {
  return number >= 0 && size_t(number) < sprites.size() ? sprites[number] : std::string();
}

}  // namespace quest_row
