/*
 * Formats a gain, then starts two tweens of equal length, a fade on the label and a move on the
 * object, and deactivates the object when the move ends. Both GetText overloads meet in Show,
 * which first clears what an earlier use left running.
 */
#include "core/UI_GetItemText.h"

#include <string>

#include "core/ResourcesManager.h"
#include "platform/runtime.h"
#include "platform/tween.h"

void UI_GetItemText::GetText(int value) { Show(std::to_string(value)); }

void UI_GetItemText::GetText(double value) { Show(ResourcesManager::Honor_Text(value)); }

void UI_GetItemText::Show(const std::string& amount) {
  plat::GameObject* label = Label();
  auto& tweens = plat::Runtime::Current().tweens();
  // A text handed out again right after it faded must not start faded.
  tweens.KillTarget(label);
  // The label may be a separate object, so the old move needs its own kill.
  tweens.KillTarget(gameObject());
  label->color.a = 1;
  if (!label->label) label->label.emplace();
  label->label->localised = false;
  label->label->text = "+ " + amount;
  tweens.Fade(label, 0, kSeconds)->SetEase(plat::Ease::Linear);
  plat::GameObject* self = gameObject();
  plat::Vec3 to = self->WorldPosition() + plat::Vec3{0, 1, 0};
  tweens.Move(self, to, kSeconds)->SetEase(plat::Ease::Linear).OnComplete(Guard([this] { Text_Complete(); }));
}

void UI_GetItemText::Text_Complete() { gameObject()->SetActive(false); }
