// The tweens' runner alone: a step of many live tweens, and starting them.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime.h"
#include "platform/tween.h"

namespace {

using plat::Ease;
using plat::GameObject;
using plat::LoopType;
using plat::Runtime;
using plat::Vec3;

// A shop's mix: guests walking paths, pulses and fades, and looping sequences.
void StartMix(Runtime& rt, const std::vector<GameObject*>& objs) {
  auto& tw = rt.tweens();
  for (size_t i = 0; i < objs.size(); ++i) {
    GameObject* o = objs[i];
    switch (i % 5) {
      case 0:
        tw.Path(o, {Vec3{3, 0, 0}, Vec3{3, 3, 0}, Vec3{0, 3, 0}}, 0.5)->SetLoops(-1, LoopType::Yoyo);
        break;
      case 1: tw.Move(o, Vec3{2, 1, 0}, 4.0)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo); break;
      case 2: tw.Scale(o, Vec3{1.2f, 1.2f, 1}, 3.0)->SetEase(Ease::OutElastic).SetLoops(-1, LoopType::Yoyo); break;
      case 3: tw.Fade(o, 0.2f, 5.0)->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo); break;
      case 4: {
        auto pulse = tw.NewSequence();
        pulse->Append(tw.Scale(o, Vec3{0.9f, 0.9f, 1}, 0.3))
            .Append(tw.Scale(o, Vec3{1.1f, 1.1f, 1}, 0.6))
            .Append(tw.Scale(o, Vec3{1, 1, 1}, 0.2))
            .SetLoops(-1);
        break;
      }
    }
  }
}

std::vector<GameObject*> MakeObjects(Runtime& rt, int count) {
  GameObject* room = rt.CreateObject("room");
  std::vector<GameObject*> objs;
  for (int i = 0; i < count; ++i) objs.push_back(rt.CreateObject("thing", i % 2 ? room : nullptr));
  return objs;
}

void BM_TweensStepOfLiveMix(benchmark::State& state) {
  Runtime rt;
  auto objs = MakeObjects(rt, int(state.range(0)));
  StartMix(rt, objs);
  rt.tweens().Update(Runtime::kFixedStep, Runtime::kFixedStep);  // every one started
  for (auto _ : state) rt.tweens().Update(Runtime::kFixedStep, Runtime::kFixedStep);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweensStepOfLiveMix)->Arg(20)->Arg(200);

// A tween's whole life as the shop makes them: started, stepped to its end, dropped.
void BM_TweensShortMoveLife(benchmark::State& state) {
  Runtime rt;
  auto objs = MakeObjects(rt, 1);
  for (auto _ : state) {
    rt.tweens().Move(objs[0], Vec3{1, 1, 0}, 0.1)->SetEase(Ease::Linear).OnComplete([] {});
    while (rt.tweens().ActiveCount() > 0) rt.tweens().Update(Runtime::kFixedStep, Runtime::kFixedStep);
  }
}
BENCHMARK(BM_TweensShortMoveLife);

}  // namespace
