#include "app/window/pointer_router.h"

#include "platform/runtime.h"

namespace snugwin {

void PointerRouter::Down(const plat::Vec3& p, const FrameLayout& layout) {
  input_.pointerDown = true;
  input_.pointerPosition = p;
  input_.pressPosition = p;
  if (pressed_) Exit();  // a second button went down mid-tap
  if (plat::GameObject* target = layout.HitTest(p.x, p.y)) {
    pressed_ = target->Ref();
    rt_.Press(target);
  }
}

void PointerRouter::Move(const plat::Vec3& p, const FrameLayout& layout) {
  input_.pointerPosition = p;
  if (!pressed_) return;
  bool dragged = !plat::Input::SwipeDirectionOf(input_.pressPosition, p).empty();
  if (dragged || layout.HitTest(p.x, p.y) != pressed_.get()) Exit();
}

void PointerRouter::Up(const plat::Vec3& p, const FrameLayout& layout) {
  if (!input_.pointerDown) return;
  input_.pointerDown = false;
  input_.pointerPosition = p;
  std::string swipe = plat::Input::SwipeDirectionOf(input_.pressPosition, p);
  if (pressed_) {
    if (swipe.empty() && layout.HitTest(p.x, p.y) == pressed_.get()) {
      plat::GameObject* target = pressed_.get();
      pressed_ = {};
      rt_.Release(target);
    } else {
      Exit();
    }
  }
  if (!swipe.empty()) input_.Swipe(swipe);
}

void PointerRouter::Exit() {
  plat::GameObject* target = pressed_.get();
  pressed_ = {};
  if (target) rt_.PointerExit(target);
}

}  // namespace snugwin
