#include "progression/AlphaModule.h"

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

void AlphaModule::Layout() {
  if (!Main_Image) return;
  const plat::Vec3 at = Main_Image->position;
  Main_Image->scale = {width / kUnitPixels, height / kUnitPixels, 1};
  const float side = width / 2 + kPanelWidth / 2;
  const float reach = height / 2 + kPanelReach / 2;
  const float placed[][4] = {{at.x - side, at.y, kPanelWidth, height},
                             {at.x + side, at.y, kPanelWidth, height},
                             {at.x, at.y + reach, 2 * kPanelWidth + width, kPanelReach},
                             {at.x, at.y - reach, 2 * kPanelWidth + width, kPanelReach}};
  for (size_t i = 0; i < Side_Panel.size() && i < std::size(placed); ++i)
    Place(Side_Panel[i], placed[i][0], placed[i][1], placed[i][2], placed[i][3]);
}
