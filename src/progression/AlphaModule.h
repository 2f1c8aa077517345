#pragma once
// The tutorial's spotlight: a dark overlay with a rectangular hole. The panels
// around the hole take every tap that misses it, so only what the hole shows
// can be touched.
#include <vector>

#include "platform/object.h"
#include "platform/tween.h"

class AlphaModule : public plat::Behaviour {
 public:
  static constexpr double kMoveSeconds = 0.5;
  static constexpr float kPanelWidth = 1024;  // beside the hole, wider than the screen
  static constexpr float kPanelReach = 4096;  // above and below the hole

  plat::GameObject* Main_Image = nullptr;  // the hole, placed in canvas pixels from the centre
  // Left and right of the hole (the hole's height), then above and below it.
  std::vector<plat::GameObject*> Side_Panel;
  float width = 0, height = 0;

  // The hole's size at once; x and y are ignored, the caller places the hole.
  void Set_AlphaRect_Direct(float w, float h, float x, float y);
  // The hole glides to (x, y) and takes the size.
  void Set_AlphaRect_Move(float w, float h, float x, float y);
  bool Moving() const { return move_ && move_->IsActive(); }
  void FixedUpdate() override;
  // The hole and the panels around it, as they stand now.
  void Layout();

 private:
  plat::TweenPtr move_;
};
