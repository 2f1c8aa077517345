/*
 * Checks the floating "+ amount" texts, from the pool that lends them to their rise, fade and
 * return. A text is borrowed, placed, filled and only then activated; after its run it deactivates
 * itself, which makes it free to be borrowed again.
 */
#include "core/UI_GetItemText.h"

#include <gtest/gtest.h>

#include "core/Pooling_UI_Item.h"
#include "support/GameFixture.h"

namespace {

class FloatingTextTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    texts = Pooling_UI_Item::instance;
    ASSERT_NE(texts, nullptr);
  }
  plat::GameObject* Show(double value, bool asInt) {
    plat::GameObject* obj = texts->GetPooled_UI_Item_Text();
    if (!obj) return nullptr;
    obj->SetWorldPosition({0, 0, 0});
    auto* text = obj->GetComponent<UI_GetItemText>();
    // The two overloads format differently, so the cast decides which of them is tested.
    asInt ? text->GetText(int(value)) : text->GetText(value);
    obj->SetActive(true);
    return obj;
  }
  Pooling_UI_Item* texts = nullptr;
};

TEST_F(FloatingTextTest, ShowsThePlusSignAndTheAmountInItsFormat) {
  struct Case {
    double value;
    bool asInt;
    const char* text;
  };
  // Whole numbers print as they are, zero included. Doubles are rounded to one decimal and drop a
  // lone zero: 3.75 gives 3.8, 0.5 gives .5 and 0.04 gives nothing after the sign.
  for (Case c :
       {Case{0, true, "+ 0"}, Case{37, true, "+ 37"}, Case{0.0, false, "+ "}, Case{0.04, false, "+ "},
        Case{3.0, false, "+ 3"}, Case{2.5, false, "+ 2.5"}, Case{0.5, false, "+ .5"}, Case{3.75, false, "+ 3.8"}})
    EXPECT_EQ(Show(c.value, c.asInt)->label->text, c.text) << c.value;
}

TEST_F(FloatingTextTest, RisesFadesAndReturnsAfterOneAndAHalfSecondsStartingOpaqueWhenReused) {
  plat::GameObject* obj = Show(5, true);
  RunFor(1.0);
  EXPECT_GT(obj->position.y, 0.5f);
  EXPECT_LT(obj->color.a, 0.5f);
  // Adds up to 1.55 seconds, just past the end of the run.
  RunFor(0.55);
  EXPECT_FALSE(obj->activeSelf());
  plat::GameObject* again = Show(6, true);
  EXPECT_EQ(again, obj);
  EXPECT_FLOAT_EQ(again->color.a, 1.0f);
}

TEST_F(FloatingTextTest, TheFiftyFirstTextIsNotShown) {
  // No time runs in this loop, so no text returns and the pool is empty afterwards.
  for (int i = 0; i < Pooling_UI_Item::kTextCount; ++i) ASSERT_NE(Show(i, true), nullptr);
  EXPECT_EQ(texts->GetPooled_UI_Item_Text(), nullptr);
}

}  // namespace
