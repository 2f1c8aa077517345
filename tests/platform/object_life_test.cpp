// Weak references to objects and behaviours, and guarded callbacks: they read
// as gone from the moment a destruction reaches them, whenever they were taken.
#include <gtest/gtest.h>

#include <functional>

#include "platform/object.h"
#include "platform/runtime.h"

using plat::Behaviour;
using plat::BehaviourRef;
using plat::GameObject;
using plat::ObjRef;
using plat::Runtime;

namespace {

struct Counter : Behaviour {};

// What a late answer would take in its OnDestroy: a guarded callback and
// references to a behaviour of the same object that the destruction has
// already reached, kept by the test past the object's end.
struct LateTaker : Behaviour {
  Counter* other = nullptr;
  int* hits = nullptr;
  std::function<void()>* guarded = nullptr;
  BehaviourRef<Counter>* ref = nullptr;
  void OnDestroy() override {
    *guarded = other->Guard([h = hits] { ++*h; });
    *ref = BehaviourRef<Counter>(other);
  }
};

TEST(ObjectLife, AReferenceReadsTheObjectUntilItIsDestroyed) {
  Runtime rt;
  GameObject* obj = rt.CreateObject("Obj");
  GameObject* child = obj->AddChild("Child");
  ObjRef early = child->Ref();
  rt.Step();
  ObjRef late = child->Ref();
  EXPECT_EQ(early.get(), child);
  EXPECT_EQ(late.get(), child);
  rt.Destroy(obj);
  EXPECT_EQ(early.get(), child) << "still there until the step's end";
  rt.Step();
  EXPECT_FALSE(early);
  EXPECT_FALSE(late);
}

TEST(ObjectLife, AGuardedCallbackRunsOnlyWhileItsBehaviourLives) {
  Runtime rt;
  GameObject* obj = rt.CreateObject("Obj");
  auto* early = obj->AddComponent<Counter>();
  auto* fresh = obj->AddComponent<Counter>();  // handed out nothing before its end
  auto* taker = obj->AddComponent<LateTaker>();
  int hits = 0;
  std::function<void()> late;
  BehaviourRef<Counter> lateRef;
  taker->other = fresh, taker->hits = &hits, taker->guarded = &late, taker->ref = &lateRef;
  auto guarded = early->Guard([&hits] { ++hits; });
  BehaviourRef<Counter> earlyRef(early);
  rt.Step();
  guarded();
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(earlyRef.get(), early);

  rt.Destroy(obj);
  rt.Step();
  EXPECT_EQ(earlyRef.get(), nullptr);
  EXPECT_EQ(lateRef.get(), nullptr) << "taken after its destruction began";
  guarded();
  ASSERT_TRUE(late);
  late();
  EXPECT_EQ(hits, 1) << "a guarded callback ran after its behaviour was gone";
}

}  // namespace
