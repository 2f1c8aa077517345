#pragma once
// Writes one back-end key in order: at most one write in flight, and changes
// made meanwhile are folded into the next write, so an older write can never
// land after a newer one. A write asked for in a loop step is built and sent
// once, at the step's end, however often it was asked for in the step; with an
// Unchanged, a value equal to the one last stored for the same player is not
// built or sent at all.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"

namespace plat {
class Runtime;
}

class KeyedWriter {
 public:
  using Produce = std::function<std::string()>;  // the value, built when it is sent
  using Sent = std::function<void()>;            // the value is stored
  using Failed = std::function<void(const plat::BackendError&)>;
  // True when the value would be the one last stored, told without building it
  // (and having done what a stored write would); asked in place of Produce.
  using Unchanged = std::function<bool()>;

  explicit KeyedWriter(std::string key) : key_(std::move(key)), state_(std::make_shared<State>()) {}
  ~KeyedWriter() { state_->alive = false; }

  void Write(Produce produce, Sent onSent, Failed onFailed, Unchanged unchanged = nullptr);
  // The writes asked for so far in this step are synced to the disk in full as
  // soon as they are stored (a save of everything: a pause, a close).
  static void SyncWhenStored();
  bool inFlight() const { return state_->inFlight; }
  const std::string& key() const { return key_; }

 private:
  struct State {
    bool alive = true;
    bool inFlight = false;
    bool pending = false;
    // Waiting for the end of the step of `markedOn`, frame `markedFrame`.
    bool marked = false;
    const plat::Runtime* markedOn = nullptr;
    uint64_t markedFrame = 0;
    // The last value sent was stored, for this player.
    bool lastStored = false;
    std::string storedFor;
    Produce produce;
    Sent onSent;
    Failed onFailed;
    Unchanged unchanged;
  };
  static void Mark(const std::string& key, const std::shared_ptr<State>& state);
  static void AtStepEnd(const std::string& key, const std::shared_ptr<State>& state);
  static void Send(const std::string& key, const std::shared_ptr<State>& state);
  std::string key_;
  std::shared_ptr<State> state_;
};
