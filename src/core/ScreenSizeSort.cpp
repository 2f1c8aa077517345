/*
 * Chooses a preset point from the screen's pixel size and puts the object there. Fit_For makes the
 * choice without touching anything, and Awake reads the screen and applies the result.
 */
#include "core/ScreenSizeSort.h"

#include "platform/env.h"
#include "platform/log.h"

namespace {
constexpr int kWideFrom = 1080;
constexpr int kNarrowUpTo = 720;
constexpr int kMediumUpTo = 800;
constexpr int kShortUpTo = 1920;
constexpr int kTallUpTo = 2299;
constexpr int kKeptHeight = 2300;
}  // namespace

ScreenSizeSort::Fit ScreenSizeSort::Fit_For(int width, int height) {
  if (width <= 0 || height <= 0) return Fit::Keep;
  // Height matters only from 1080 wide: 1080x1920 takes Point_2560, 1080x2280 takes Point_2960,
  // 1080x2300 keeps its place and 1080x2400 takes Point_3200.
  if (width >= kWideFrom) {
    if (height <= kShortUpTo) return Fit::Point_2560;
    if (height <= kTallUpTo) return Fit::Point_2960;
    if (height == kKeptHeight) return Fit::Keep;
    return Fit::Point_3200;
  }
  // Below 1080 the width alone decides: 720 takes Point_2560, 800 takes Point_800, and 801 to 1079
  // keeps the place.
  if (width <= kNarrowUpTo) return Fit::Point_2560;
  if (width <= kMediumUpTo) return Fit::Point_800;
  return Fit::Keep;
}

void ScreenSizeSort::Awake() {
  const auto& device = plat::Env::Current().device;
  // Fit_For answers Keep for these sizes too; testing them first gets them logged.
  if (device.screenWidth <= 0 || device.screenHeight <= 0) {
    plat::Log::Error("ScreenSizeSort: unusable screen size width : " + std::to_string(device.screenWidth) +
                     " / height : " + std::to_string(device.screenHeight) + ", " + gameObject()->name +
                     " stays where it is");
    return;
  }
  double x, y;
  switch (Fit_For(device.screenWidth, device.screenHeight)) {
    case Fit::Point_800: x = Dispose_X_800, y = Dispose_Y_800; break;
    case Fit::Point_2560: x = Dispose_X_2560, y = Dispose_Y_2560; break;
    case Fit::Point_2960: x = Dispose_X_2960, y = Dispose_Y_2960; break;
    case Fit::Point_3200: x = Dispose_X_3200, y = Dispose_Y_3200; break;
    case Fit::Keep: return;
  }
  gameObject()->position = {static_cast<float>(x), static_cast<float>(y), 0};
}
