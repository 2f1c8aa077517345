#include <gtest/gtest.h>

#include <type_traits>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "guests/Guest_Special_Giraffe.h"
#include "guests/Guest_Special_Hotdog.h"
#include "guests/Guest_Special_HumanBird.h"
#include "guests/Guest_Special_Polibear.h"
#include "guests/Pooling_Guest.h"
#include "guests/SpecialGuestFixture.h"
#include "guests/SpecialGuestManager.h"
#include "guests/UI_SpecialGuest_Humanbird_Partner.h"
#include "platform/popup.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_Special_Story.h"
#include "playerdata/Json_Tutorial.h"
#include "shop/Data_MassageTable.h"
#include "shop/MassageManager.h"

namespace {

constexpr const char* kBirdPopup = Guest_Special_HumanBird::kPopup;
constexpr const char* kBearPopup = Guest_Special_Polibear::kPopup;
constexpr int kBlow = 4;  // hits a blow of the bear counts

// Points a guest's table field at massage table n, whether it keeps the table or its object.
template <typename T>
void Aim(T*& field, int n) {
  plat::GameObject* spot = n < 0 ? nullptr : MassageManager::instance->List_Massage[size_t(n)];
  if constexpr (std::is_same_v<T, Data_MassageTable>)
    field = spot ? spot->GetComponent<Data_MassageTable>() : nullptr;
  else
    field = spot;
}

class BirdBearTest : public SpecialGuestFixture {
 protected:
  void BeforeBoot() override { InstallAds(); }

  static SpecialGuestManager& Manager() { return *SpecialGuestManager::instance; }
  static GameManager& Game() { return *GameManager::instance; }
  static bool StoryShown() { return Manager().SpecialStory_Canvas->activeSelf(); }

  Guest_Special_HumanBird* InviteBird() {
    auto* bird = Invite<Guest_Special_HumanBird>(Pooling_Guest::instance->Get_Special_HumanBird(), 5);
    RunFor(8);  // the walk in
    return bird;
  }
  Guest_Special_Polibear* InviteBear() {
    auto* bear = Invite<Guest_Special_Polibear>(Pooling_Guest::instance->Get_Special_Polibear(), 12);
    RunFor(8);  // the walk in
    return bear;
  }

  // Tap the guest and page through whatever it tells, up to its offer.
  bool TapThroughStories(const std::string& guest) {
    if (!player.Tap(guest)) return false;
    for (int story = 0; story < 3 && StoryShown(); ++story) {
      RunFor(0.2);
      if (!player.Tap("Btn_Story_Skip")) return false;
    }
    return !StoryShown();
  }
  void WatchVideo(const char* popup) {
    ASSERT_TRUE(player.Tap(std::string(popup) + "/Btn_ViewAd"));
    RunFor(4);  // the stand-in's video and its answer
  }
  plat::GameObject* Partner() { return Manager().Humanbird_Partner; }
  static Data_MassageTable* Table(int n) {
    return MassageManager::instance->List_Massage[size_t(n)]->GetComponent<Data_MassageTable>();
  }
};

TEST_F(BirdBearTest, AWatchedVideoPromotesForSixtySecondsWithAnInvitationEveryTwo) {
  Row(5)->Guest_Open = 1;
  Row(6)->Guest_Open = 1;
  Json_Special_Story::instance->Complete_Story_Humanbird();
  auto* bird = InviteBird();
  ASSERT_NE(bird, nullptr);
  ASSERT_TRUE(TapThroughStories("Special_Guest_HumanBird"));
  ASSERT_TRUE(rt.popups().IsVisible(kBirdPopup));
  const int ad51 = CountLogged("Get_Report 51");

  ASSERT_TRUE(player.Tap(std::string(kBirdPopup) + "/Btn_ViewAd"));
  ASSERT_TRUE(RunUntil([] { return SpecialGuestManager::instance->isSpecial_Promote; }, 5));
  const int arrived = CountLogged("Guest arrived");
  EXPECT_FALSE(rt.popups().IsVisible(kBirdPopup));
  EXPECT_EQ(CountLogged("Get_Report 51"), ad51 + 1);
  EXPECT_EQ(SoundManager::instance->current_BGM->id, int(SoundManager::Ad));
  EXPECT_FALSE(bird->point->activeSelf());
  EXPECT_TRUE(bird->body->animBools["Active"]);
  ASSERT_TRUE(Partner()->activeSelf());
  EXPECT_FLOAT_EQ(Partner()->position.x, UI_SpecialGuest_Humanbird_Partner::kBesideBird.x);
  EXPECT_FLOAT_EQ(Partner()->position.y, UI_SpecialGuest_Humanbird_Partner::kBesideBird.y);

  RunFor(1.9);
  EXPECT_EQ(CountLogged("Guest arrived"), arrived);
  RunFor(0.2);
  EXPECT_EQ(CountLogged("Guest arrived"), arrived + 1);

  // The bird is busy promoting: no tap reaches it.
  EXPECT_FALSE(bool(bird->gameObject()->onRelease));
  player.Tap("Special_Guest_HumanBird");
  EXPECT_FALSE(StoryShown());

  RunFor(57.3);  // 59.4 s into the promotion
  EXPECT_TRUE(Manager().isSpecial_Promote);
  EXPECT_TRUE(bird->gameObject()->activeSelf());
  RunFor(0.8);
  EXPECT_FALSE(Manager().isSpecial_Promote);
  // Thirty extra invitations; the game's own minute may add one.
  const int invited = CountLogged("Guest arrived") - arrived;
  EXPECT_GE(invited, 29);
  EXPECT_LE(invited, 31);
  EXPECT_EQ(SoundManager::instance->current_BGM->id, int(SoundManager::Main));
  EXPECT_EQ(int(Row(5)->Guest_Get), 1);
  EXPECT_EQ(int(Row(6)->Guest_Get), 1);
  EXPECT_NEAR(Game().HumanbirdCoolTime, Guest_Special_HumanBird::kCoolSeconds, 0.5);
  RunFor(20);
  EXPECT_FALSE(bird->gameObject()->activeSelf());
  EXPECT_FALSE(Partner()->activeSelf());

  // Over: the game's own invitations go on at their own pace only.
  const int after = CountLogged("Guest arrived");
  RunFor(10);
  EXPECT_LE(CountLogged("Guest arrived") - after, 1);
}

TEST_F(BirdBearTest, APromotionEndingAtNightBringsTheNightMusicBack) {
  Game().isNight = true;
  Manager().Special_Promote();
  RunFor(60.5);
  EXPECT_FALSE(Manager().isSpecial_Promote);
  EXPECT_EQ(SoundManager::instance->current_BGM->id, int(SoundManager::Night));
}

// Without its offer popup a guest would wait for good with its tap area off,
// holding a special guest's place: it leaves as on a decline.
TEST_F(BirdBearTest, AMissingOfferPopupSendsTheGuestAwayAsOnDecline) {
  Json_Special_Story::instance->Complete_Story_Humanbird();
  Json_Special_Story::instance->Complete_Story_Polibear();
  const int counted = Game().SpecialGuest_Count;
  auto* bird = InviteBird();
  auto* bear = InviteBear();
  ASSERT_NE(bird, nullptr);
  ASSERT_NE(bear, nullptr);
  ASSERT_EQ(Game().SpecialGuest_Count, counted + 2);
  rt.popups().ClearScene();

  ASSERT_TRUE(TapThroughStories("Special_Guest_HumanBird"));
  RunFor(1.5);
  ASSERT_TRUE(TapThroughStories("Special_Guest_Polibear"));
  EXPECT_EQ(Game().SpecialGuest_Count, counted);
  EXPECT_GT(Game().HumanbirdCoolTime, Guest_Special_HumanBird::kCoolSeconds - 2);
  RunFor(25);
  EXPECT_FALSE(bird->gameObject()->activeSelf());
  EXPECT_FALSE(bear->gameObject()->activeSelf());
}

struct ChanceCase {
  const char* name;
  int gate;          // the report whose state decides
  bool counterAt99;  // the gate's counter at 99 (bird) or the gate got (bear)
  bool guard;        // the bear's guard, else the bird's promotion
  int report;
  bool granted;
};

class ReportChanceTest : public BirdBearTest, public ::testing::WithParamInterface<ChanceCase> {};

// Two hundred starts: a one-in-twenty report comes up unless its gate forbids it.
TEST_P(ReportChanceTest, AStartRollsItsReportOnlyPastItsGate) {
  const ChanceCase& c = GetParam();
  auto& gate = *Json_Report::instance->List_Report[size_t(c.gate)];
  if (c.guard)
    gate.Report_Get = c.counterAt99 ? 1 : 0;
  else {
    gate.Report_Max_Num = 1000;
    gate.Report_Check_num = c.counterAt99 ? 99 : 0;
  }
  const std::string line = "Get_Report " + std::to_string(c.report);
  const int before = CountLogged(line);
  for (int start = 0; start < 200; ++start) {
    if (c.guard)
      Manager().Special_Polibear();
    else
      Manager().Special_Promote();
    HideAll();
  }
  EXPECT_EQ(CountLogged(line) > before, c.granted);
}

INSTANTIATE_TEST_SUITE_P(Gates, ReportChanceTest,
                         ::testing::Values(ChanceCase{"PromotionRollsReport52", 51, false, false, 52, true},
                                           ChanceCase{"Report51At99StopsReport52", 51, true, false, 52, false},
                                           ChanceCase{"GuardWithReport7RollsReport56", 7, true, true, 56, true},
                                           ChanceCase{"GuardBeforeReport7NeverRolls56", 7, false, true, 56, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OfferCase {
  const char* name;
  int figure;
  const char* object;
  const char* popup;
  bool coolsDown;  // the bird stays away a while after every visit
};

class OfferTest : public BirdBearTest, public ::testing::WithParamInterface<OfferCase> {};

// First story, its loop on the same canvas, then the offer; a decline sends the
// guest away at once, not entered in the dictionary.
TEST_P(OfferTest, BothStoriesThenTheOfferAndADeclineSendsItAwayUnrecorded) {
  const OfferCase& c = GetParam();
  Row(c.figure)->Guest_Open = 1;
  const int counted = Game().SpecialGuest_Count;
  plat::GameObject* obj = c.figure == 5 ? Pooling_Guest::instance->Get_Special_HumanBird()
                                        : Pooling_Guest::instance->Get_Special_Polibear();
  SpecialGuest* guest = c.figure == 5 ? static_cast<SpecialGuest*>(InviteBird()) : InviteBear();
  ASSERT_NE(guest, nullptr);
  EXPECT_EQ(Game().SpecialGuest_Count, counted + 1);
  EXPECT_TRUE(guest->point->activeSelf());

  ASSERT_TRUE(player.Tap(c.object));
  ASSERT_TRUE(StoryShown());
  RunFor(0.2);
  ASSERT_TRUE(player.Tap("Btn_Story_Skip"));
  EXPECT_TRUE(StoryShown());
  EXPECT_FALSE(rt.popups().IsVisible(c.popup));
  ASSERT_TRUE(player.Tap("Btn_Story_Skip"));
  EXPECT_FALSE(StoryShown());
  ASSERT_TRUE(rt.popups().IsVisible(c.popup));
  EXPECT_FALSE(bool(obj->onRelease));

  ASSERT_TRUE(player.Tap(std::string(c.popup) + "/Btn_Cancle"));
  EXPECT_FALSE(rt.popups().IsVisible(c.popup));
  EXPECT_EQ(Game().SpecialGuest_Count, counted);
  EXPECT_FALSE(Manager().isSpecial_Promote || Manager().isSpecial_Polibear);
  if (c.coolsDown)
    EXPECT_GT(Game().HumanbirdCoolTime, Guest_Special_HumanBird::kCoolSeconds - 1);
  else
    EXPECT_LE(Game().HumanbirdCoolTime, 0);
  RunFor(25);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_EQ(int(Row(c.figure)->Guest_Get), 0);
  EXPECT_FALSE(rt.popups().IsVisible(SpecialGuestManager::kDictionaryPopup));
}

INSTANTIATE_TEST_SUITE_P(Guests, OfferTest,
                         ::testing::Values(OfferCase{"HumanBird", 5, "Special_Guest_HumanBird", kBirdPopup, true},
                                           OfferCase{"Polibear", 12, "Special_Guest_Polibear", kBearPopup, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BirdBearTest, AWatchedVideoBuysAGuardOfThreeHundredSecondsThenTheBearLeavesMet) {
  Row(12)->Guest_Open = 1;
  Json_Special_Story::instance->Complete_Story_Polibear();
  const int counted = Game().SpecialGuest_Count;
  auto* bear = InviteBear();
  ASSERT_NE(bear, nullptr);
  ASSERT_TRUE(TapThroughStories("Special_Guest_Polibear"));
  ASSERT_TRUE(rt.popups().IsVisible(kBearPopup));
  WatchVideo(kBearPopup);
  EXPECT_FALSE(rt.popups().IsVisible(kBearPopup));
  ASSERT_TRUE(Manager().isSpecial_Polibear);
  EXPECT_TRUE(bear->isActive);
  EXPECT_TRUE(bear->body->animBools["Attack"]);
  EXPECT_FALSE(bear->point->activeSelf());

  EXPECT_GT(Manager().polibearTime, SpecialGuestManager::kGuardSeconds - 2);
  RunFor(Manager().polibearTime - 0.5);
  EXPECT_TRUE(Manager().isSpecial_Polibear);
  EXPECT_TRUE(bear->isActive);
  EXPECT_EQ(int(Row(12)->Guest_Get), 0);
  RunFor(1);
  EXPECT_FALSE(Manager().isSpecial_Polibear);
  EXPECT_FALSE(bear->isActive);
  EXPECT_EQ(Game().SpecialGuest_Count, counted);
  EXPECT_EQ(int(Row(12)->Guest_Get), 1);
  RunFor(25);
  EXPECT_FALSE(bear->gameObject()->activeSelf());
}

class GuardTest : public BirdBearTest {
 protected:
  void SetUp() override {
    BirdBearTest::SetUp();
    Json_Special_Story::instance->Complete_Story_Polibear();
    bear = InviteBear();
    ASSERT_NE(bear, nullptr);
    Manager().Special_Polibear();
    HideAll();
  }
  Guest_Special_Hotdog* HotdogIn(int table) {
    plat::GameObject* obj = Pooling_Guest::instance->Special_Guest_Hotdog;
    obj->position = {-1.7f, 3.5f, 0};
    obj->SetActive(true);
    auto* hotdog = obj->GetComponent<Guest_Special_Hotdog>();
    hotdog->isActive = true;
    Aim(hotdog->target_table, table);
    return hotdog;
  }
  Guest_Special_Giraffe* GiraffeOn(int table) {
    plat::GameObject* obj = Pooling_Guest::instance->Special_Guest_Giraffe;
    obj->position = Table(table)->Polibear_Postion[1]->WorldPosition();
    obj->SetActive(true);
    auto* giraffe = obj->GetComponent<Guest_Special_Giraffe>();
    giraffe->isAction = true;
    Aim(giraffe->Target_Table, table);
    return giraffe;
  }
  Guest_Special_Polibear* bear = nullptr;
};

// A hot dog still walking in has no table yet: the bear patrols instead of
// heading for a table that is not there, and goes after it once it has one.
TEST_F(GuardTest, AHotdogWithoutATableIsLeftAloneUntilItChoosesOne) {
  auto* hotdog = HotdogIn(-1);
  RunFor(8);  // several patrol moves, and short of a hot dog's first table search
  EXPECT_EQ(bear->target_table, nullptr);
  EXPECT_EQ(int(hotdog->tap.Tap_Count), 0);

  Aim(hotdog->target_table, 2);
  ASSERT_TRUE(RunUntil([&] { return int(hotdog->tap.Tap_Count) > 0; }, 20));
  // The hot dog may have moved on by its own search since; the bear follows it.
  EXPECT_EQ(bear->target_table, hotdog->target_table);
  EXPECT_EQ(int(hotdog->tap.Tap_Count), kBlow);
  EXPECT_TRUE(RunUntil([&] { return int(hotdog->tap.Tap_Count) >= 2 * kBlow; }, 10));
}

TEST_F(GuardTest, TheHotdogGoesBeforeTheGiraffeAndABlowOnAnyoneGoneDoesNothing) {
  auto* giraffe = GiraffeOn(4);
  auto* hotdog = HotdogIn(1);
  ASSERT_TRUE(RunUntil([&] { return int(hotdog->tap.Tap_Count) >= 2 * kBlow; }, 25));
  EXPECT_EQ(int(giraffe->tap.Tap_Count), 0);

  // Driven out by the player while a blow is on its way: that blow lands on nothing.
  ASSERT_TRUE(RunUntil([&] { return bear->Attack && bear->Attack->IsActive(); }, 3));
  hotdog->isActive = false;
  const int hits = int(hotdog->tap.Tap_Count);
  ASSERT_TRUE(RunUntil([&] { return int(giraffe->tap.Tap_Count) > 0; }, 25));
  EXPECT_EQ(int(hotdog->tap.Tap_Count), hits);
  EXPECT_EQ(bear->target_table, Table(4));

  // Woken at twenty hits, the giraffe is struck no more.
  ASSERT_TRUE(RunUntil([&] { return int(giraffe->tap.Tap_Count) >= Guest_Special_Polibear::kWakeHits; }, 30));
  RunFor(10);
  EXPECT_EQ(int(giraffe->tap.Tap_Count), Guest_Special_Polibear::kWakeHits);
}

TEST_F(GuardTest, TheGuardsEndStopsABlowHalfWayAndTheBearWalksOut) {
  auto* hotdog = HotdogIn(0);
  ASSERT_TRUE(RunUntil([&] { return bear->Attack && bear->Attack->IsActive(); }, 20));
  const int hits = int(hotdog->tap.Tap_Count);
  Manager().polibearTime = 0.01f;
  RunFor(1.5);
  EXPECT_FALSE(Manager().isSpecial_Polibear);
  EXPECT_EQ(int(hotdog->tap.Tap_Count), hits);
  EXPECT_EQ(bear->target_table, nullptr);
  RunFor(25);
  EXPECT_FALSE(bear->gameObject()->activeSelf());
  EXPECT_EQ(int(hotdog->tap.Tap_Count), hits);
}

}  // namespace
