#include "platform/standin_answer.h"

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {

void AnswerLater(const std::weak_ptr<int>& alive, double seconds, std::function<void()> fn, const char* who) {
  if (!Runtime::HasCurrent()) {
    Log::Error(std::string(who) + ": no loop to answer on; the request is dropped");
    return;
  }
  Runtime::Current().Schedule(
      std::max(0.0, seconds),
      [alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
      },
      true);
}

}  // namespace plat
