#pragma once
// Does what a person would: taps what is on screen by name, presses the back
// key, waits.
#include <string>

#include "platform/runtime.h"

class TestPlayer {
 public:
  explicit TestPlayer(plat::Runtime& rt) : rt_(rt) {}

  // Taps the active object of that name, or "Parent/Child" for one inside a
  // named object (such as a popup's button). False when nothing matched.
  bool Tap(const std::string& path);
  plat::GameObject* Find(const std::string& path) const;
  // The back key, held for one step.
  void PressBack();
  void Wait(double seconds) { rt_.RunFor(seconds); }

 private:
  plat::Runtime& rt_;
};
