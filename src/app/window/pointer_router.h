#pragma once
// Turns the mouse into taps, swipes and scrolls. A press reaches the object
// under the pointer; releasing on that same object is a click; leaving it,
// releasing elsewhere or dragging it into a swipe or a scroll ends the tap
// with a pointer exit. A drag that starts on a list the player may scroll and
// goes up or down scrolls it with the pointer instead of swiping; the wheel
// scrolls the list under the pointer.
#include "app/window/frame_layout.h"
#include "platform/input.h"

namespace plat {
class Runtime;
}

namespace snugwin {

class PointerRouter {
 public:
  // A press that moves this far (reference pixels), more up or down than
  // sideways, on a list becomes a scroll: a tap's jitter stays a tap.
  static constexpr float kScrollSlop = 12.0f;

  PointerRouter(plat::Runtime& rt, plat::Input& input) : rt_(rt), input_(input) {}

  // Points are on the reference screen; `layout` is the frame the player sees.
  // Down gives the object pressed and Up the object clicked, if any.
  plat::ObjRef Down(const plat::Vec3& p, const FrameLayout& layout);
  void Move(const plat::Vec3& p, const FrameLayout& layout);
  plat::ObjRef Up(const plat::Vec3& p, const FrameLayout& layout);
  // Notches of the wheel at `p`: positive away from the player, showing the rows above.
  void Wheel(const plat::Vec3& p, float notches, const FrameLayout& layout);

 private:
  void Exit();
  plat::Runtime& rt_;
  plat::Input& input_;
  plat::ObjRef pressed_;
  plat::ObjRef list_;       // the list the press started on
  bool scrolling_ = false;  // the press became a scroll of `list_`
  float dragY_ = 0;         // where the scroll last followed the pointer
};

}  // namespace snugwin
