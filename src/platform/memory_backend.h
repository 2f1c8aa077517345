#pragma once
// The back-end for tests: the shared core (BackendService) on an in-memory
// store, with faults to inject. Construct it after the test's Runtime:
//   plat::Runtime rt;
//   plat::MemoryBackend be(plat::DateTime::FromCivil(2024, 5, 1, 12));
//   be.FailNext(2, plat::BackendCall::UpdateUserData);
//   be.UpdateUserData(...); rt.RunFor(0.5);
// Faults are chosen when a call is made; a kind of std::nullopt means every
// call kind. A faulted call writes nothing. Order of checks per call: swallow
// (SwallowNext, then SetNeverAnswer), FailNext, the failure share; the extra
// delay adds to any answer, failed or not.
#include <optional>
#include <random>

#include "platform/backend_service.h"

namespace plat {

class MemoryBackend : public BackendService {
 public:
  explicit MemoryBackend(DateTime startTime = DateTime::FromCivil(2024, 1, 1, 9), BackendOptions options = {});

  static BackendError InjectedError() { return {"ServiceUnavailable", "injected failure (MemoryBackend)"}; }

  // The next count calls (of the kind, or of any kind) fail with error.
  void FailNext(int count, std::optional<BackendCall> kind = std::nullopt, BackendError error = InjectedError());
  // A share (0..1) of the calls fails, drawn from a generator seeded with seed.
  void SetFailureShare(double share, uint64_t seed = 1, std::optional<BackendCall> kind = std::nullopt);
  // Answers come this many seconds later than the latency.
  void SetExtraDelay(double seconds, std::optional<BackendCall> kind = std::nullopt);
  // The next count calls are never answered (and do nothing).
  void SwallowNext(int count, std::optional<BackendCall> kind = std::nullopt);
  // While on, calls are never answered (and do nothing).
  void SetNeverAnswer(bool on, std::optional<BackendCall> kind = std::nullopt);
  void ClearFaults();

 protected:
  Fault DecideFault(BackendCall kind) override;

 private:
  struct Plan {
    int failNext = 0;
    BackendError failError = InjectedError();
    double share = 0;
    std::mt19937_64 rng{1};
    double extraDelay = 0;
    int swallowNext = 0;
    bool neverAnswer = false;
  };
  Plan& PlanFor(std::optional<BackendCall> kind) {
    return plans_[kind ? static_cast<size_t>(*kind) : kBackendCallKinds];
  }
  std::array<Plan, kBackendCallKinds + 1> plans_;  // the last one: every kind
};

}  // namespace plat
