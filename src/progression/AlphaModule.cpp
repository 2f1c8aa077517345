#include "progression/AlphaModule.h"

#include <cmath>
#include <iterator>

#include "platform/runtime.h"

namespace {
// Under a canvas an object of scale 1 is a 100-pixel square.
constexpr float kUnitPixels = 100;

void Place(plat::GameObject* panel, float x, float y, float w, float h) {
  if (!panel) return;
  panel->position = {x, y, 0};
  panel->scale = {w / kUnitPixels, h / kUnitPixels, 1};
}
}  // namespace

void AlphaModule::Set_AlphaRect_Direct(float w, float h, float /*x*/, float /*y*/) {
  if (move_) move_->Kill();
  width = w;
  height = h;
}

void AlphaModule::Set_AlphaRect_Move(float w, float h, float x, float y) {
  width = w;
  height = h;
  if (!Main_Image) return;
  if (move_) move_->Kill();
  move_ = plat::Runtime::Current().tweens().MoveLocal(Main_Image, {x, y, 0}, kMoveSeconds);
  move_->SetEase(plat::Ease::Linear);
}

void AlphaModule::FixedUpdate() { Layout(); }

// The hole's edges keep to whole pixels: panels meeting on a fraction of a
// pixel overlap by one when drawn, a dark line across the whole screen.
void AlphaModule::Layout() {
  if (!Main_Image) return;
  const plat::Vec3 at = Main_Image->position;
  Main_Image->scale = {width / kUnitPixels, height / kUnitPixels, 1};
  const float left = std::round(at.x - width / 2), right = std::round(at.x + width / 2);
  const float bottom = std::round(at.y - height / 2), top = std::round(at.y + height / 2);
  const float w = right - left, h = top - bottom, x = (left + right) / 2, y = (bottom + top) / 2;
  const float placed[][4] = {{left - kPanelWidth / 2, y, kPanelWidth, h},
                             {right + kPanelWidth / 2, y, kPanelWidth, h},
                             {x, top + kPanelReach / 2, 2 * kPanelWidth + w, kPanelReach},
                             {x, bottom - kPanelReach / 2, 2 * kPanelWidth + w, kPanelReach}};
  for (size_t i = 0; i < Side_Panel.size() && i < std::size(placed); ++i)
    Place(Side_Panel[i], placed[i][0], placed[i][1], placed[i][2], placed[i][3]);
}
