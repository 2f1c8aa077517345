#pragma once
// Typing into a UI input field. A click on a field starts editing it; typed
// text goes straight into the field's text, so the game reads what the player
// sees. Return, Escape or a press anywhere else ends the edit and tells the
// field. While editing, the keyboard belongs to the field: no key reaches the
// game. One field at a time.
#include <SDL.h>

#include <string_view>

#include "platform/object.h"

namespace snugwin {

class TextEntry {
 public:
  TextEntry();
  ~TextEntry();
  TextEntry(const TextEntry&) = delete;
  TextEntry& operator=(const TextEntry&) = delete;

  // The pointer went down on `target` (maybe nothing): unless it is the field
  // being edited, the edit ends.
  void PressedOn(const plat::GameObject* target);
  // A click reached `clicked` (maybe nothing): a field starts editing.
  void Clicked(plat::GameObject* clicked);
  // True when the event was the edit's, so it goes no further.
  bool Handle(const SDL_Event& e);
  // The field being edited; null when none. A field that was destroyed or
  // hidden loses the edit quietly.
  plat::GameObject* focused();

 private:
  void Focus(plat::GameObject* field);
  void End();
  static void Append(plat::UiInputField& field, std::string_view typed);
  static void EraseLast(plat::UiInputField& field);

  plat::ObjRef field_;
};

}  // namespace snugwin
