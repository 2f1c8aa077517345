// What the tweens' runner may not change while it gets cheaper: the curves'
// values, where each kind takes its start and where it ends, one advance per
// step for a sequence's tweens, and a walk that a callback ends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/runtime.h"
#include "platform/tween.h"

using namespace plat;

namespace {

// The elastic curve as first written, with pow.
double ElasticByPow(double t) {
  if (t <= 0 || t >= 1) return t;
  return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * M_PI / 3)) + 1;
}

// One kind of tween on one value of its target.
struct KindCase {
  std::string name;
  std::function<TweenPtr(Tweens&, GameObject*, float end, double seconds)> start;
  std::function<float(GameObject*)> read;
  std::function<void(GameObject*, float)> write;
  bool endsWhereItBegan = false;  // a punch comes back to its start
};

std::vector<KindCase> KindCases() {
  auto x = [](GameObject* o) { return o->WorldPosition().x; };
  auto setX = [](GameObject* o, float v) { o->SetWorldPosition({v, o->WorldPosition().y, 0}); };
  return {
      {"move", [](Tweens& tw, GameObject* o, float end, double s) { return tw.Move(o, {end, 1, 0}, s); }, x, setX},
      {"move local",
       [](Tweens& tw, GameObject* o, float end, double s) { return tw.MoveLocal(o, {end, 0, 0}, s); },
       [](GameObject* o) { return o->position.x; }, [](GameObject* o, float v) { o->position.x = v; }},
      {"scale", [](Tweens& tw, GameObject* o, float end, double s) { return tw.Scale(o, {end, end, 1}, s); },
       [](GameObject* o) { return o->scale.x; }, [](GameObject* o, float v) { o->scale = {v, v, 1}; }},
      {"fade", [](Tweens& tw, GameObject* o, float end, double s) { return tw.Fade(o, end, s); },
       [](GameObject* o) { return o->color.a; }, [](GameObject* o, float v) { o->color.a = v; }},
      {"group fade", [](Tweens& tw, GameObject* o, float end, double s) { return tw.Fade(o, end, s); },
       [](GameObject* o) { return o->groupAlpha.value_or(-1); }, [](GameObject* o, float v) { o->groupAlpha = v; }},
      {"fill", [](Tweens& tw, GameObject* o, float end, double s) { return tw.Fill(o, end, s); },
       [](GameObject* o) { return o->image ? o->image->fillAmount : -1; },
       [](GameObject* o, float v) { o->image.emplace().fillAmount = v; }},
      {"jump", [](Tweens& tw, GameObject* o, float end, double s) { return tw.Jump(o, {end, 0, 0}, 1, 2, s); }, x,
       setX},
      // The start is where the target stands when the walk begins: 0.6 to go at 1.2 a second.
      {"path", [](Tweens& tw, GameObject* o, float end, double) { return tw.Path(o, {{end, 0, 0}}, 1.2); }, x,
       [](GameObject* o, float v) { o->SetWorldPosition({v, 0, 0}); }},
      {"punch", [](Tweens& tw, GameObject* o, float, double s) { return tw.Punch(o, {0.5f, 0, 0}, s); },
       [](GameObject* o) { return o->position.x; }, [](GameObject* o, float v) { o->position.x = v; }, true},
      {"punch scale", [](Tweens& tw, GameObject* o, float, double s) { return tw.PunchScale(o, {0.5f, 0, 0}, s); },
       [](GameObject* o) { return o->scale.x; }, [](GameObject* o, float v) { o->scale.x = v; }, true},
  };
}

}  // namespace

// Each kind starts from the value its target has when its delay is over (not
// when it was made), is halfway at half time, and ends on its end value, once.
TEST(Tweens, EveryKindStartsFromItsTargetWhenItBeginsAndEndsOnItsValue) {
  // Within 0..1: a fill and an alpha keep to it.
  constexpr float kMade = 0.9f, kBegun = 0.2f, kEnd = 0.8f;
  constexpr double kDelay = 0.2, kSeconds = 0.5;
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    GameObject* room = rt.CreateObject("room");
    room->position = {0.5f, -1, 0};
    room->scale = {2, 2, 1};  // world and local values differ
    GameObject* obj = rt.CreateObject("thing", room);
    c.write(obj, kMade);
    int completions = 0;
    auto tween = c.start(rt.tweens(), obj, kEnd, kSeconds);
    tween->SetEase(Ease::Linear).SetDelay(kDelay).OnComplete([&] { ++completions; });
    c.write(obj, kBegun);
    const float end = c.endsWhereItBegan ? kBegun : kEnd;

    rt.RunFor(kDelay + kSeconds / 2);
    if (!c.endsWhereItBegan) {
      EXPECT_NEAR(c.read(obj), (kBegun + kEnd) / 2, 0.025f) << "not halfway from its start";
    }
    EXPECT_TRUE(tween->IsActive());
    rt.RunFor(kSeconds / 2 + 2 * Runtime::kFixedStep);
    EXPECT_NEAR(c.read(obj), end, 1e-5f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 1);
    rt.RunFor(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
  }
}

// Ended at once, a tween that has not begun still ends on its end value from
// where its target stands, and says it is complete.
TEST(Tweens, EveryKindKilledCompleteBeforeItBeginsEndsOnItsValue) {
  constexpr float kBegun = 0.2f, kEnd = 0.8f;
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    GameObject* obj = rt.CreateObject("thing");
    c.write(obj, kBegun);
    bool completed = false;
    auto tween = c.start(rt.tweens(), obj, kEnd, 0.5);
    tween->SetDelay(1.0).OnComplete([&] { completed = true; });
    rt.Step();
    tween->Kill(true);
    EXPECT_NEAR(c.read(obj), c.endsWhereItBegan ? kBegun : kEnd, 1e-5f);
    EXPECT_TRUE(completed);
    rt.RunFor(1.0);
    EXPECT_NEAR(c.read(obj), c.endsWhereItBegan ? kBegun : kEnd, 1e-5f) << "a killed tween moved on";
  }
}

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

// Hundreds of elastic tweens of different lengths at once ask the runner for
// far more progress values than it keeps answers for: each value set is still
// the curve's own for that tween's progress.
TEST(TweenEase, ManyElasticTweensAtOnceEachGetTheCurvesValues) {
  Runtime rt;
  int checked = 0;
  std::vector<TweenPtr> tweens;
  for (size_t i = 0; i < 300; ++i) {
    tweens.push_back(rt.tweens().Value(0, 1, 0.1 + 0.01 * i, [&checked, &tweens, i](float got) {
      const Tween& t = *tweens[i];
      const double k = std::min(1.0, t.elapsed / t.duration);
      ASSERT_EQ(got, float(ApplyEase(Ease::OutElastic, k))) << "a " << t.duration << " s tween at " << k;
      ++checked;
    }));
    tweens.back()->SetEase(Ease::OutElastic).SetLoops(2, LoopType::Restart);
  }
  rt.RunFor(1.0);
  EXPECT_GT(checked, 300 * 55);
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

// A sequence takes its tweens off the runner's own list; one it still holds
// when it ends (given to it as it ended) goes back to the list and plays.
TEST(Tweens, ATweenGivenToASequenceAsItEndsPlaysOnItsOwn) {
  Runtime rt;
  GameObject* obj = rt.CreateObject("mover");
  auto seq = rt.tweens().NewSequence();
  seq->Append(rt.tweens().MoveLocal(obj, Vec3{1, 0, 0}, 0.1));
  seq->OnComplete([&] { seq->Append(rt.tweens().MoveLocal(obj, Vec3{1, 4, 0}, 0.2)); });
  rt.RunFor(0.5);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_FLOAT_EQ(obj->position.y, 4.0f);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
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

// A walk keeps to its arc length whatever the steps: short ones that stay
// between two samples, and long ones that pass many at once.
TEST(Tweens, APathWalkedInUnevenStepsIsWhereItsSpeedPutsIt) {
  Runtime rt;
  GameObject* guest = rt.CreateObject("guest");
  // Evenly spaced points on a line: the curve is the line, and arc length is x.
  constexpr double kSpeed = 2.0;
  auto path = rt.tweens().Path(guest, {Vec3{2, 0, 0}, Vec3{4, 0, 0}, Vec3{6, 0, 0}, Vec3{8, 0, 0}}, kSpeed);
  double walked = 0;
  for (double step : {0.001, 0.004, 1.2, 0.01, 0.01, 0.6, 1.5, 0.002}) {
    rt.tweens().Update(step, step);
    walked += step;
    ASSERT_NEAR(guest->position.x, kSpeed * walked, 1e-3) << "after " << walked << " s";
    ASSERT_EQ(guest->position.y, 0.0f);
  }
  ASSERT_TRUE(path->IsActive());
  rt.tweens().Update(1.0, 1.0);
  EXPECT_FALSE(path->IsActive());
  EXPECT_EQ(guest->position.x, 8.0f);
}

// A sequence's parts each play in full at their own time: a long part joined
// to short ones plays on after they end, and a part whose negative delay
// starts it before the one added ahead of it is not held back by that one.
TEST(Tweens, ASequencePlaysEveryPartAtItsTimeWhateverTheOrderTheyEnd) {
  Runtime rt;
  GameObject* obj = rt.CreateObject("thing");
  auto& tw = rt.tweens();
  auto across = tw.MoveLocal(obj, Vec3{1, 0, 0}, 1.0);
  auto grow = tw.Scale(obj, Vec3{2, 2, 1}, 0.2);
  auto fade = tw.Fade(obj, 0.5f, 0.1);
  auto up = tw.MoveLocal(obj, Vec3{1, 3, 0}, 0.2);
  across->SetEase(Ease::Linear);
  grow->SetEase(Ease::Linear);
  up->SetEase(Ease::Linear);
  // The fade starts at 1.4 s, after a pause; the last part at 1.5 - 0.4 = 1.1 s
  // (and, 0.4 s into its 0.2 s at once, ends on its first step).
  up->SetDelay(-0.4);
  auto seq = tw.NewSequence();
  seq->Append(across).Join(grow).AppendInterval(0.4).Append(fade).Append(up);
  rt.RunFor(0.5);
  EXPECT_EQ(obj->scale, (Vec3{2, 2, 1})) << "the short part ended";
  EXPECT_NEAR(obj->position.x, 0.5f, 0.02f) << "the long part plays on";
  rt.RunFor(0.7);
  EXPECT_EQ(obj->position, (Vec3{1, 3, 0})) << "the part starting at 1.1 s waited for one starting later";
  EXPECT_EQ(obj->color.a, 1.0f);
  rt.RunFor(0.5);
  EXPECT_EQ(obj->color.a, 0.5f);
  EXPECT_FALSE(seq->IsActive());
}
