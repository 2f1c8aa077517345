/*
 * Turns raw pointer events into presses, clicks, swipes and list scrolling. Down remembers the tap
 * target and the list under the point; Move may turn the press into a scroll or cancel it; Up
 * decides between click and swipe. Once a scroll has begun, the press is given up and the release
 * does nothing more. Wheel scrolls without touching the press.
 */
#include "app/window/pointer_router.h"

#include <cmath>

#include "platform/runtime.h"

namespace snugwin {
namespace {
// The list's scroll view, while it is still there and switched on.
const plat::UiScrollView* Scrollable(const plat::ObjRef& list) {
  const plat::GameObject* o = list.get();
  if (!o || !o->activeInHierarchy() || !o->scrollView || !o->scrollView->enabled) return nullptr;
  return &*o->scrollView;
}
}  // namespace

plat::ObjRef PointerRouter::Down(const plat::Vec3& p, const FrameLayout& layout) {
  input_.pointerDown = true;
  input_.pointerPosition = p;
  input_.pressPosition = p;
  if (pressed_) Exit();  // a second button went down mid-tap
  scrolling_ = false;
  plat::GameObject* list = layout.ScrollViewAt(p.x, p.y);
  list_ = list ? list->Ref() : plat::ObjRef{};
  plat::GameObject* target = layout.HitTest(p.x, p.y);
  if (!target) return {};
  plat::ObjRef ref = target->Ref();
  pressed_ = ref;
  rt_.Press(target);
  return ref;
}

void PointerRouter::Move(const plat::Vec3& p, const FrameLayout& layout) {
  input_.pointerPosition = p;
  if (!input_.pointerDown) return;
  if (!scrolling_ && Scrollable(list_)) {
    const float dx = p.x - input_.pressPosition.x, dy = p.y - input_.pressPosition.y;
    // A drag must be at least as tall as it is wide: 30 across and 20 down does not start a
    // scroll, whatever the slop.
    if (std::fabs(dy) >= kScrollSlop && std::fabs(dy) >= std::fabs(dx)) {
      scrolling_ = true;
      // Counting from the press point lets the first scroll step include the distance spent on the
      // slop.
      dragY_ = input_.pressPosition.y;
      Exit();
    }
  }
  if (scrolling_) {
    // The rows follow the pointer: dragging up brings the later rows up.
    if (const plat::UiScrollView* view = Scrollable(list_)) view->Scroll(dragY_ - p.y);
    // Follows the pointer even while the list cannot scroll, so the rows do not jump when it can
    // again.
    dragY_ = p.y;
    return;
  }
  if (!pressed_) return;
  bool dragged = !plat::Input::SwipeDirectionOf(input_.pressPosition, p).empty();
  // Leaving the target ends the press for good; coming back before the release does not restore
  // it.
  if (dragged || layout.HitTest(p.x, p.y) != pressed_.get()) Exit();
}

plat::ObjRef PointerRouter::Up(const plat::Vec3& p, const FrameLayout& layout) {
  if (!input_.pointerDown) return {};
  input_.pointerDown = false;
  input_.pointerPosition = p;
  const bool scrolled = scrolling_;
  scrolling_ = false;
  list_ = {};
  if (scrolled) return {};  // the press was a scroll: neither a click nor a swipe
  std::string swipe = plat::Input::SwipeDirectionOf(input_.pressPosition, p);
  plat::ObjRef clicked;
  if (pressed_) {
    if (swipe.empty() && layout.HitTest(p.x, p.y) == pressed_.get()) {
      clicked = pressed_;
      // Cleared first, so the press is already over when Release runs.
      pressed_ = {};
      rt_.Release(clicked.get());
    } else {
      Exit();
    }
  }
  // A swipe is reported whether or not anything was pressed.
  if (!swipe.empty()) input_.Swipe(swipe);
  return clicked;
}

void PointerRouter::Wheel(const plat::Vec3& p, float notches, const FrameLayout& layout) {
  input_.pointerPosition = p;
  if (!std::isfinite(notches) || notches == 0) return;
  plat::GameObject* list = layout.ScrollViewAt(p.x, p.y);
  // Positive notches scroll by a negative amount: 2 notches at a wheelStep of 40 give -80.
  if (list) list->scrollView->Scroll(-notches * list->scrollView->wheelStep);
}

// Forgets the press before telling the target, so a repeated call does nothing.
void PointerRouter::Exit() {
  plat::GameObject* target = pressed_.get();
  pressed_ = {};
  if (target) rt_.PointerExit(target);
}

}  // namespace snugwin
