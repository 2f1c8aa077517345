#include "tables/KeyedWriter.h"

#include "platform/env.h"
#include "platform/log.h"
#include "tables/SaveWatch.h"

void KeyedWriter::Write(Produce produce, Sent onSent, Failed onFailed) {
  state_->produce = std::move(produce);
  state_->onSent = std::move(onSent);
  state_->onFailed = std::move(onFailed);
  if (state_->inFlight) {
    state_->pending = true;
    return;
  }
  Send(key_, state_);
}

void KeyedWriter::Send(const std::string& key, const std::shared_ptr<State>& state) {
  auto& env = plat::Env::Current();
  if (!env.backend) {
    plat::Log::Error("no back-end to write " + key);
    return;
  }
  std::string value = state->produce();
  const long write = SaveWatch::Sending(key);
  state->inFlight = true;
  state->pending = false;
  auto onSent = state->onSent;
  auto onFailed = state->onFailed;
  auto finish = [key, state] {
    state->inFlight = false;
    if (state->alive && state->pending) Send(key, state);
  };
  env.backend->UpdateUserData(
      {{key, value}},
      [key, write, state, value, onSent, finish] {
        SaveWatch::Stored(key, write);
        if (state->alive && onSent) onSent(value);
        finish();
      },
      [key, state, onFailed, finish](const plat::BackendError& e) {
        SaveWatch::Failed(key, e);
        if (state->alive && onFailed) onFailed(e);
        finish();
      });
}
