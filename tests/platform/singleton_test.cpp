/*
 * Checks which controller holds the singleton's instance when two exist at once, for a plain
 * duplicate and for a popup replaced within a single step. The static givenUp counts how often a
 * holder gave up its place.
 */
#include <gtest/gtest.h>

#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/singleton.h"

namespace {

class Controller : public plat::SceneSingleton<Controller> {
 public:
  static inline int givenUp = 0;

 protected:
  void OnSingletonDestroy() override { ++givenUp; }
};

// The counter is static and outlives each test, so it is reset here.
struct SingletonTest : ::testing::Test {
  plat::Runtime rt;
  SingletonTest() { Controller::givenUp = 0; }
};

TEST_F(SingletonTest, ASecondOneDestroysItselfWhileTheFirstStays) {
  auto* first = rt.CreateObject("First")->AddComponent<Controller>();
  rt.Step();
  plat::GameObject* second = rt.CreateObject("Second");
  second->AddComponent<Controller>();
  rt.Step();
  EXPECT_EQ(Controller::instance, first);
  EXPECT_EQ(rt.FindActive("Second"), nullptr);
  // The duplicate never held the instance, so its end does not count as giving up.
  EXPECT_EQ(Controller::givenUp, 0);
}

// A popup hidden and shown again within one step: the new copy's controller is the one that stays.
TEST_F(SingletonTest, OneMadeWhileTheFirstIsOnItsWayOutTakesOverAndTheFirstGivesUpOnce) {
  rt.popups().Register("Popup", [](plat::GameObject& root) { root.AddComponent<Controller>(); });
  rt.popups().Show("Popup");
  rt.Step();
  auto* first = Controller::instance;
  ASSERT_NE(first, nullptr);
  rt.popups().Hide("Popup");
  // No step lies between Hide and Show, so the first controller is still on its way out when the
  // new copy is built.
  plat::GameObject* again = rt.popups().Show("Popup");
  rt.Step();
  ASSERT_NE(Controller::instance, nullptr);
  EXPECT_NE(Controller::instance, first);
  EXPECT_EQ(Controller::instance->gameObject(), again);
  EXPECT_TRUE(rt.popups().IsVisible("Popup"));
  EXPECT_EQ(Controller::givenUp, 1);
  rt.popups().Hide("Popup");
  rt.Step();
  EXPECT_EQ(Controller::instance, nullptr);
  EXPECT_EQ(Controller::givenUp, 2);
}

}  // namespace
