/*
 * Holds the platform's small services to what callers rely on: dates and numbers keep one text
 * form, masked values read back, popups are built anew for each showing, and tweens end on time.
 * The value tests turn text into values and back without a Runtime. The popup and tween tests each
 * make a Runtime of their own and drive it by hand with Step or RunFor, so the seconds are virtual
 * and no real clock is waited for. Popups and tweens are asked for through that runtime, and the
 * tweens' effects are read from the object or from flags their callbacks set.
 */
#include <gtest/gtest.h>

#include "platform/datetime.h"
#include "platform/json.h"
#include "platform/masked.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"

using namespace plat;

// 2024 is a leap year and 2025 is not, so 29 February parses for one and is refused for the other.
// The whole text must match: a good date with more behind it is refused too.
TEST(DateTime, RoundTripsItsOneTextForm) {
  struct Case {
    const char* text;
    bool valid;
  };
  for (Case c :
       {Case{"2026-12-29 05:55:09", true}, Case{"2024-02-29 23:59:59", true}, Case{"2025-02-29 00:00:00", false},
        Case{"12/29/2026 5:55:09 AM", false}, Case{"", false}, Case{"2026-12-29 05:55:09 trailing", false}}) {
    auto t = DateTime::Parse(c.text);
    EXPECT_EQ(t.has_value(), c.valid) << c.text;
    if (t) {
      EXPECT_EQ(t->ToString(), c.text);
    }
  }
}

TEST(DateTime, DayNumberSeparatesSameDayOfOtherMonths) {
  auto jan = *DateTime::Parse("2026-01-05 10:00:00");
  auto feb = *DateTime::Parse("2026-02-05 09:00:00");
  auto late = *DateTime::Parse("2026-01-05 23:59:59");
  // Day is the day of the month, 5 for both dates, so it cannot tell January from February.
  // DayNumber must, while ignoring the time: 10:00:00 and 23:59:59 on one date give the same
  // number.
  EXPECT_EQ(jan.Day(), feb.Day());
  EXPECT_NE(jan.DayNumber(), feb.DayNumber());
  EXPECT_EQ(jan.DayNumber(), late.DayNumber());
}

TEST(Json, NumbersReadFromTheirTextForm) {
  EXPECT_EQ(ParseInt32(JsonText(Json(42))), 42);
  // A JSON string gives its content without quotes, so "17" reads as a number just as 42 does.
  EXPECT_EQ(ParseInt32(JsonText(Json("17"))), 17);
  EXPECT_FALSE(ParseInt32(JsonText(Json(300.0))).has_value());  // "300.0" is not an int
  EXPECT_EQ(ParseDouble(JsonText(Json(300.0))), 300.0);
  // Past the int32 maximum of 2147483647 the answer is none, not a wrapped or clamped number.
  EXPECT_FALSE(ParseInt32("99999999999").has_value());
  EXPECT_FALSE(ParseInt32("abc").has_value());
  EXPECT_EQ(WriteJson(JsonDouble(300)), "300.0");
}

TEST(Masked, ReadsBackWhatWasWrittenButDoesNotStoreIt) {
  MaskedInt apples = 1234;
  apples += 6;
  EXPECT_EQ(int(apples), 1240);
  int32_t raw;
  // Copying the bytes goes round the conversion operator and shows what memory holds: 1234 + 6
  // reads as 1240, but the stored four bytes must differ.
  std::memcpy(&raw, &apples, sizeof raw);
  EXPECT_NE(raw, 1240);
  MaskedString name = std::string("가게");
  EXPECT_EQ(name.Get(), "가게");
}

TEST(Popups, EachShowingIsAFreshCopyAndHidingEndsIt) {
  Runtime rt;
  int built = 0;
  // The builder runs once for each showing, not at registration, which is what the count of 2 at
  // the end proves.
  rt.popups().Register("UI-Popup_Test", [&](GameObject& root) {
    ++built;
    root.AddChild("Label")->label.emplace().text = "hi";
  });
  EXPECT_EQ(rt.popups().Get("UI-Popup_Missing"), nullptr);
  GameObject* first = rt.popups().Show("UI-Popup_Test");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(rt.popups().IsAnyVisible());
  rt.popups().Hide("UI-Popup_Test");
  // Visibility is read after a step, so this does not ask that Hide take effect at once.
  rt.Step();
  EXPECT_FALSE(rt.popups().IsAnyVisible());
  rt.popups().Show("UI-Popup_Test");
  EXPECT_EQ(built, 2);
  EXPECT_EQ(rt.popups().VisibleNames(), std::vector<std::string>{"UI-Popup_Test"});
}

TEST(Tweens, FadeAndSequenceFinishOnTimeInVirtualTime) {
  Runtime rt;
  GameObject* cover = rt.CreateObject("fade");
  bool faded = false;
  // A linear ease makes the midpoint predictable: 0.25 of 0.5 seconds leaves alpha near 0.5. The
  // further 0.3 makes 0.55, just past the end.
  rt.tweens().Fade(cover, 0.0f, 0.5)->SetEase(Ease::Linear).OnComplete([&] { faded = true; });
  rt.RunFor(0.25);
  EXPECT_NEAR(cover->color.a, 0.5f, 0.05f);
  EXPECT_FALSE(faded);
  rt.RunFor(0.3);
  EXPECT_TRUE(faded);
  EXPECT_FLOAT_EQ(cover->color.a, 0.0f);

  std::vector<int> order;
  auto seq = rt.tweens().NewSequence();
  // The parts run one after another: the move ends at 0.2, the first callback follows, the
  // interval lasts to 0.5, then the second callback runs. Reading at 0.3 and 0.6 falls clear of
  // each edge.
  seq->Append(rt.tweens().MoveLocal(cover, Vec3{1, 0, 0}, 0.2))
      .AppendCallback([&] { order.push_back(1); })
      .AppendInterval(0.3)
      .AppendCallback([&] { order.push_back(2); });
  rt.RunFor(0.3);
  EXPECT_EQ(order, std::vector<int>{1});
  EXPECT_FLOAT_EQ(cover->position.x, 1.0f);
  rt.RunFor(0.3);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// A pulsing loop whose target's tweens are killed (a bubble shown again) ends
// instead of looping for ever over nothing, and a new loop on the target plays.
TEST(Tweens, ALoopWhoseTweensWereKilledEnds) {
  Runtime rt;
  GameObject* bubble = rt.CreateObject("bubble");
  auto pulse = [&] {
    auto seq = rt.tweens().NewSequence();
    seq->Append(rt.tweens().Scale(bubble, {0.9f, 0.9f, 1}, 0.3)).Append(rt.tweens().Scale(bubble, {1, 1, 1}, 0.3));
    seq->SetLoops(-1);
    return seq;
  };
  auto first = pulse();
  // One round takes 0.6 seconds, so being active after 1.0 shows that the sequence repeats.
  rt.RunFor(1.0);
  ASSERT_TRUE(first->IsActive());
  // The kill comes before the second loop is made, as it would take that loop's tweens on the
  // bubble as well.
  rt.tweens().KillTarget(bubble);
  auto second = pulse();
  rt.RunFor(1.0);
  EXPECT_FALSE(first->IsActive());
  EXPECT_TRUE(second->IsActive());
  // At 1.15 seconds the second loop is 0.55 into its second round, with 0.05 left of the way back
  // to 1, so the scale is still below 1.
  rt.RunFor(0.15);
  EXPECT_LT(bubble->scale.x, 1.0f) << "the second loop still plays";
}

TEST(Tweens, PathFollowsAtConstantSpeedAndEndsOnTheLastPoint) {
  Runtime rt;
  GameObject* guest = rt.CreateObject("guest");
  bool arrived = false;
  // The last argument is a speed, not a duration.
  rt.tweens().Path(guest, {Vec3{2, 0, 0}, Vec3{2, 2, 0}}, 2.0)->OnComplete([&] { arrived = true; });
  rt.RunFor(1.0);
  EXPECT_FALSE(arrived);  // at least 4 units of path at 2 units a second
  rt.RunFor(2.0);
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(guest->position.x, 2.0f, 1e-4);
  EXPECT_NEAR(guest->position.y, 2.0f, 1e-4);
}
