#pragma once
// The pointer as the front end sees it, and the swipe gesture. Taps go to
// objects through the runtime; a swipe has no object, so the game listens here.
#include <functional>
#include <string>

#include "platform/object.h"

namespace plat {

class Input {
 public:
  // A drag this long (reference pixels) is a swipe, not a tap.
  static constexpr float kSwipeThreshold = 60.0f;

  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The newest front end's input; a process-wide one when no front end made its own.
  static Input& Current();

  // Pointer state, in reference screen pixels (origin top left, y down).
  bool pointerDown = false;
  Vec3 pointerPosition;
  Vec3 pressPosition;

  // Called with "E", "W", "N" or "S": "E" when the finger moved right (the
  // content follows it, showing what lies to the left), "W" when it moved left.
  std::function<void(const std::string& direction)> onSwipe;
  void Swipe(const std::string& direction);

  // The swipe a drag from `from` to `to` makes; empty when it is too short.
  static std::string SwipeDirectionOf(const Vec3& from, const Vec3& to);

 private:
  Input* previous_;
};

}  // namespace plat
