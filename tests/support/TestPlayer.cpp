/*
 * Turns names into objects and passes taps and keys to the runtime. A path splits at its first
 * slash, so "A/B/C" looks for "B/C" under the active object A.
 */
#include "support/TestPlayer.h"

plat::GameObject* TestPlayer::Find(const std::string& path) const {
  auto slash = path.find('/');
  if (slash == std::string::npos) return rt_.FindActive(path);
  plat::GameObject* parent = rt_.FindActive(path.substr(0, slash));
  plat::GameObject* obj = parent ? parent->Find(path.substr(slash + 1)) : nullptr;
  return obj && obj->activeInHierarchy() ? obj : nullptr;
}

bool TestPlayer::Tap(const std::string& path) {
  plat::GameObject* obj = Find(path);
  if (!obj) return false;
  rt_.Tap(obj);
  return true;
}

void TestPlayer::PressBack() {
  rt_.PressKey(plat::Key::Escape);
  rt_.Step();
}
