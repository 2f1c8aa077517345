#pragma once
// Picks the camera's orthographic size by the screen's size, on request.
#include <optional>

#include "platform/camera.h"

class Set_CameraSize : public plat::Behaviour {
 public:
  // The size for a screen of this size; empty for an unusable size.
  static std::optional<float> Size_For(int width, int height);

  plat::Camera* cam = nullptr;

  void Awake() override;
  void Set_OrthographicSize();

 private:
  int width_ = 0, height_ = 0;
};
