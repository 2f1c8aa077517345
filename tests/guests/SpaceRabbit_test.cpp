/*
 * Boots the game and plays visits of the space rabbit: the ship lowers it, a tap tells its
 * stories, an offer leads to the quiz, and in the end the ship fetches it again. The fixture's
 * helpers are steps along that path and have to run in its order, CallRabbit, ToTheOffer,
 * ToTheAnswers, Answer, because each one works on the screen the step before it left. The tests
 * branch off at a decline, a closed quiz, a right, wrong or late answer or a missing popup, then
 * compare apples, dictionary row and guest count. The last test checks the quiz data alone,
 * without a boot.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "guests/Data_Minigame_Quiz.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "guests/Guest_Special_Spaceship.h"
#include "guests/Pooling_Guest.h"
#include "guests/SpecialGuestManager.h"
#include "guests/UI_Minigame_SpaceRabbit.h"
#include "guests/UI_SpecialGuest_SpaceRabbit.h"
#include "guests/UI_Special_Story.h"
#include "platform/popup.h"
#include "platform/resources.h"
#include "playerdata/Json_Special_Story.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "services/ADManager.h"
#include "support/GameFixture.h"

namespace {

constexpr const char* kQuiz = UI_Minigame_SpaceRabbit::kPopup;
constexpr const char* kOffer = Guest_Special_Spacerabbit::kOfferPopup;
constexpr const char* kReplay = Guest_Special_Spacerabbit::kReplayPopup;
// The ship's flight in and the rabbit's descent take about 5.5 s; its flight away 4.2 s.
constexpr double kArrival = 7;
// Has to outlast the slowest way out, in which a ship flies in anew, takes the rabbit up and
// leaves, because ExpectFetched looks just once, after this wait, and wants both objects inactive
// by then.
constexpr double kFetched = 12;

class SpaceRabbitTest : public GameFixture {
 protected:
  // The boot comes first because the singletons used below are read straight after it. The two
  // lessons are completed so that a tap on a guest acts, and popups left from start-up are hidden
  // so that they neither take the taps nor upset the checks that nothing is visible.
  void SetUp() override {
    ASSERT_TRUE(BootToMain());
    Json_Tutorial::instance->Complete_Tutorial_LearnSkill();
    Json_Tutorial::instance->Complete_Tutorial_Complete();
    for (const auto& name : rt.popups().VisibleNames()) rt.popups().Hide(name);
    RunFor(0.1);
    Row()->Guest_Open = 1;
    // The half is there to show the rounding: only whole honor pays, so 37 * 20 = 740 apples,
    // where 37.5 * 20 would give 750.
    Json_UserData::instance->UserData->UserData_Honor = 37.5;
    counted_ = GameManager::instance->SpecialGuest_Count;
  }

  // Hands out the game's own row, not a copy, so setting Guest_Open through it changes what the
  // game sees, and Guest_Get read through it is current. It is null when no special row carries
  // the number, and the callers use it unchecked.
  static std::shared_ptr<Data_Guest> Row() {
    for (const auto& row : Json_Guest::instance->List_Guest_Normal)
      if (row->Guest_Type == 1 && row->Guest_Sprite_Num == Guest_Special_Spacerabbit::kDictionaryNumber) return row;
    return nullptr;
  }
  static plat::GameObject* Canvas() { return SpecialGuestManager::instance->SpecialStory_Canvas; }
  // Gives the index of the first line of the story on screen, which tells the endings apart, or 0
  // when the canvas is hidden or holds no lines. The canvas has to be checked as well, since a
  // list of lines alone does not prove that a story is showing.
  static int StoryShown() {
    auto* story = Canvas()->GetComponent<UI_Special_Story>();
    return Canvas()->activeSelf() && !story->Cur_SpecialStory.empty() ? int(story->Cur_SpecialStory.front()->index) : 0;
  }
  // Null unless the quiz popup is visible right now, so the pointer should be fetched anew after
  // each step that may close the popup.
  UI_Minigame_SpaceRabbit* Quiz() {
    plat::GameObject* popup = rt.popups().Visible(kQuiz);
    return popup ? popup->GetComponent<UI_Minigame_SpaceRabbit>() : nullptr;
  }
  static int Apples() { return int(ResourcesManager::instance->Value_Apple); }
  static plat::GameObject* RabbitObject() { return Pooling_Guest::instance->Special_Guest_SpaceRabbit; }
  static plat::GameObject* ShipObject() { return Pooling_Guest::instance->Special_Guest_SpaceShip; }

  // The ship brings the rabbit as the special invitation does.
  Guest_Special_Spacerabbit* CallRabbit() {
    // Both pooled guests must be available before anything is set up. The ship is then placed and
    // activated, and gets its row before Invite_Special_Guest starts the visit. The rabbit is
    // returned only after kArrival, when it has landed and can be tapped.
    plat::GameObject* ship = Pooling_Guest::instance->Get_Special_SpaceShip();
    if (!ship || !Pooling_Guest::instance->Get_Special_SpaceRabbit()) return nullptr;
    ship->position = Guest_Special_Spaceship::kSpawnAt;
    ship->SetActive(true);
    ship->GetComponent<Guest_Special_Spaceship>()->data_special = Row();
    ship->GetComponent<Guest_Special_Spaceship>()->Invite_Special_Guest();
    RunFor(kArrival);
    return RabbitObject()->GetComponent<Guest_Special_Spacerabbit>();
  }

  // Taps the rabbit and skips its story (and the first story's sequel) up to the quiz offer.
  bool ToTheOffer() {
    if (!player.Tap("Special_Guest_SpaceRabbit")) return false;
    // Two rounds cover a first visit, where the story is followed by its sequel; the loop ends
    // sooner if the canvas closes. The result depends on the offer being visible, so a visit that
    // skips the offer returns false even though every tap worked.
    for (int story = 0; story < 2 && Canvas()->activeSelf(); ++story) {
      RunFor(0.2);
      if (!player.Tap("Btn_Story_Skip")) return false;
    }
    return rt.popups().IsVisible(kOffer);
  }
  // The quiz's answers are on screen.
  bool ToTheAnswers() {
    // The extra 0.6 s lets the answers appear once the countdown is over. Checking isGame and the
    // first button as well keeps Answer from tapping while no turn is running.
    RunFor(UI_Minigame_SpaceRabbit::kCountdownSeconds + 0.6);
    return Quiz() && Quiz()->isGame && Quiz()->Answer_Btn.front()->activeSelf();
  }
  // Needs the quiz on screen, as Quiz() is used unchecked; ToTheAnswers establishes that. A wrong
  // pick is the button after the right one, wrapping round: if the right one is the last, kAnswers
  // - 1, the pick is 0, so it is always a valid button and never the right one.
  bool Answer(bool right) {
    const int shown = Quiz()->Quiz_Answer;
    const int pick = right ? shown : (shown + 1) % UI_Minigame_SpaceRabbit::kAnswers;
    return player.Tap(std::string(kQuiz) + "/Answer_" + std::to_string(pick));
  }
  // A failed ASSERT in a void helper returns from the helper alone and the calling test runs on,
  // so callers check the screen themselves afterwards.
  void SkipStory() {
    RunFor(0.2);
    ASSERT_TRUE(player.Tap("Btn_Story_Skip"));
  }
  // The replay offer's video, watched to the end.
  void WatchReplay() {
    ASSERT_TRUE(player.Tap(std::string(kReplay) + "/Btn_ViewAd"));
    RunFor(0.2);
    // No video is played here: the test reports the finished one to ADManager itself, after a
    // short wait that lets the tap on the button take effect.
    ADManager::instance->Paid(PlacementReward{}, true);
  }
  void ExpectFetched() {
    RunFor(kFetched);
    EXPECT_FALSE(RabbitObject()->activeSelf());
    EXPECT_FALSE(ShipObject()->activeSelf());
    EXPECT_EQ(GameManager::instance->SpecialGuest_Count, counted_);
  }

  // The guest count as SetUp found it. A visit adds one and its end takes it off again, so tests
  // compare with this value rather than with zero.
  int counted_ = 0;
};

TEST_F(SpaceRabbitTest, TheShipLowersTheRabbitFliesOffAndTheRabbitWaitsForATap) {
  auto* rabbit = CallRabbit();
  ASSERT_NE(rabbit, nullptr);
  EXPECT_EQ(GameManager::instance->SpecialGuest_Count, counted_ + 1);
  EXPECT_NEAR(RabbitObject()->WorldPosition().x, Guest_Special_Spaceship::kRabbitAt.x, 1e-3);
  // The ship lets the rabbit go at kRabbitAt and it sinks by kLowering, so only y differs from the
  // drop point.
  const float landed = Guest_Special_Spaceship::kRabbitAt.y - Guest_Special_Spacerabbit::kLowering;
  EXPECT_NEAR(RabbitObject()->WorldPosition().y, landed, 1e-3);
  EXPECT_TRUE(rabbit->point->activeSelf());
  EXPECT_TRUE(static_cast<bool>(RabbitObject()->onRelease));
  RunFor(5);
  EXPECT_FALSE(ShipObject()->activeSelf());
  EXPECT_TRUE(RabbitObject()->activeSelf());
}

// One landing in twenty asks for report 22: over 400 landings about twenty asks, never all or none.
TEST_F(SpaceRabbitTest, ALandingAsksForTheLandingReportOneTimeInTwenty) {
  auto* rabbit = RabbitObject()->GetComponent<Guest_Special_Spacerabbit>();
  const int before = CountLogged("Get_Report 22");
  // Calls the roll directly instead of flying 400 visits. The spread around the mean of 20 is
  // about 4.4, so the limits lie more than three spreads away on either side and chance alone
  // hardly ever fails the test.
  for (int landing = 0; landing < 400; ++landing) rabbit->GetRand_Report_SpaceRabbit();
  const int asked = CountLogged("Get_Report 22") - before;
  EXPECT_GT(asked, 5);
  EXPECT_LT(asked, 45);
}

// Declined at once the ship is still flying off and turns back; later the pool's ship comes.
class DeclineTest : public SpaceRabbitTest, public ::testing::WithParamInterface<double> {};

TEST_P(DeclineTest, DecliningTheOfferFetchesTheRabbitUnrecorded) {
  ASSERT_NE(CallRabbit(), nullptr);
  RunFor(GetParam());
  ASSERT_TRUE(ToTheOffer());
  ASSERT_TRUE(player.Tap(std::string(kOffer) + "/Btn_Cancle"));
  EXPECT_FALSE(rt.popups().IsAnyVisible());
  // The place is given back at the moment of the decline, before the ship has come; ExpectFetched
  // checks the count once more, so a second decrease on the way out would show.
  EXPECT_EQ(GameManager::instance->SpecialGuest_Count, counted_);
  ExpectFetched();
  EXPECT_EQ(int(Row()->Guest_Get), 0);
}

// These seconds come on top of the 7 that CallRabbit spends. At 0 the ship is roughly 1.5 s into
// its 4.2 s flight away; at 6 it has been gone for some time.
INSTANTIATE_TEST_SUITE_P(ShipTiming, DeclineTest, ::testing::Values(0.0, 6.0));

TEST_F(SpaceRabbitTest, ClosingTheQuizFetchesTheRabbitUnrecorded) {
  ASSERT_NE(CallRabbit(), nullptr);
  ASSERT_TRUE(ToTheOffer());
  ASSERT_TRUE(player.Tap(std::string(kOffer) + "/Btn_Minigame"));
  RunFor(1);
  ASSERT_TRUE(player.Tap(std::string(kQuiz) + "/Button_Close"));
  EXPECT_FALSE(rt.popups().IsVisible(kQuiz));
  // Closing is not a wrong answer: no ending story may start and no replay may be offered.
  EXPECT_FALSE(Canvas()->activeSelf());
  ExpectFetched();
  EXPECT_EQ(int(Row()->Guest_Get), 0);
}

TEST_F(SpaceRabbitTest, ARightAnswerPaysTwentyApplesAWholeHonorOnceAndTheRabbitLeavesMet) {
  ASSERT_NE(CallRabbit(), nullptr);
  // The achievement counts games started, so it rises on the offer's button, before any answer is
  // given.
  const int played = AchievementCount(UI_SpecialGuest_SpaceRabbit::kAchievementMinigame);
  ASSERT_TRUE(ToTheOffer());
  ASSERT_TRUE(player.Tap(std::string(kOffer) + "/Btn_Minigame"));
  EXPECT_EQ(AchievementCount(UI_SpecialGuest_SpaceRabbit::kAchievementMinigame), played + 1);
  ASSERT_TRUE(ToTheAnswers());
  const int before = Apples();
  ASSERT_TRUE(Answer(true));
  EXPECT_FALSE(rt.popups().IsVisible(kQuiz));
  EXPECT_EQ(StoryShown(), 5300);
  SkipStory();
  rt.popups().Hide(SpecialGuestManager::kDictionaryPopup);
  RunFor(3);
  EXPECT_EQ(Apples(), before + 740);
  EXPECT_EQ(int(Row()->Guest_Get), 1);
  // The apples are compared again after the departure, which shows that leaving does not pay a
  // second time.
  ExpectFetched();
  EXPECT_EQ(Apples(), before + 740);
}

// One row per outcome of the second turn: story 5300 with 37 * 20 = 740 apples for a right answer,
// story 5400 with nothing for a wrong one.
struct TurnCase {
  const char* name;
  bool secondRight;
  int endingStory;
  int paid;
};

class ReplayTest : public SpaceRabbitTest, public ::testing::WithParamInterface<TurnCase> {};

// The first wrong answer of a visit offers one more turn for a video; the second turn decides.
TEST_P(ReplayTest, AWrongAnswerThenAWatchedReplay) {
  const TurnCase& c = GetParam();
  ASSERT_NE(CallRabbit(), nullptr);
  ASSERT_TRUE(ToTheOffer());
  ASSERT_TRUE(player.Tap(std::string(kOffer) + "/Btn_Minigame"));
  ASSERT_TRUE(ToTheAnswers());
  const int before = Apples();
  ASSERT_TRUE(Answer(false));
  EXPECT_EQ(StoryShown(), 5200);
  SkipStory();
  ASSERT_TRUE(rt.popups().IsVisible(kReplay));
  WatchReplay();
  EXPECT_FALSE(rt.popups().IsVisible(kReplay));
  ASSERT_TRUE(ToTheAnswers());
  ASSERT_TRUE(Answer(c.secondRight));
  EXPECT_EQ(StoryShown(), c.endingStory);
  SkipStory();
  rt.popups().Hide(SpecialGuestManager::kDictionaryPopup);
  ExpectFetched();
  EXPECT_EQ(Apples(), before + c.paid);
  // The row is entered in both cases: losing the quiz still counts as having met the rabbit,
  // unlike declining it.
  EXPECT_EQ(int(Row()->Guest_Get), 1);
}

INSTANTIATE_TEST_SUITE_P(Turns, ReplayTest,
                         ::testing::Values(TurnCase{"RightPays", true, 5300, 740},
                                           TurnCase{"WrongAgainTheRabbitWins", false, 5400, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpaceRabbitTest, LettingTheAnswerTimeRunOutIsAWrongAnswer) {
  ASSERT_NE(CallRabbit(), nullptr);
  ASSERT_TRUE(ToTheOffer());
  ASSERT_TRUE(player.Tap(std::string(kOffer) + "/Btn_Minigame"));
  ASSERT_TRUE(ToTheAnswers());
  // The two waits add up to kAnswerSeconds + 0.2, so the quiz must still be open half a second
  // before the limit and closed shortly after it.
  RunFor(UI_Minigame_SpaceRabbit::kAnswerSeconds - 0.5);
  EXPECT_TRUE(rt.popups().IsVisible(kQuiz));
  RunFor(0.7);
  EXPECT_FALSE(rt.popups().IsVisible(kQuiz));
  EXPECT_EQ(StoryShown(), 5200);
  EXPECT_EQ(Guest_Special_Spacerabbit::instance->replay_game, 1);
}

// A popup the rabbit needs cannot be had: it leaves as if that popup's cancel were pressed,
// rather than waiting in the shop for good with its tap area off.
struct MissingCase {
  const char* name;
  const char* popup;
  bool wrongFirst;  // the popup is the replay offer, reached by a wrong answer
  int metAfter;
};

class MissingPopupTest : public SpaceRabbitTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPopupTest, TheRabbitLeavesAsOnCancel) {
  const MissingCase& c = GetParam();
  // Taken away before the visit starts, so the rabbit meets the gap only when it asks for that
  // popup.
  rt.popups().Unregister(c.popup);
  ASSERT_NE(CallRabbit(), nullptr);
  ASSERT_TRUE(player.Tap("Special_Guest_SpaceRabbit"));
  // ToTheOffer cannot be used here, as it reports failure when the offer is the missing popup. The
  // steps below run only as far as the case allows.
  for (int story = 0; story < 2 && Canvas()->activeSelf(); ++story) SkipStory();
  if (rt.popups().IsVisible(kOffer)) {
    ASSERT_TRUE(player.Tap(std::string(kOffer) + "/Btn_Minigame"));
  }
  if (c.wrongFirst) {
    ASSERT_TRUE(ToTheAnswers());
    ASSERT_TRUE(Answer(false));
    SkipStory();
  }
  for (const char* popup : {kOffer, kQuiz, kReplay}) EXPECT_FALSE(rt.popups().IsVisible(popup)) << popup;
  EXPECT_FALSE(Canvas()->activeSelf());
  EXPECT_TRUE(Guest_Special_Spacerabbit::instance->leaving());
  ExpectFetched();
  EXPECT_EQ(int(Row()->Guest_Get), c.metAfter);
}

INSTANTIATE_TEST_SUITE_P(Popups, MissingPopupTest,
                         ::testing::Values(MissingCase{"QuizOffer", kOffer, false, 0},
                                           MissingCase{"Quiz", kQuiz, false, 0},
                                           MissingCase{"ReplayOffer", kReplay, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpaceRabbitQuiz, TheShippedQuestionsAreWholeAndABrokenFileYieldsNone) {
  const auto& all = Data_Minigame_Quiz::All();
  EXPECT_GE(all.size(), 12u);
  for (const auto& quiz : all) {
    EXPECT_TRUE(std::filesystem::exists(plat::Resources::Root() / "art" / (quiz.picture + ".svg"))) << quiz.picture;
    EXPECT_NE(quiz.answer.en, quiz.wrong[0].en) << quiz.picture;
    EXPECT_NE(quiz.answer.en, quiz.wrong[1].en) << quiz.picture;
    EXPECT_NE(quiz.answer.kr, quiz.wrong[0].kr) << quiz.picture;
  }
  EXPECT_TRUE(Data_Minigame_Quiz::Parse(std::nullopt).empty());
  EXPECT_TRUE(Data_Minigame_Quiz::Parse(std::string("{\"questions\": 3}")).empty());
  // The Moon question has a single wrong answer and is dropped, while the Sun question with two is
  // kept: one bad entry does not cost the whole file.
  const auto kept = Data_Minigame_Quiz::Parse(std::string(
      R"({"questions": [{"picture": "Quiz_Moon", "answer": {"kr": "달", "en": "Moon"}, "wrong": [{"kr": "해", "en": "Sun"}]},
                        {"picture": "Quiz_Sun", "answer": {"kr": "해", "en": "Sun"},
                         "wrong": [{"kr": "달", "en": "Moon"}, {"kr": "별", "en": "Star"}]}]})"));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.front().picture, "Quiz_Sun");
}

}  // namespace
