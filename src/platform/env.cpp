#include "platform/env.h"

namespace plat {
namespace {
Env* g_env = nullptr;
}

Env::Env() : previous_(g_env) { g_env = this; }
Env::~Env() {
  if (g_env == this) g_env = previous_;
}
Env& Env::Current() { return *g_env; }
bool Env::HasCurrent() { return g_env != nullptr; }

}  // namespace plat
