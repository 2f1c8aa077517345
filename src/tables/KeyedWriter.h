#pragma once
// Writes one back-end key in order: at most one write in flight, and changes
// made meanwhile are folded into the next write, so an older write can never
// land after a newer one.
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"

class KeyedWriter {
 public:
  using Produce = std::function<std::string()>;  // the value, built when it is sent
  using Sent = std::function<void(const std::string& value)>;
  using Failed = std::function<void(const plat::BackendError&)>;

  explicit KeyedWriter(std::string key) : key_(std::move(key)), state_(std::make_shared<State>()) {}
  ~KeyedWriter() { state_->alive = false; }

  void Write(Produce produce, Sent onSent, Failed onFailed);
  bool inFlight() const { return state_->inFlight; }
  const std::string& key() const { return key_; }

 private:
  struct State {
    bool alive = true;
    bool inFlight = false;
    bool pending = false;
    Produce produce;
    Sent onSent;
    Failed onFailed;
  };
  static void Send(const std::string& key, const std::shared_ptr<State>& state);
  std::string key_;
  std::shared_ptr<State> state_;
};
