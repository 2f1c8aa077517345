// A component looked up once and kept answers as GetComponent would, however
// the objects and their components come and go.
#include <gtest/gtest.h>

#include "platform/runtime.h"

using namespace plat;

namespace {
// The id only gives the type some data; the tests compare addresses.
struct Part : Behaviour {
  int id = 0;
};
}  // namespace

TEST(KeptComponent, AnswersAsALookupWouldAsPartsAndObjectsComeAndGo) {
  Runtime rt;
  GameObject* a = rt.CreateObject("a");
  GameObject* b = rt.CreateObject("b");
  KeptComponent<Part> kept;
  EXPECT_EQ(kept.Of(nullptr), nullptr);
  EXPECT_EQ(kept.Of(a), nullptr) << "no part yet";
  auto* first = a->AddComponent<Part>();
  EXPECT_EQ(kept.Of(a), first) << "a part added after a miss is found";
  auto* second = a->AddComponent<Part>();
  EXPECT_EQ(kept.Of(a), first) << "the first part stays the one found";
  auto* other = b->AddComponent<Part>();
  // One keeper is asked about two objects in turn, so what it keeps must be tied to the object it
  // was found on.
  EXPECT_EQ(kept.Of(b), other) << "another object is looked up afresh";
  EXPECT_EQ(kept.Of(a), first);
  // The keeper last answered for this object, so it still holds that part when the part goes.
  rt.Destroy(a);
  rt.Step();
  EXPECT_EQ(kept.Of(b), other) << "a part of a destroyed object is never handed out";
  (void)second;
}

TEST(BehaviourRef, ReadsAsNullOnceTheBehaviourIsGoneEvenWithItsObject) {
  Runtime rt;
  GameObject* a = rt.CreateObject("a");
  // Made from a plain pointer, which would dangle after the step below; the reference must turn
  // null instead.
  BehaviourRef<Part> ref(a->AddComponent<Part>());
  ASSERT_NE(ref.get(), nullptr);
  KeptComponent<Part> kept;
  ASSERT_NE(kept.Of(a), nullptr);
  rt.Destroy(a);
  EXPECT_NE(ref.get(), nullptr) << "destruction waits for the step's end";
  rt.Step();
  EXPECT_EQ(ref.get(), nullptr);
  // A reference never given a behaviour reads as null too.
  EXPECT_EQ(BehaviourRef<Part>().get(), nullptr);
}
