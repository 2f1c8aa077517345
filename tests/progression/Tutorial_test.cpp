// A new player led through the first-run tutorial: dialogue lines, the
// spotlight on what to touch, and the resume rules of a tutorial left half-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/UI_Popup_Menu.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/AlphaModule.h"
#include "progression/TutorialManager.h"
#include "progression/UI_Tutorial.h"
#include "screens/Staff_Screen_Kinds.h"
#include "shop/Data_MassageTable.h"
#include "shop/EmployeeManager.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/RestManager.h"
#include "guests/Pooling_Guest.h"
#include "guests/UI_Special_Story.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Salestand_Item.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Massage.h"
#include "support/GameFixture.h"

namespace {

// Plays the tutorial as a person does. Read_Dialogue pages through the lines, Follow_While touches
// what the spotlight shows, and Follow and Follow_Until differ from it only in when they stop.
class TutorialTest : public GameFixture {
 protected:
  static TutorialManager* steps() { return TutorialManager::instance; }
  bool Dialogue_Shown() const { return GameManager::instance->Tutorial_Canvas->activeSelf(); }
  // Reads the dialogue to its end; false when none is shown.
  bool Read_Dialogue() {
    if (!Dialogue_Shown()) return false;
    // Twenty pages is a stop for a dialogue that never closes, about two seconds of game time. The
    // result stays true in that case, so the caller comes round again until its own time limit.
    for (int page = 0; page < 20 && Dialogue_Shown(); ++page) {
      EXPECT_TRUE(player.Tap("Tutorial_Dialogue/Btn_Next"));
      RunFor(0.1);
    }
    return true;
  }
  // Touches what the spotlight shows, as a person would, until the game runs;
  // the steps passed through, in order.
  std::vector<std::string> Follow(double maxSeconds) {
    return Follow_While([] { return !GameManager::instance->isGameInitialize; }, maxSeconds);
  }
  // The group is passed as a member pointer and asked about anew in each round, so progress made
  // during a round ends the loop.
  std::vector<std::string> Follow_Until(List<Data_Tutorial> Json_Tutorial::*group, double maxSeconds) {
    return Follow_While([group] { return TutorialManager::Undone(group); }, maxSeconds);
  }
  // One touch per round, tried in this order: the dialogue, a guest's dictionary card, the
  // spotlight's target, the hire card, and the sale stand when no popup is open. Running out of
  // time is no failure here; callers compare the steps or assert the state they wanted.
  std::vector<std::string> Follow_While(const std::function<bool()>& going, double maxSeconds) {
    std::vector<std::string> passed;
    const double end = rt.time() + maxSeconds;
    while (rt.time() < end && going()) {
      // A step is noted when it differs from the last one noted, so rounds spent on one step leave
      // a single entry, while a step the lesson returns to appears again, as Tutorial_Rest_Step2
      // does in the main chain. The empty test lets the first entry be the empty step name.
      if (passed.empty() || passed.back() != steps()->Current_Step()) passed.push_back(steps()->Current_Step());
      if (Read_Dialogue()) continue;
      // A guest's first visit shows its dictionary card over the room: read and closed.
      if (player.Tap("UI-Popup_Dictionary_Info_Guest/Button_Close")) continue;
      if (plat::GameObject* target = steps()->Spotlight_Target()) rt.Tap(target);
      // The hire card is read without a spotlight: the newcomer is kept.
      else if (!player.Tap("UI-Popup_Employee_Staff_Result/Btn_Pick") && !rt.popups().IsAnyVisible())
        player.Tap("Hair_SaleStand");  // a finished wig is placed from the stand
      // Lets popups and screen moves play out before the next look, and carries the clock towards
      // the limit when nothing could be touched.
      RunFor(0.5);
    }
    return passed;
  }
};

// Compared as a whole, so a step missing, added or out of order fails. Tutorial_Rest_Step2 stands
// on both sides of Tutorial_Rest_Step3 because the spotlight goes back to it.
const std::vector<std::string> kMainChain = {"",  // the first lines, before any step
                                             "Tutorial_Facility_Step1",
                                             "Tutorial_Facility_Step2",
                                             "Tutorial_Facility_Step3",
                                             "Tutorial_Promote_Step1",
                                             "Tutorial_Employee_Step1",
                                             "Tutorial_Employee_Step2",
                                             "Tutorial_Employee_Step3",
                                             "Tutorial_Employee_Step4",
                                             "Tutorial_Skill_Step1",
                                             "Tutorial_Skill_Step2",
                                             "Tutorial_Skill_Step3",
                                             "Tutorial_Skill_Step4",
                                             "Tutorial_Working_Step1",
                                             "Tutorial_Working_Step2",
                                             "Tutorial_Rest_Step1",
                                             "Tutorial_Rest_Step2",
                                             "Tutorial_Rest_Step3",
                                             "Tutorial_Rest_Step2",
                                             "Tutorial_Rest_Step4",
                                             "Tutorial_Rest_Instant_Step1",
                                             "Tutorial_Rest_Instant_Step2"};

const std::vector<std::string> kHairChain = {
    "Tutorial_Rest_Instant_Step2",  // where the first-run chain left the spotlight
    "Tutorial_Craft_Wig_Step1",    "Tutorial_Craft_Wig_Step2", "Tutorial_Craft_Wig_Step3", "Tutorial_Craft_Wig_Step4",
    "Tutorial_Craft_Wig_Step5",    "Tutorial_Sale_Wig_Step1",  "Tutorial_Sale_Wig_Step2"};

TEST_F(TutorialTest, ANewPlayerIsLedThroughEveryGroupToTheNormalGameAndLaterThroughTheWigLessons) {
  ASSERT_TRUE(BootIntoTutorial());
  auto* gm = GameManager::instance;
  ASSERT_TRUE(Dialogue_Shown());
  EXPECT_EQ(UI_Tutorial::instance->Group(), 100);
  EXPECT_TRUE(player.Find("Tutorial_Dialogue/Btn_Allskip")) << "the first lines offer the skip-all";
  EXPECT_FALSE(gm->isGameInitialize);

  EXPECT_EQ(Follow(900), kMainChain);
  ASSERT_TRUE(gm->isGameInitialize);
  EXPECT_FALSE(Logged("Tutorial skipped")) << "the lessons built the shop, not the skip-all";
  auto* t = Json_Tutorial::instance;
  for (auto* group : {&t->Tutorial_Facility, &t->Tutorial_Promote, &t->Tutorial_EmployeeStaff, &t->Tutorial_LearnSkill,
                      &t->Tutorial_Working, &t->Tutorial_Rest, &t->Tutorial_Rest_Instant, &t->Tutorial_Complete})
    EXPECT_TRUE(Json_Tutorial::IsDone(*group));
  EXPECT_FALSE(Json_Tutorial::IsDone(t->Tutorial_Craft_Wig));
  EXPECT_TRUE(MassageManager::instance->List_Massage[0]->GetComponent<Data_MassageTable>()->isEnable);
  EXPECT_EQ(Json_Staff_Massage::instance->Count_Staff_Massage(), 1);
  EXPECT_EQ(int(Json_Skill_Massage::instance->List_Skill_Massage.front()->Skill_massage_get), 1);
  EXPECT_TRUE(RestManager::instance->Cushion(0)->isEnable);
  EXPECT_FALSE(steps()->Tutorial_Alpha->activeSelf());
  for (bool flag : {steps()->Tutorial_Facility_Massage, steps()->Tutorial_Promote, steps()->Tutorial_Employee_Staff,
                    steps()->Tutorial_BuyCushion, steps()->Tutorial_ScreenMove, steps()->Tutorial_MassageSkill})
    EXPECT_FALSE(flag);
  const auto& events = env.analytics->Sent();
  const std::vector<std::string> funnel = {
      "Tutorial2_Welcome",        "Tutorial3-1_NextTutorial",  "Tutorial3-2_FocusMat",
      "Tutorial3-3_OpenFacility", "Tutorial3_BuyMat",          "Tutorial4_Promote",
      "Tutorial5_FirstHire",      "Tutorial6_BuyFirstOil",     "Tutorial7_FirstMassage",
      "Tutorial8_FirstRecollect", "Tutorial9_BuyFirstCushion", "Tutorial10_CatRested (edited)"};
  auto at = events.begin();
  // The search for each event starts where the last was found, so the funnel must appear in this
  // order, with other events allowed between. After a missing event the search stays at the end
  // and the rest fail too: the first failure is the one to read.
  for (const std::string& event : funnel) {
    at = std::find(at, events.end(), event);
    EXPECT_NE(at, events.end()) << event << " in its place of the funnel";
  }

  // The wig lessons wait for the sale stand.
  HairManager::instance->Cheat_HairOpen();
  ResourcesManager::instance->Update_Apple("+", 10000000, 0);
  ResourcesManager::instance->Update_Honor("+", 100000, 0);
  ScreenControl::instance->SwipeToHair();
  RunFor(2);
  while (player.Tap("UI-Popup_Report_Result/Button_Confirm") || player.Tap("UI-Popup_Attendance/Btn_Claim")) RunFor(2);
  ASSERT_TRUE(player.Tap("Hair_SaleStand"));
  RunFor(0.5);
  ASSERT_TRUE(player.Tap("UI-Popup_Facility_Info_Hair/Button_Buy"));
  RunFor(0.5);
  EXPECT_EQ(UI_Tutorial::instance->Group(), 180);
  EXPECT_FALSE(player.Find("Tutorial_Dialogue/Btn_Allskip"));
  // The normal game already runs, so Follow would return at once; the loop has to end on the
  // lesson group instead.
  EXPECT_EQ(Follow_Until(&Json_Tutorial::Tutorial_Salestand_Complete, 120), kHairChain);
  EXPECT_TRUE(Json_Tutorial::IsDone(t->Tutorial_Craft_Wig));
  EXPECT_TRUE(Json_Tutorial::IsDone(t->Tutorial_Sale_Wig));
  EXPECT_GT(int(Json_Salestand_Item::instance->List_Salestand_Item.front()->Salestand_Item_Value), 0);
  EXPECT_FALSE(gm->isTutorial);
}

}  // namespace

namespace {

// Builds a half-finished save by writing rows straight into the tables, saves it, and starts the
// game again through Restart to see where the tutorial goes on.
class TutorialResumeTest : public TutorialTest {
 protected:
  // The game closed and started again, as after a long pause.
  bool Restart() {
    // Gives saves just made a second to reach the back-end before the scene is loaded again.
    RunFor(1);
    rt.LoadScene(0);
    return RunUntilMainStarted(20);
  }
  // The mat the first lesson buys, as its purchase saves it.
  static void Own_Mat() {
    // Get and set are both written before the save, since the saved row is what the next start has
    // to go on.
    auto& mat = *Json_MassageObject::instance->List_Massage_Table_01.front();
    mat.Massage_get = 1;
    mat.Massage_set = 1;
    Json_MassageObject::instance->Save_Json_MassageObject();
    MassageManager::instance->MassageTable_Buy(0);
  }
  static int Active_Guests() {
    int n = 0;
    for (plat::GameObject* guest : Pooling_Guest::instance->List_Guest) n += guest->activeSelf();
    return n;
  }
};

using Group = List<Data_Tutorial> Json_Tutorial::*;
// One stage at which the tutorial was left. With guestSent false the test returns early and
// guestGroup is not read, so it is 0 there. The name becomes the test's suffix, so it must be
// unique and made of letters and digits.
struct ResumeCase {
  const char* name;
  std::vector<Group> done;
  int dialogue;      // the group shown at start; 0 for none
  bool guestSent;    // the tutorial guest comes in again
  int guestGroup;    // and shows this group on sitting down
  bool initialised;  // the normal game runs
};

class TutorialResumeCases : public TutorialResumeTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(TutorialResumeCases, ATutorialLeftHalfWayGoesOnFromItsStage) {
  const ResumeCase& c = GetParam();
  ASSERT_TRUE(BootIntoTutorial());
  Own_Mat();
  for (Group group : c.done) {
    // Every row of the group is marked, so the group counts as done whichever row IsDone looks at.
    for (auto& row : Json_Tutorial::instance->*group) row->Tutorial_Get = 1;
  }
  Json_Tutorial::instance->Save_Json_Tutorial();
  plat::Log::Clear();
  ASSERT_TRUE(Restart());
  EXPECT_FALSE(steps()->Tutorial_Promote || steps()->Tutorial_ScreenMove) << "flags are never carried over";
  EXPECT_EQ(GameManager::instance->isGameInitialize, c.initialised);
  EXPECT_EQ(Dialogue_Shown() ? UI_Tutorial::instance->Group() : 0, c.dialogue);
  if (!c.guestSent) {
    // Five seconds are given for a guest to come in wrongly. When the normal game runs, its own
    // guests may arrive, so the count is left alone.
    RunFor(5);
    if (!c.initialised) {
      EXPECT_EQ(Active_Guests(), 0) << "no tutorial guest";
    }
    return;
  }
  // The guest has to come in and sit down before its lines open, so up to 120 seconds are allowed.
  // For Hired the dialogue at start is 0 and the group shown then is 130.
  ASSERT_TRUE(RunUntil([] { return GameManager::instance->Tutorial_Canvas->activeSelf(); }, 120));
  EXPECT_EQ(UI_Tutorial::instance->Group(), c.guestGroup);
}

using J = Json_Tutorial;
// The furthest group done decides, not the first one missing: Served has the working group but not
// promote, hire or skill, and goes on at 160 rather than back at 110. InstantRested starts the
// normal game although Tutorial_Complete is not in its list.
INSTANTIATE_TEST_SUITE_P(
    Stages, TutorialResumeCases,
    ::testing::Values(
        ResumeCase{"MatBought", {&J::Tutorial_Facility}, 110, false, 0, false},
        ResumeCase{"Promoted", {&J::Tutorial_Facility, &J::Tutorial_Promote}, 0, true, 120, false},
        ResumeCase{
            "Hired", {&J::Tutorial_Facility, &J::Tutorial_Promote, &J::Tutorial_EmployeeStaff}, 0, true, 130, false},
        ResumeCase{"SkillLearned",
                   {&J::Tutorial_Facility, &J::Tutorial_Promote, &J::Tutorial_EmployeeStaff, &J::Tutorial_LearnSkill},
                   0,
                   true,
                   140,
                   false},
        ResumeCase{"Served", {&J::Tutorial_Facility, &J::Tutorial_Working}, 160, false, 0, false},
        ResumeCase{"Rested", {&J::Tutorial_Facility, &J::Tutorial_Working, &J::Tutorial_Rest}, 170, false, 0, false},
        ResumeCase{"InstantRested",
                   {&J::Tutorial_Facility, &J::Tutorial_Working, &J::Tutorial_Rest, &J::Tutorial_Rest_Instant},
                   0,
                   false,
                   0,
                   true}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

// Every pooled guest is out when the promote lesson ends: the tutorial guest
// comes as soon as one is free, not at the next start.
TEST_F(TutorialResumeTest, TheTutorialGuestWaitsForAFreePooledGuestAndThenComes) {
  ASSERT_TRUE(BootIntoTutorial());
  Own_Mat();
  auto& guests = Pooling_Guest::instance->List_Guest;
  // The last guest is freed through back() further down, which needs a list that is not empty.
  ASSERT_FALSE(guests.empty());
  for (plat::GameObject* guest : guests) guest->SetActive(true);
  GameManager::instance->Spawn_Guest_Tutorial();
  RunFor(30);
  EXPECT_TRUE(steps()->Guest_Waiting());
  EXPECT_FALSE(Logged("Show_Tutorial 120"));
  guests.back()->SetActive(false);
  EXPECT_TRUE(RunUntil([this] { return Logged("Show_Tutorial 120"); }, 120))
      << "the guest sat down and the hire lesson began";
  EXPECT_FALSE(steps()->Guest_Waiting());
}

// A save caught half-way: the lessons bought the mat, hired the newcomer and
// served the first guest, but the tutorial's own rows were lost. The skip-all
// offered again on the first lines must not hand any of it out twice.
TEST_F(TutorialResumeTest, TheSkipAllAfterALostTutorialSaveGrantsOnlyWhatTheShopLacks) {
  ASSERT_TRUE(BootIntoTutorial());
  Follow_Until(&Json_Tutorial::Tutorial_Working, 600);
  // Follow_Until gives no sign of running out of time, so the stage it was to reach is asserted
  // before the save is edited.
  ASSERT_TRUE(Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_Working));
  RunFor(3);  // the items land
  // The 4 serves as a mark: if the skip wrote a fresh newcomer over the row and reset its
  // training, the check at the end would fail.
  Json_Staff_Massage::instance->List_Massage_Staff.front()->Staff_Massage_training = 4;
  Json_Staff_Massage::instance->Save_Json_Staff_Massage();
  for (auto* list : Json_Tutorial::instance->Lists())
    for (auto& row : *list) row->Tutorial_Get = 0;
  Json_Tutorial::instance->Save_Json_Tutorial();
  ASSERT_TRUE(Restart());
  const auto& user = *Json_UserData::instance->UserData;
  // Plain copies taken after the restart and before the skip, while user above is a reference that
  // goes on showing the live values. What changes between them is the skip's doing alone.
  const int apples = user.UserData_Apple, churu = user.UserData_Churu;
  const double honor = user.UserData_Honor;
  ASSERT_EQ(UI_Tutorial::instance->Group(), 100);
  ASSERT_TRUE(player.Tap("Tutorial_Dialogue/Btn_Allskip"));

  EXPECT_TRUE(GameManager::instance->isGameInitialize);
  int tables = 0;
  for (auto& row : Json_MassageObject::instance->List_Massage_Table_01) tables += int(row->Massage_get);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(Json_Staff_Massage::instance->Count_Staff_Massage(), 1);
  EXPECT_EQ(int(Json_Staff_Massage::instance->List_Massage_Staff.front()->Staff_Massage_training), 4)
      << "the newcomer the player hired stays";
  // Read from the table row, so the expected sum follows the table. A new guest's skip would also
  // add the mat's honor and 130 apples; here the mat is already owned and the guest has paid.
  const double cushionHonor = Json_Rest_Object::instance->List_Rest_Cushion_01.front()->Restroom_add_honor;
  EXPECT_DOUBLE_EQ(double(user.UserData_Honor), honor + cushionHonor) << "only the cushion was missing";
  EXPECT_EQ(int(user.UserData_Apple), apples) << "the first massage was paid by its guest";
  EXPECT_EQ(int(user.UserData_Churu), churu);
}

}  // namespace

namespace {

// Starts each test on the first lines, group 100. A failed boot in SetUp is fatal, so the test
// body is not run on a game that did not start.
class TutorialDialogueTest : public TutorialTest {
 protected:
  void SetUp() override { ASSERT_TRUE(BootIntoTutorial()); }
  static UI_Tutorial& dialogue() { return *UI_Tutorial::instance; }
  static int Sent(const std::string& event, const plat::Env& env) {
    const auto& sent = env.analytics->Sent();
    return int(std::count(sent.begin(), sent.end(), event));
  }
};

TEST_F(TutorialDialogueTest, SkippingTheFirstLinesLightsTheMatWithoutTheFocusEvent) {
  ASSERT_TRUE(player.Tap("Tutorial_Dialogue/Btn_Skip"));
  EXPECT_FALSE(Dialogue_Shown());
  EXPECT_EQ(Sent("Tutorial3-2_FocusMat", env), 0);
  EXPECT_TRUE(steps()->Tutorial_Facility_Massage);
  // Checked without running the clock: the skip closes the dialogue and moves on to the mat within
  // the tap.
  EXPECT_EQ(steps()->Spotlight_Target(), MassageManager::instance->List_Massage[0]);
  EXPECT_FALSE(GameManager::instance->isGameInitialize) << "a group's skip is not the skip-all";
}

// A target inside a popup belongs to that showing: closed and opened again,
// the spotlight is on the new card's button, never on the old one.
TEST_F(TutorialDialogueTest, ThePopupsTargetIsTheButtonOfTheCardShownNow) {
  constexpr const char* kInfo = "UI-Popup_Facility_Info_Massage";
  ASSERT_TRUE(player.Tap("Tutorial_Dialogue/Btn_Skip"));
  plat::GameObject* mat = MassageManager::instance->List_Massage[0];
  ASSERT_EQ(steps()->Spotlight_Target(), mat);
  // The first card is opened by touching the mat, the second straight through the popups. A target
  // remembered from the first showing would fail the comparison in the second.
  for (int showing = 0; showing < 2; ++showing) {
    if (showing == 0)
      rt.Tap(mat);
    else
      rt.popups().Show(kInfo);  // a fresh copy of the card, the step unchanged
    RunFor(0.5);
    plat::GameObject* card = rt.popups().Visible(kInfo);
    ASSERT_TRUE(card) << showing;
    EXPECT_EQ(steps()->Current_Step(), "Tutorial_Facility_Step2");
    // Asserted because the next comparison would also hold if both sides were null.
    ASSERT_NE(card->Find("Button_Buy"), nullptr);
    EXPECT_EQ(steps()->Spotlight_Target(), card->Find("Button_Buy")) << showing;
    rt.popups().Hide(kInfo);
    RunFor(0.5);
    EXPECT_EQ(steps()->Spotlight_Target(), nullptr) << "the card is gone";
  }
}

// A card opened over the lit target would leave the screen dark with the hole
// on the card: the spotlight waits for the card to close, then lights the target again.
TEST_F(TutorialDialogueTest, TheSpotlightStepsAsideWhileAPopupCoversItsTarget) {
  ASSERT_TRUE(player.Tap("Tutorial_Dialogue/Btn_Skip"));
  plat::GameObject* mat = MassageManager::instance->List_Massage[0];
  ASSERT_EQ(steps()->Spotlight_Target(), mat);
  ASSERT_TRUE(rt.popups().Show(UI_Popup_Menu::kPopup));
  RunFor(0.1);
  // The overlay and the target go away but the step name stays. Losing the step would leave
  // nothing to light again once the card is closed.
  EXPECT_FALSE(steps()->Tutorial_FadeCanvas->activeInHierarchy()) << "the dark overlay hides the popup";
  EXPECT_EQ(steps()->Spotlight_Target(), nullptr);
  EXPECT_EQ(steps()->Current_Step(), "Tutorial_Facility_Step1") << "the step itself waits";
  rt.popups().Hide(UI_Popup_Menu::kPopup);
  RunFor(0.1);
  EXPECT_TRUE(steps()->Tutorial_FadeCanvas->activeInHierarchy());
  EXPECT_EQ(steps()->Spotlight_Target(), mat);
}

TEST_F(TutorialDialogueTest, ASpeakerOnTheLeftIsMirroredAndTheNextOnTheRightIsNot) {
  steps()->Show_Tutorial(120);
  ASSERT_FALSE(player.Find("Tutorial_Dialogue/Btn_Allskip")) << "only the first lines offer the skip-all";
  plat::GameObject* npc = dialogue().Tutorial_NPC;
  EXPECT_FLOAT_EQ(npc->position.x, UI_Special_Story::kSpeakerX);
  player.Tap("Tutorial_Dialogue/Btn_Next");
  player.Tap("Tutorial_Dialogue/Btn_Next");
  // Two taps lead from 120 to 122, the page whose speaker stands on the left. The index is
  // asserted first, since the checks below would say nothing about mirroring on another page.
  ASSERT_EQ(int((*dialogue().Cur_Tutorial)[size_t(dialogue().tutorial_num)]->index), 122);
  EXPECT_FLOAT_EQ(npc->position.x, -UI_Special_Story::kSpeakerX);
  EXPECT_LT(npc->scale.x, 0);
  ASSERT_TRUE(npc->image) << "the portrait is a UI picture: its image's sprite is what is drawn";
  EXPECT_EQ(npc->image->sprite, dialogue().tutorial_sprites[1]);
  // The speaker is the newcomer the lesson hires, by the name its card will show.
  EXPECT_EQ(dialogue().Tutorial_Name->label->text,
            Json_TextData::Text(Massage_Staff_Kind::Name_Key(EmployeeManager::kTutorialLook)));
  EXPECT_NE(dialogue().Tutorial_Name->label->text, Json_TextData::Text("Tutorial_Name_Staff"));
  // The same object shows the next lesson's speaker, so place and scale both have to be turned
  // back; a scale left negative would show the right-hand speaker flipped.
  steps()->Show_Tutorial(130);
  EXPECT_FLOAT_EQ(npc->position.x, UI_Special_Story::kSpeakerX);
  EXPECT_GT(npc->scale.x, 0);
}

TEST_F(TutorialDialogueTest, ALanguageChangeTurnsTheMessageAtOnceAndTheNameFromTheNextPage) {
  const std::string name = dialogue().Tutorial_Name->label->text;
  const std::string message = dialogue().Tutorial_Message->label->text;
  ASSERT_TRUE(player.Tap("Tutorial_Dialogue/Btn_Language_Kr"));  // the fixture starts in English
  EXPECT_NE(dialogue().Tutorial_Message->label->text, message);
  EXPECT_EQ(dialogue().Tutorial_Message->label->text, Json_TextData::instance->GetTextData("Tutorial_100_Content"));
  EXPECT_EQ(dialogue().Tutorial_Name->label->text, name);
  player.Tap("Tutorial_Dialogue/Btn_Next");
  EXPECT_EQ(dialogue().Tutorial_Name->label->text, Json_TextData::instance->GetTextData("Tutorial_Name_Manager"));
  EXPECT_NE(dialogue().Tutorial_Name->label->text, name);
}

// The promote lesson's counter tells the taps still to go, in words.
// The manager rests while no lesson shows anything; a lesson begun long after,
// and a guest sent for while it rests, find it awake.
TEST_F(TutorialTest, ALessonBegunLongAfterTheLastOneStillFollowsItsTarget) {
  ASSERT_TRUE(BootReturningPlayer());
  RunFor(5);
  plat::GameObject* mat = MassageManager::instance->List_Massage[0];
  ASSERT_TRUE(mat->activeInHierarchy());
  steps()->Tutorial_Facility_Step1();
  // Waits out the hole's move to the mat, so that a shift seen afterwards comes from the mat's own
  // move and not from the tail of the glide.
  RunFor(AlphaModule::kMoveSeconds + 0.1);
  ASSERT_EQ(steps()->Spotlight_Target(), mat);
  plat::GameObject* hole = steps()->Tutorial_Alpha->GetComponent<AlphaModule>()->Main_Image;
  const plat::Vec3 before = hole->position;
  // One unit in the room must show as more than 10 on the hole's scale, and within a single fixed
  // step: the two positions are not in the same units.
  mat->position.x += 1;
  RunFor(plat::Runtime::kFixedStep);
  EXPECT_GT(hole->position.x, before.x + 10) << "the hole went after the mat";

  // Closing the gates and waiting five seconds puts the manager back to rest. The pool is then
  // filled before the request, otherwise a guest would be free at once and nothing would have to
  // wait.
  steps()->Close_Gates();
  RunFor(5);
  for (plat::GameObject* guest : Pooling_Guest::instance->List_Guest) guest->SetActive(true);
  steps()->Send_Guest_When_Free();
  RunFor(1);
  ASSERT_TRUE(steps()->Guest_Waiting());
  // One fixed step after the guest is freed has to be enough; a resting manager that missed the
  // request would still be waiting.
  Pooling_Guest::instance->List_Guest.back()->SetActive(false);
  RunFor(plat::Runtime::kFixedStep);
  EXPECT_FALSE(steps()->Guest_Waiting()) << "the freed guest was sent at once";
  EXPECT_TRUE(Logged("the tutorial guest comes in"));
}

TEST_F(TutorialTest, ThePromoteCounterSaysHowManyTapsAreLeft) {
  ASSERT_TRUE(BootIntoTutorial());
  // Plays up to the point where the promote flag goes up and stops before the first tap on the
  // button, so the counter is seen at its full 10.
  Follow_While([] { return !steps()->Tutorial_Promote; }, 240);
  ASSERT_TRUE(steps()->Tutorial_Promote);
  auto* gm = GameManager::instance;
  ASSERT_TRUE(gm->Tutorial_Promote_Count->activeInHierarchy());
  EXPECT_EQ(gm->Tutorial_Promote_Count_Value->label->text, "Tap 10 more");
  ASSERT_TRUE(player.Tap("Btn_Promote"));
  EXPECT_EQ(gm->Tutorial_Promote_Count_Value->label->text, "Tap 9 more");
}

}  // namespace
