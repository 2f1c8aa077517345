/*
 * Sizes the camera in two steps: Awake stores the screen's size, and a later Set_OrthographicSize
 * turns it into a camera size. Before Awake the stored size is 0 by 0, which Size_For rejects, so
 * an early call logs an error and leaves the camera alone.
 */
#include "core/Set_CameraSize.h"

#include <string>

#include "platform/env.h"
#include "platform/log.h"

namespace {
constexpr int kWideFrom = 1080;
constexpr int kNarrowUpTo = 720;
constexpr int kShortUpTo = 2560;
constexpr int kTallUpTo = 2960;
constexpr float kSmall = 6.4f, kMedium = 6.8f, kLarge = 7.0f;
}  // namespace

std::optional<float> Set_CameraSize::Size_For(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // For example, 1080x2400 gives 6.4, 1080x2960 gives 6.8 and 1080x3200 gives 7.0. Narrower
  // screens ignore height: 720 wide gives 6.4, 900 gives 6.8.
  if (width >= kWideFrom) {
    if (height <= kShortUpTo) return kSmall;
    if (height <= kTallUpTo) return kMedium;
    return kLarge;
  }
  return width <= kNarrowUpTo ? kSmall : kMedium;
}

// The screen is read when the component is created, as the rest of the screen fitting does.
void Set_CameraSize::Awake() {
  const auto& device = plat::Env::Current().device;
  width_ = device.screenWidth;
  height_ = device.screenHeight;
}

void Set_CameraSize::Set_OrthographicSize() {
  std::optional<float> size = Size_For(width_, height_);
  if (!size) {
    plat::Log::Error("Set_CameraSize: unusable screen size width : " + std::to_string(width_) +
                     " / height : " + std::to_string(height_) + ", camera size kept");
    return;
  }
  if (!cam) {
    plat::Log::Error("Set_CameraSize: no camera to size");
    return;
  }
  cam->orthographicSize = *size;
}
