#pragma once
// Draws a frame's layout on the reference screen: placeholder shapes (a
// rounded rectangle coloured by its sprite's name, with the name on it),
// images cut to their fill amount, labels, and input fields' texts, with a
// caret after the one being edited.
#include <SDL.h>

#include "app/window/frame_layout.h"
#include "app/window/text_cache.h"

namespace snugwin {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, TextCache& texts) : renderer_(renderer), texts_(texts) {}

  // `editing`: the input field that shows a caret; null for none.
  void Draw(const FrameLayout& layout, const plat::GameObject* editing = nullptr);

  // The placeholder colour of a sprite name: the same name, the same colour.
  static SDL_Color PlaceholderColour(const std::string& name);
  static constexpr SDL_Color kBackground{46, 52, 64, 255};

 private:
  void DrawShape(const DrawItem& item);
  void DrawLabel(const DrawItem& item);
  void DrawCaret(const DrawItem& item);
  void FillRoundedRect(const Rect& r, SDL_Color colour);

  SDL_Renderer* renderer_;
  TextCache& texts_;
};

}  // namespace snugwin
