#include "core/TestScale.h"

#include "platform/runtime.h"

void TestScale::Start() { SetScale(); }

void TestScale::FixedUpdate() {
  auto& rt = plat::Runtime::Current();
  if (rt.GetKeyDown(plat::Key::A)) SetScale();
  if (rt.GetKeyDown(plat::Key::Space)) Stop();
}

void TestScale::OnDestroy() { Stop(); }

void TestScale::SetScale() {
  // A restart replaces the running pulse, so two never fight over the scale.
  Stop();
  auto& tweens = plat::Runtime::Current().tweens();
  Active_Boost = tweens.NewSequence();
  auto squeeze = tweens.Scale(gameObject(), {0.8f, 0.9f, 1}, kSqueezeSeconds);
  squeeze->SetEase(plat::Ease::Linear);
  auto release = tweens.Scale(gameObject(), {1, 1, 1}, kReleaseSeconds);
  release->SetEase(plat::Ease::OutElastic);
  Active_Boost->Append(squeeze).Append(release);
  Active_Boost->SetLoops(-1);
  // The wait comes once, before the first pulse, not before every repeat.
  Active_Boost->elapsed = -kStartDelay;
}

void TestScale::Stop() {
  if (Active_Boost) Active_Boost->Kill();
  Active_Boost = nullptr;
}
