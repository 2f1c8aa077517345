/*
 * Keeps a chain of inputs, the newest current, through g_input and previous_, and turns a drag
 * into a compass letter.
 */
#include "platform/input.h"

#include <cmath>

namespace plat {
namespace {
Input* g_input = nullptr;
}

Input::Input() : previous_(g_input) { g_input = this; }

Input::~Input() {
  if (g_input == this) g_input = previous_;
}

Input& Input::Current() {
  if (g_input) return *g_input;
  static Input fallback;
  return fallback;
}

void Input::Swipe(const std::string& direction) {
  if (onSwipe) onSwipe(direction);
}

std::string Input::SwipeDirectionOf(const Vec3& from, const Vec3& to) {
  float dx = to.x - from.x, dy = to.y - from.y;
  if (std::hypot(dx, dy) < kSwipeThreshold) return {};
  // An equal drag both ways counts as horizontal: (70, -70) gives "E".
  if (std::fabs(dx) >= std::fabs(dy)) return dx > 0 ? "E" : "W";
  return dy > 0 ? "S" : "N";  // screen y grows downwards
}

}  // namespace plat
