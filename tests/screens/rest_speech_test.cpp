// A resting member's bubble opens their speech; closing it drops honor.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/Pooling_Item.h"
#include "screens/RestScreensFixture.h"
#include "screens/UI_Popup_Rest_SpeechBox.h"
#include "shop/Data_Honor.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/RestManager.h"
#include "tables/Json_Rest_Cushion.h"

namespace {

using RestSpeechTest = RestScreensFixture;

// Follows a rest from the bubble over the cushion to the honor dropped when the speech closes. The
// tests seat a member, raise the bubble by hand, tap it and read the popup's name and line. This
// helper counts the pool's active honor items and can collect their values, so a drop shows as a
// difference between two calls. A member must be seated before the bubble is raised, because the
// speech takes its name and lines from whoever is resting.
int Active_Honor_Pickups(std::vector<double>* values = nullptr) {
  int n = 0;
  for (plat::GameObject* item : Pooling_Item::instance->List_Item_Honor) {
    if (!item->activeInHierarchy()) continue;
    ++n;
    if (values) values->push_back(item->GetComponent<Data_Honor>()->value);
  }
  return n;
}

TEST_F(RestSpeechTest, TheBubbleShowsOneOfTheMembersRestLinesCountsTheQuestsAndClosingDropsHonorOnce) {
  auto member = Staff_Of_Place<Massage_Staff_Kind>(0);
  ASSERT_TRUE(member);
  member->Staff_Massage_tired = 5;
  Data_Rest_Cushion* cushion = RestManager::instance->Cushion(0);
  cushion->Rest_Staff_Massage(Json_Staff_Massage_Inven::instance->List_Massage_Inven[0]->Staff_Massage_inven_index);
  RunFor(0.1);
  // Raises the bubble at once, so the test does not wait for the cushion to do it.
  cushion->OnSpeech();
  // Both counts are taken before the tap, since the checks look only at what is added.
  const int speeches = AchievementCount(UI_Popup_Rest_SpeechBox::kAchievementSpeech);
  const int before = Active_Honor_Pickups();

  ASSERT_TRUE(player.Tap("Spot_Cushion_0/Speech"));
  ASSERT_TRUE(rt.popups().IsVisible(UI_Popup_Rest_SpeechBox::kPopup));
  // The tap uses the bubble up, so it cannot be opened a second time.
  EXPECT_FALSE(cushion->Speech->activeSelf());
  const int look = member->Staff_Massage_type;
  EXPECT_EQ(Find("UI-Popup_Rest_SpeechBox/Name")->label->text, Text_Of(Massage_Staff_Kind::Name_Key(look)));
  std::set<std::string> lines;
  // Which line is shown is not fixed, so any of the lines for this member's look is accepted.
  for (int i = 0; i < UI_Popup_Rest_SpeechBox::kRestLines; ++i)
    lines.insert(Text_Of(Massage_Staff_Kind::Rest_Line_Key(look, i)));
  EXPECT_TRUE(lines.count(Find("UI-Popup_Rest_SpeechBox/Content")->label->text));
  EXPECT_EQ(AchievementCount(UI_Popup_Rest_SpeechBox::kAchievementSpeech), speeches + 1);

  // Fetched while the popup is still visible, since the lookup by name goes through visible popups
  // and the second close needs this same copy.
  auto* speech = rt.popups().Visible(UI_Popup_Rest_SpeechBox::kPopup)->GetComponent<UI_Popup_Rest_SpeechBox>();
  ASSERT_TRUE(player.Tap("UI-Popup_Rest_SpeechBox/Button_Close"));
  speech->Hide_Popup();  // a second close of the same copy, before it goes
  RunFor(0.1);
  EXPECT_FALSE(rt.popups().IsVisible(UI_Popup_Rest_SpeechBox::kPopup));
  std::vector<double> values;
  // Two closes, one pickup: the second call must add nothing.
  EXPECT_EQ(Active_Honor_Pickups(&values), before + 1);
  ASSERT_FALSE(values.empty());
  EXPECT_GE(values.back(), 1.0);
  EXPECT_LE(values.back(), 4.0);
}

// The bubble speaks for whoever rests on the cushion now, of either kind, not for one who rested there before.
TEST_F(RestSpeechTest, TheBubbleSpeaksForTheMemberRestingOnTheCushionNow) {
  auto massage = Staff_Of_Place<Massage_Staff_Kind>(0);
  auto hair = Hire<Hair_Staff_Kind>(0);
  ASSERT_TRUE(massage && hair);
  Data_Rest_Cushion* cushion = RestManager::instance->Cushion(0);
  // The argument serves only for its type. The returned action looks the member's slot up when it
  // runs, not when the table of cases is built.
  auto seat = [&](auto kind) {
    using Kind = decltype(kind);
    return [cushion] { Kind::Seat(*cushion, int(Kind::Staff_Slot(*Row_At(Kind::Places(), 0)))); };
  };
  struct Case {
    const char* kind;
    std::function<void()> seat;
    std::string name;
  };
  // The order matters: the other kind follows the first, and then the first returns, so a name
  // kept from the previous rest would show in the second or third case.
  const Case cases[] = {
      {"massage", seat(Massage_Staff_Kind{}), Text_Of(Massage_Staff_Kind::Name_Key(massage->Staff_Massage_type))},
      {"hair", seat(Hair_Staff_Kind{}), Text_Of(Hair_Staff_Kind::Name_Key(hair->Staff_Hair_type))},
      {"massage again", seat(Massage_Staff_Kind{}), Text_Of(Massage_Staff_Kind::Name_Key(massage->Staff_Massage_type))},
  };
  // With equal names, a bubble speaking for the previous member would pass unnoticed.
  ASSERT_NE(cases[0].name, cases[1].name);
  for (const Case& c : cases) {
    c.seat();
    RunFor(0.1);
    ASSERT_FALSE(cushion->isEmpty) << c.kind;
    cushion->OnSpeech();
    ASSERT_TRUE(player.Tap("Spot_Cushion_0/Speech")) << c.kind;
    ASSERT_TRUE(rt.popups().IsVisible(UI_Popup_Rest_SpeechBox::kPopup)) << c.kind;
    EXPECT_EQ(Find("UI-Popup_Rest_SpeechBox/Name")->label->text, c.name) << c.kind;
    ASSERT_TRUE(player.Tap("UI-Popup_Rest_SpeechBox/Button_Close")) << c.kind;
    // Cuts the remaining rest to 0.05 seconds, so the 0.2 seconds that follow end it and free the
    // cushion.
    Json_Rest_Cushion::instance->List_Cushions[0]->Cushion_time = 0.05;  // the rest ends for the next member
    RunFor(0.2);
    // The next case seats its member on this same cushion, so it must be empty before the loop
    // goes on.
    ASSERT_TRUE(cushion->isEmpty) << c.kind;
    Close_Popups();  // the first rests' reports
  }
}

}  // namespace
