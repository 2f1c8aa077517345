#pragma once
// Timed sequences as C++20 coroutines: `co_await Wait(0.1);` reads like the
// rules it implements. A sequence belongs to a behaviour and ends with it.
#include <coroutine>
#include <memory>
#include <string>

namespace plat {

class Behaviour;

struct CoState {
  std::coroutine_handle<> top;
  std::coroutine_handle<> current;  // the innermost frame to resume
  std::string name;
  Behaviour* owner = nullptr;
  bool stopped = false;
  bool running = false;
  bool done = false;
};

class Co {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::shared_ptr<CoState> state;
    std::coroutine_handle<> continuation;
    Co get_return_object() { return Co(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Co() = default;
  explicit Co(Handle h) : h_(h) {}
  Co(Co&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Co& operator=(Co&& o) noexcept;
  Co(const Co&) = delete;
  Co& operator=(const Co&) = delete;
  ~Co();

  // Awaiting a sequence runs it inside the caller's, which goes on when it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) noexcept {
    h_.promise().state = outer.promise().state;
    h_.promise().continuation = outer;
    return h_;
  }
  void await_resume() const noexcept {}

  Handle handle() const { return h_; }
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_{};
};

// Suspends the sequence; `realtime` ignores the time scale.
void ScheduleResume(const std::shared_ptr<CoState>& state, double seconds, bool realtime);
void ScheduleResumeEndOfFrame(const std::shared_ptr<CoState>& state);

struct WaitAwaiter {
  double seconds;
  bool realtime;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    h.promise().state->current = h;
    ScheduleResume(h.promise().state, seconds, realtime);
  }
  void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    h.promise().state->current = h;
    ScheduleResumeEndOfFrame(h.promise().state);
  }
  void await_resume() const noexcept {}
};

// Game-time seconds (scaled); 0 waits for the next step.
inline WaitAwaiter Wait(double seconds) { return {seconds, false}; }
inline WaitAwaiter WaitRealtime(double seconds) { return {seconds, true}; }
inline WaitAwaiter NextFrame() { return {0.0, false}; }
inline EndOfFrameAwaiter WaitEndOfFrame() { return {}; }

}  // namespace plat
