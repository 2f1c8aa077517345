#include "platform/memory_backend.h"

namespace plat {

MemoryBackend::MemoryBackend(DateTime startTime, BackendOptions options)
    : BackendService(MakeMemoryStore(), [&] {
        options.startTime = startTime;
        if (options.seed == 0) options.seed = 0x5eed;  // reproducible player ids
        return options;
      }()) {}

void MemoryBackend::FailNext(int count, std::optional<BackendCall> kind, BackendError error) {
  Plan& p = PlanFor(kind);
  p.failNext = count < 0 ? 0 : count;
  p.failError = std::move(error);
}

void MemoryBackend::SetFailureShare(double share, uint64_t seed, std::optional<BackendCall> kind) {
  Plan& p = PlanFor(kind);
  p.share = share < 0 ? 0 : share > 1 ? 1 : share;
  p.rng.seed(seed);
}

void MemoryBackend::SetExtraDelay(double seconds, std::optional<BackendCall> kind) {
  PlanFor(kind).extraDelay = seconds < 0 ? 0 : seconds;
}

void MemoryBackend::SwallowNext(int count, std::optional<BackendCall> kind) {
  PlanFor(kind).swallowNext = count < 0 ? 0 : count;
}

void MemoryBackend::SetNeverAnswer(bool on, std::optional<BackendCall> kind) { PlanFor(kind).neverAnswer = on; }

void MemoryBackend::ClearFaults() {
  for (auto& p : plans_) p = Plan{};
}

BackendService::Fault MemoryBackend::DecideFault(BackendCall kind) {
  Plan* plans[2] = {&PlanFor(kind), &PlanFor(std::nullopt)};
  Fault f;
  for (Plan* p : plans) f.extraDelay += p->extraDelay;
  for (Plan* p : plans)
    if (p->swallowNext > 0) {
      --p->swallowNext;
      f.swallow = true;
      return f;
    }
  for (Plan* p : plans)
    if (p->neverAnswer) {
      f.swallow = true;
      return f;
    }
  for (Plan* p : plans)
    if (p->failNext > 0) {
      --p->failNext;
      f.error = p->failError;
      return f;
    }
  for (Plan* p : plans)
    if (p->share > 0 && std::uniform_real_distribution<double>(0, 1)(p->rng) < p->share) {
      f.error = InjectedError();
      return f;
    }
  return f;
}

}  // namespace plat
