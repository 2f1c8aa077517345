/*
 * Checks an icon that is placed from the width of a text beside it: first the formula alone, then
 * the component moving a real icon as the text changes. The fixture builds a slot with both
 * children and connects them to the component by hand.
 */
#include "core/IconByTextLength.h"

#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace {

class IconByTextLengthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::GameObject* slot = rt.CreateObject("Slot");
    icon = slot->AddChild("Icon");
    icon->image.emplace();
    icon->position = {0, 12, 0};
    // This size makes the icon 50 pixels wide at scale 1, which the expected positions below
    // depend on.
    icon->size = 0.5f;
    text = slot->AddChild("Text");
    text->label.emplace();
    text->label->fontSize = 20;
    slot->AddComponent<IconByTextLength>();
    slot->GetComponent<IconByTextLength>()->icon = icon;
    slot->GetComponent<IconByTextLength>()->text = text;
  }

  plat::Env env;
  plat::Runtime rt;
  plat::GameObject* icon = nullptr;
  plat::GameObject* text = nullptr;
};

TEST(IconByTextLengthRule, TheIconSitsTwoAndAHalfIconWidthsLeftOfTheTextsEnd) {
  struct Case {
    float textWidth, iconWidth, x;
  };
  // The rule is text width minus 2.5 icon widths: 200 - 2.5 * 40 = 100. An icon of no width sits
  // right at the text's end, 33.
  for (Case c : {Case{0, 50, -125}, Case{125, 50, 0}, Case{200, 40, 100}, Case{33, 0, 33}}) {
    EXPECT_FLOAT_EQ(IconByTextLength::Icon_X(c.textWidth, c.iconWidth), c.x) << c.textWidth << ", " << c.iconWidth;
  }
}

TEST_F(IconByTextLengthTest, TheIconFollowsTheTextAsItGrowsAndKeepsItsHeight) {
  // At 20 points a digit is 11 pixels wide; the icon is 50 pixels wide.
  struct Case {
    const char* amount;
    float x;
  };
  for (Case c : {Case{"7", 11 - 125.0f}, Case{"1250", 44 - 125.0f}, Case{"1000000", 77 - 125.0f}}) {
    text->label->text = c.amount;
    rt.RunFor(1.0 / 60);
    EXPECT_NEAR(icon->position.x, c.x, 1e-3) << c.amount;
    EXPECT_FLOAT_EQ(icon->position.y, 12) << c.amount;
  }
  // Twice the scale makes the icon 100 pixels wide, so the offset grows from 125 to 250 and x
  // becomes -173.
  icon->scale.x = 2;
  rt.RunFor(1.0 / 60);
  EXPECT_NEAR(icon->position.x, 77 - 250.0f, 1e-3) << "a wider icon stands further left";
}

TEST_F(IconByTextLengthTest, AMissingTextIsReportedOnceAndMovesNothing) {
  plat::Log::Clear();
  icon->position.x = 3;
  rt.FindActive("Slot")->GetComponent<IconByTextLength>()->text = nullptr;
  // Half a second is many steps, so a report on each one would push the count far above 1.
  rt.RunFor(0.5);
  EXPECT_FLOAT_EQ(icon->position.x, 3);
  int reports = 0;
  for (const auto& line : plat::Log::Lines()) reports += line.find("IconByTextLength: Slot lacks") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

}  // namespace
