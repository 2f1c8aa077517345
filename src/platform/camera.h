#pragma once
// The orthographic camera the game moves: a behaviour on a scene object, so
// tweens move it like any other object. The screen is the phone's portrait
// shape in reference pixels (720 x 1280, origin top left, y down), whatever
// the size of the window that shows it.
#include "platform/object.h"

namespace plat {

constexpr float kScreenWidth = 720.0f;
constexpr float kScreenHeight = 1280.0f;

// What a camera shows: a world rectangle `orthographicSize` * 2 units high,
// centred on `centre`, as wide as the screen's shape makes it.
struct CameraView {
  Vec3 centre;
  float orthographicSize = 6.4f;

  float PixelsPerUnit() const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
};

class Camera : public Behaviour {
 public:
  float orthographicSize = 6.4f;  // half the world height shown

  CameraView View() const;

  // The first active camera of the current runtime's scene, or null.
  static Camera* Main();
  // The main camera's view; the origin at the default size when there is none.
  static CameraView MainView();
};

}  // namespace plat
