/*
 * Checks the order in which the park switches its test guests on and off, with three bare child
 * objects standing in for guests and their active flags read back as a string of 0s and 1s. The
 * steps run in turn on one park, so each expected string builds on the step before it.
 */
#include "guests/WaterparkManager.h"

#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/runtime.h"

namespace {

class WaterparkManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    park = rt.CreateObject("WaterparkManager")->AddComponent<WaterparkManager>();
    for (int i = 0; i < 3; ++i) {
      plat::GameObject* guest = park->gameObject()->AddChild("Test_Guest_" + std::to_string(i));
      guest->SetActive(false);
      park->Test_Guest.push_back(guest);
    }
  }
  std::string In() const {
    std::string in;
    for (plat::GameObject* g : park->Test_Guest) in += g->activeSelf() ? '1' : '0';
    return in;
  }

  plat::Env env;
  plat::Runtime rt;
  WaterparkManager* park = nullptr;
};

TEST_F(WaterparkManagerTest, GuestsComeInAndLeaveInListOrderAndAFullOrEmptyParkIsLeftAlone) {
  struct Case {
    bool spawn;
    const char* after;
  };
  // From 111 a release switches off the front guest and gives 011; the next spawn fills that first
  // gap again.
  for (Case c : {Case{false, "000"}, Case{true, "100"}, Case{true, "110"}, Case{true, "111"}, Case{true, "111"},
                 Case{false, "011"}, Case{true, "111"}, Case{false, "011"}, Case{false, "001"}, Case{false, "000"}}) {
    if (c.spawn)
      park->Spawn_TestGuest();
    else
      park->Off_TestGuest();
    EXPECT_EQ(In(), c.after) << (c.spawn ? "spawn" : "release");
  }
}

}  // namespace
