/*
 * Steps a component that recolours its object at random and checks the timing and range of the
 * colours; the seed makes each run repeatable.
 */
#include "core/Image_Random_Color.h"

#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace {

TEST(ImageRandomColor, ANewOpaqueColourComesEachTimeMoreThanATenthOfASecondHasPassed) {
  plat::Env env;
  plat::Runtime rt;
  plat::Random::Seed(7);
  plat::GameObject* obj = rt.CreateObject("Rainbow");
  obj->image.emplace();
  // The alpha starts at 0.25 so that the later check for 1 proves the component sets it.
  obj->color = {0.5f, 0.5f, 0.5f, 0.25f};
  auto* rainbow = obj->AddComponent<Image_Random_Color>();
  const plat::Color start = obj->color;

  for (int i = 0; i < 5; ++i) rt.Step();
  EXPECT_EQ(obj->color, start);
  EXPECT_NEAR(rainbow->changetime, 5.0f / 60, 1e-4);

  // Steps of 1/60 s: a change on the sixth or seventh step after the last one.
  int changes = 0, sinceLast = 5;
  plat::Color last = start;
  for (int i = 0; i < 120; ++i) {
    rt.Step();
    ++sinceLast;
    if (obj->color == last) continue;
    ++changes;
    // Six steps make almost exactly 0.1 s, so float rounding decides whether the sixth or the
    // seventh passes the limit.
    EXPECT_GE(sinceLast, 6) << i;
    EXPECT_LE(sinceLast, 7) << i;
    EXPECT_FLOAT_EQ(rainbow->changetime, 0);
    const plat::Color c = obj->color;
    for (float v : {c.r, c.g, c.b}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 1);
    }
    EXPECT_FLOAT_EQ(c.a, 1);
    last = c;
    sinceLast = 0;
  }
  EXPECT_GE(changes, 120 / 7);
  // Whole-number division gives bounds of 17 and 21.
  EXPECT_LE(changes, 120 / 6 + 1);
}

}  // namespace
