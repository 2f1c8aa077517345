#include "app/window/pointer_router.h"

#include "platform/runtime.h"

namespace snugwin {

plat::ObjRef PointerRouter::Down(const plat::Vec3& p, const FrameLayout& layout) {
  input_.pointerDown = true;
  input_.pointerPosition = p;
  input_.pressPosition = p;
  if (pressed_) Exit();  // a second button went down mid-tap
  plat::GameObject* target = layout.HitTest(p.x, p.y);
  if (!target) return {};
  plat::ObjRef ref = target->Ref();
  pressed_ = ref;
  rt_.Press(target);
  return ref;
}

void PointerRouter::Move(const plat::Vec3& p, const FrameLayout& layout) {
  input_.pointerPosition = p;
  if (!pressed_) return;
  bool dragged = !plat::Input::SwipeDirectionOf(input_.pressPosition, p).empty();
  if (dragged || layout.HitTest(p.x, p.y) != pressed_.get()) Exit();
}

plat::ObjRef PointerRouter::Up(const plat::Vec3& p, const FrameLayout& layout) {
  if (!input_.pointerDown) return {};
  input_.pointerDown = false;
  input_.pointerPosition = p;
  std::string swipe = plat::Input::SwipeDirectionOf(input_.pressPosition, p);
  plat::ObjRef clicked;
  if (pressed_) {
    if (swipe.empty() && layout.HitTest(p.x, p.y) == pressed_.get()) {
      clicked = pressed_;
      pressed_ = {};
      rt_.Release(clicked.get());
    } else {
      Exit();
    }
  }
  if (!swipe.empty()) input_.Swipe(swipe);
  return clicked;
}

void PointerRouter::Exit() {
  plat::GameObject* target = pressed_.get();
  pressed_ = {};
  if (target) rt_.PointerExit(target);
}

}  // namespace snugwin
