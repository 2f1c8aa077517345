#pragma once
// Turns the mouse into taps and swipes. A press reaches the object under the
// pointer; releasing on that same object is a click; leaving it, releasing
// elsewhere or dragging it into a swipe ends the tap with a pointer exit.
#include "app/window/frame_layout.h"
#include "platform/input.h"

namespace plat {
class Runtime;
}

namespace snugwin {

class PointerRouter {
 public:
  PointerRouter(plat::Runtime& rt, plat::Input& input) : rt_(rt), input_(input) {}

  // Points are on the reference screen; `layout` is the frame the player sees.
  // Down gives the object pressed and Up the object clicked, if any.
  plat::ObjRef Down(const plat::Vec3& p, const FrameLayout& layout);
  void Move(const plat::Vec3& p, const FrameLayout& layout);
  plat::ObjRef Up(const plat::Vec3& p, const FrameLayout& layout);

 private:
  void Exit();
  plat::Runtime& rt_;
  plat::Input& input_;
  plat::ObjRef pressed_;
};

}  // namespace snugwin
