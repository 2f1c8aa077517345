/*
 * Boots a returning player's game, adds bare objects to its scene and drives them directly. The
 * two decoration tests call the press and release callbacks by hand and count the animation
 * triggers piled up on the object. The two lighting tests change a watched sprite, or sample a
 * value, after short runs of the clock.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GameManager.h"
#include "platform/popup.h"
#include "shop/Object_Action.h"
#include "shop/Scene_Lighting.h"
#include "support/GameFixture.h"

namespace {

class DecorationTest : public GameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(BootReturningPlayer()); }
  // The tests do not empty this list, so counts are running totals: a second animation shows as 2,
  // and an ignored tap leaves the number as it was.
  int Triggers(const plat::GameObject* obj) { return int(obj->animTriggers.size()); }
};

TEST_F(DecorationTest, ATapDuringTheAnimationPlaysNothingButStillUnselects) {
  plat::GameObject* obj = rt.CreateObject("Decor");
  obj->animController = "Decor_Anim";
  auto* decor = obj->AddComponent<Object_ActionWithSound>();
  RunFor(0.1);
  obj->onPress();
  obj->onRelease();
  EXPECT_EQ(Triggers(obj), 1);
  EXPECT_TRUE(decor->isAnim);
  obj->onPress();
  EXPECT_EQ(GameManager::instance->Select_Guest, obj);
  obj->onRelease();
  EXPECT_EQ(Triggers(obj), 1) << "still animating";
  EXPECT_EQ(GameManager::instance->Select_Guest, nullptr);
  // Called by hand as the end of the animation. Without it the next press and release would still
  // find isAnim set, and the total would stay at 1.
  decor->Anim_Complete();
  obj->onPress();
  obj->onRelease();
  EXPECT_EQ(Triggers(obj), 2);
}

TEST_F(DecorationTest, APlainActionObjectAnimatesOnReleaseUnlessAPopupIsUpOrItHasNoAnimation) {
  plat::GameObject* obj = rt.CreateObject("Decor");
  obj->AddComponent<Object_Action>();
  RunFor(0.1);
  obj->onRelease();
  EXPECT_EQ(Triggers(obj), 0) << "no animation";
  obj->animController = "Decor_Anim";
  obj->onRelease();
  EXPECT_EQ(Triggers(obj), 1);
  rt.popups().Register("Test_Popup", [](plat::GameObject&) {});
  rt.popups().Show("Test_Popup");
  obj->onRelease();
  EXPECT_EQ(Triggers(obj), 1);
}

TEST_F(DecorationTest, LightsAndParticlesFollowTheWatchedSpriteOnTheNextStep) {
  plat::GameObject* watched = rt.CreateObject("Watched");
  auto* light = rt.CreateObject("Light")->AddComponent<CheckLightObject>();
  auto* particles = rt.CreateObject("Particles")->AddComponent<CheckNightParticle>();
  light->target_sprite = watched;
  particles->target_sprite = watched;
  // Goes on, off and on again, so a component that reacts only to the first change fails.
  for (bool shown : {true, false, true}) {
    watched->sprite = shown ? "Object_Lamp" : "";
    RunFor(0.05);
    EXPECT_EQ(light->lightEnabled(), shown);
    EXPECT_EQ(particles->emitting, shown);
  }
}

TEST_F(DecorationTest, TheFlickeringLightTakesOnlyTheIntensitiesThreeToNine) {
  auto* pc = rt.CreateObject("PC")->AddComponent<PC_Lighting>();
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    RunFor(0.12);
    seen.insert(pc->intensity);
  }
  // Comparing whole sets checks both sides: no value outside 3 to 9 may turn up, and all seven
  // must appear within the 400 samples.
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
