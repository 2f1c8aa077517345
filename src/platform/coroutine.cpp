/*
 * Passes control between nested sequences and the loop: a finished inner sequence hands over to
 * its awaiting caller, while a wait leaves a callback with the runtime.
 */
#include "platform/coroutine.h"

#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {

std::coroutine_handle<> Co::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto c = h.promise().continuation) {
    // Otherwise current would still name the finished inner frame, which its Co may soon destroy.
    if (h.promise().state) h.promise().state->current = c;
    return c;
  }
  return std::noop_coroutine();
}

void Co::promise_type::unhandled_exception() {
  // Nothing may throw across the loop: the sequence ends and says so.
  try {
    // Rethrown only to learn its type; an awaiting caller then goes on as after a normal end.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("timed sequence ended by an error: ") + e.what());
  } catch (...) {
    Log::Error("timed sequence ended by an unknown error");
  }
}

Co& Co::operator=(Co&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Co::~Co() {
  if (h_) h_.destroy();
}

void ScheduleResume(const std::shared_ptr<CoState>& state, double seconds, bool realtime) {
  // Weak, so a pending timer does not keep the state alive; once it is gone the callback does
  // nothing.
  std::weak_ptr<CoState> weak = state;
  Runtime::Current().Schedule(
      seconds,
      [weak] {
        if (auto s = weak.lock()) Runtime::Current().ResumeCoroutine(s);
      },
      realtime);
}

void ScheduleResumeEndOfFrame(const std::shared_ptr<CoState>& state) {
  std::weak_ptr<CoState> weak = state;
  Runtime::Current().AtEndOfFrame([weak] {
    if (auto s = weak.lock()) Runtime::Current().ResumeCoroutine(s);
  });
}

}  // namespace plat
