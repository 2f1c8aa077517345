#include "tables/KeyedWriter.h"

#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "tables/SaveWatch.h"

namespace {
// A save of everything was asked for in this step (frame, runtime).
struct SyncAsk {
  const plat::Runtime* on = nullptr;
  uint64_t frame = 0;
  bool set = false;
} g_syncAsk;
}  // namespace

void KeyedWriter::Write(Produce produce, Sent onSent, Failed onFailed, Unchanged unchanged) {
  state_->produce = std::move(produce);
  state_->onSent = std::move(onSent);
  state_->onFailed = std::move(onFailed);
  state_->unchanged = std::move(unchanged);
  Mark(key_, state_);
}

void KeyedWriter::SyncWhenStored() {
  if (!plat::Runtime::HasCurrent()) {
    if (auto& backend = plat::Env::Current().backend) backend->RequestFullSync();
    return;
  }
  const plat::Runtime& rt = plat::Runtime::Current();
  if (g_syncAsk.set && g_syncAsk.on == &rt && g_syncAsk.frame == rt.frameCount()) return;
  g_syncAsk = {&rt, rt.frameCount(), true};
  // After every write asked for before it in the step has been sent.
  plat::Runtime::Current().AtEndOfFrame([] {
    g_syncAsk.set = false;
    if (auto& backend = plat::Env::Current().backend) backend->RequestFullSync();
  });
}

void KeyedWriter::Mark(const std::string& key, const std::shared_ptr<State>& state) {
  if (!plat::Runtime::HasCurrent()) {
    AtStepEnd(key, state);  // no loop: nothing to gather the step's writes
    return;
  }
  plat::Runtime& rt = plat::Runtime::Current();
  // A mark whose step ended without it (its runtime gone) is set again. Outside
  // a step the frame count is the last step's, and the next step's end sends it.
  if (state->marked && state->markedOn == &rt && rt.frameCount() >= state->markedFrame &&
      rt.frameCount() <= state->markedFrame + 1)
    return;
  state->marked = true;
  state->markedOn = &rt;
  state->markedFrame = rt.frameCount();
  rt.AtEndOfFrame([key, state] { AtStepEnd(key, state); });
}

void KeyedWriter::AtStepEnd(const std::string& key, const std::shared_ptr<State>& state) {
  state->marked = false;
  if (!state->alive) return;
  if (state->inFlight) {
    state->pending = true;
    return;
  }
  Send(key, state);
}

void KeyedWriter::Send(const std::string& key, const std::shared_ptr<State>& state) {
  auto& env = plat::Env::Current();
  if (!env.backend) {
    plat::Log::Error("no back-end to write " + key);
    return;
  }
  state->pending = false;
  // The stored value is already this one: nothing to write, and whoever waits
  // for a stored write of the key has it.
  const std::string player = env.backend->LoggedInPlayerId();
  if (state->lastStored && state->storedFor == player && state->unchanged && state->unchanged()) {
    SaveWatch::Stored(key, SaveWatch::Sending(key));
    return;
  }
  // The value goes to the back-end as it is built: a table's text is large and copied nowhere.
  std::map<std::string, std::string> data;
  data.emplace(key, state->produce());
  const long write = SaveWatch::Sending(key);
  state->inFlight = true;
  state->lastStored = false;
  auto onSent = state->onSent;
  auto onFailed = state->onFailed;
  // Changes asked for while this write was on its way go at the end of the step it is answered in.
  auto finish = [key, state] {
    state->inFlight = false;
    if (state->alive && state->pending) {
      state->pending = false;
      Mark(key, state);
    }
  };
  env.backend->UpdateUserData(
      std::move(data),
      [key, write, state, player, onSent, finish] {
        state->lastStored = true;
        state->storedFor = player;
        SaveWatch::Stored(key, write);
        if (state->alive && onSent) onSent();
        finish();
      },
      [key, state, onFailed, finish](const plat::BackendError& e) {
        SaveWatch::Failed(key, e);
        if (state->alive && onFailed) onFailed(e);
        finish();
      });
}
