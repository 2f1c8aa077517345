#pragma once
// How the local stand-ins of online services answer: later, on the loop (never
// inside the call), and not at all once the stand-in that was asked is gone.
#include <functional>
#include <memory>

namespace plat {

// `alive` expires with the stand-in; `who` names it in the log line of an answer without a loop.
void AnswerLater(const std::weak_ptr<int>& alive, double seconds, std::function<void()> fn, const char* who);

}  // namespace plat
