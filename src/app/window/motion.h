#pragma once
// Small motions the window gives animated sprites (objects with an animator
// controller), from the animator parameters the game sets and from how the
// object moves: an idle squash, a walk's bob and tilt facing the way of
// travel, a busier bob at work, slow breathing asleep, and a pop for each
// trigger. Pictures are drawn from it; the game's objects are never changed.
#include <map>
#include <string>

#include "platform/object.h"

namespace snugwin {

enum class Activity { Still, Idle, Walk, Work, Sleep };

struct Motion {
  float scaleX = 1, scaleY = 1;  // about the sprite's pivot
  float lift = 0;                // pixels up, before the picture's scale
  float tilt = 0;                // degrees, counter-clockwise
  bool faceLeft = false;         // mirrors the picture (art faces right)
  Activity activity = Activity::Still;
};

class MotionTracker {
 public:
  // `seconds`: the game's clock; `pixelsPerUnit` scales the lift with the picture.
  Motion For(const plat::GameObject& o, double seconds, float pixelScale = 1.0f);
  // Forgets objects not asked about since the last call.
  void EndFrame();

  static Activity ActivityOf(const plat::GameObject& o, bool moving);

  static constexpr double kIdlePeriod = 1.2, kWalkPeriod = 0.5, kWorkPeriod = 0.36, kSleepPeriod = 3.0;
  static constexpr double kPopSeconds = 0.3;
  static constexpr double kStillAfter = 0.2;  // seconds without moving before a walker stands

 private:
  struct State {
    plat::ObjRef ref;
    plat::Vec3 last;
    double movedAt = -1e9;
    bool faceLeft = false;
    size_t triggers = 0;
    double poppedAt = -1e9;
    bool seen = true;
  };
  std::map<const plat::GameObject*, State> states_;
};

}  // namespace snugwin
