/*
 * Maps points between world and reference screen with one scale and a flipped y, working on a
 * snapshot of the camera's position and size.
 */
#include "platform/camera.h"

#include "platform/runtime.h"

namespace plat {

float CameraView::PixelsPerUnit() const {
  // The default size 6.4 gives 1280 / 12.8 = 100 pixels per unit; zero or less gives 0, which
  // ScreenToWorldPoint must catch before it divides.
  return orthographicSize > 0 ? kScreenHeight / (2.0f * orthographicSize) : 0.0f;
}

Vec3 CameraView::WorldToScreenPoint(const Vec3& world) const {
  float ppu = PixelsPerUnit();
  return {kScreenWidth / 2 + (world.x - centre.x) * ppu, kScreenHeight / 2 - (world.y - centre.y) * ppu, world.z};
}

Vec3 CameraView::ScreenToWorldPoint(const Vec3& screen) const {
  float ppu = PixelsPerUnit();
  if (ppu == 0) return centre;
  return {centre.x + (screen.x - kScreenWidth / 2) / ppu, centre.y - (screen.y - kScreenHeight / 2) / ppu, screen.z};
}

CameraView Camera::View() const {
  CameraView view;
  view.orthographicSize = orthographicSize;
  if (gameObject()) view.centre = gameObject()->WorldPosition();
  return view;
}

Camera* Camera::Main() { return Runtime::HasCurrent() ? Runtime::Current().MainCamera() : nullptr; }

CameraView Camera::MainView() {
  Camera* cam = Main();
  return cam ? cam->View() : CameraView{};
}

}  // namespace plat
