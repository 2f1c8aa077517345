// What the tweens' runner may not change while it gets cheaper: the curves'
// values, one advance per step for a sequence's tweens, and a walk that a
// callback ends.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime.h"
#include "platform/tween.h"

using namespace plat;

namespace {

// The elastic curve as first written, with pow.
double ElasticByPow(double t) {
  if (t <= 0 || t >= 1) return t;
  return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * M_PI / 3)) + 1;
}

}  // namespace

TEST(TweenEase, TheElasticCurveKeepsItsValuesAtEveryStepOfAnyLength) {
  // Every step of tweens from a tenth of a second to three seconds, as the game eases them.
  for (double duration : {0.1, 0.2, 0.3, 0.6, 1.0, 1.5, 3.0}) {
    for (int step = 0; step <= int(duration * 60) + 1; ++step) {
      const double t = std::min(1.0, step * Runtime::kFixedStep / duration);
      const double want = ElasticByPow(t);
      const double got = ApplyEase(Ease::OutElastic, t);
      ASSERT_NEAR(got, want, 1e-15) << "t " << t;
      ASSERT_EQ(float(got), float(want)) << "t " << t << ": the position a tween sets would move";
    }
  }
}

TEST(Tweens, ASequencesTweenAdvancesOncePerStep) {
  Runtime rt;
  GameObject* obj = rt.CreateObject("mover");
  auto move = rt.tweens().MoveLocal(obj, Vec3{1, 0, 0}, 1.0);
  move->SetEase(Ease::Linear);
  auto seq = rt.tweens().NewSequence();
  seq->Append(move);
  rt.RunFor(0.25);
  EXPECT_NEAR(obj->position.x, 0.25f, 1e-4) << "advanced by the sequence and on its own too";
  rt.RunFor(0.8);
  EXPECT_FLOAT_EQ(obj->position.x, 1.0f);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

// A tween given to a sequence that has already ended is nobody's: it plays on its own.
TEST(Tweens, ATweenGivenToAnEndedSequencePlaysOnItsOwn) {
  Runtime rt;
  GameObject* obj = rt.CreateObject("mover");
  auto seq = rt.tweens().NewSequence();
  seq->AppendInterval(0.05);
  rt.RunFor(0.2);
  ASSERT_FALSE(seq->IsActive());
  seq->Append(rt.tweens().MoveLocal(obj, Vec3{2, 0, 0}, 0.5));
  rt.RunFor(0.6);
  EXPECT_FLOAT_EQ(obj->position.x, 2.0f);
}

TEST(Tweens, KillingEverythingInACallbackEndsTheWalkAndLaterTweensStillPlay) {
  Runtime rt;
  GameObject* a = rt.CreateObject("a");
  GameObject* b = rt.CreateObject("b");
  TweenPtr after;
  rt.tweens().Delay(0.1, [&] {
    rt.tweens().KillAll();
    after = rt.tweens().MoveLocal(b, Vec3{0, 3, 0}, 0.2);
  });
  auto skipped = rt.tweens().MoveLocal(a, Vec3{5, 0, 0}, 1.0);
  auto pulse = rt.tweens().NewSequence();
  pulse->Append(rt.tweens().Scale(a, Vec3{2, 2, 1}, 0.5)).SetLoops(-1);
  rt.RunFor(0.15);
  EXPECT_FALSE(skipped->IsActive());
  EXPECT_FALSE(pulse->IsActive());
  const Vec3 where = a->position, size = a->scale;
  rt.RunFor(0.3);
  EXPECT_EQ(a->position, where) << "a killed tween moved on";
  EXPECT_EQ(a->scale, size);
  ASSERT_TRUE(after);
  EXPECT_FLOAT_EQ(b->position.y, 3.0f) << "a tween made after the kill plays";
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

// On the way back a path is sampled backwards: every point it passes is one it
// passed going out (within a step's travel), and it ends where it began.
TEST(Tweens, APathGoingBackPassesThePointsItPassedGoingOut) {
  Runtime rt;
  GameObject* guest = rt.CreateObject("guest");
  constexpr double kSpeed = 6.0;
  bool done = false;
  auto path = rt.tweens().Path(guest, {Vec3{3, 0, 0}, Vec3{3, 3, 0}, Vec3{0, 3, 0}}, kSpeed);
  path->SetLoops(2, LoopType::Yoyo).OnComplete([&] { done = true; });
  std::vector<Vec3> out, back;
  for (int i = 0; i < 600 && !done; ++i) {
    rt.Step();
    (path->loopsDone == 0 ? out : back).push_back(guest->position);
  }
  ASSERT_TRUE(done);
  ASSERT_GT(out.size(), 60u);
  ASSERT_GT(back.size(), 60u);
  const float stepTravel = float(kSpeed * Runtime::kFixedStep);
  for (size_t i = 0; i < back.size(); ++i) {
    float nearest = 1e9f;
    for (const Vec3& p : out) nearest = std::min(nearest, (p - back[i]).Length());
    ASSERT_LE(nearest, stepTravel) << "step " << i << " of the way back is off the path";
  }
  EXPECT_NEAR(guest->position.x, 0.0f, 1e-4);
  EXPECT_NEAR(guest->position.y, 0.0f, 1e-4);
}
