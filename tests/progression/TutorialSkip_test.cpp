// A new guest who presses the tutorial's skip-all on the first lines: the shop
// gets the table, staff member, skill and cushion the tutorial would have
// built, and the normal game begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/common/scenes.h"
#include "core/GameManager.h"
#include "guests/Pooling_Guest.h"
#include "platform/json.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_MassageTable.h"
#include "shop/EmployeeManager.h"
#include "shop/MassageManager.h"
#include "support/GameFixture.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"

namespace {

// From the shipped tables: a new guest's purse, the first mat's ability and
// honor, the first skill's tip at level 1, the tutorial newcomer's tip, the
// first cushion's honor.
constexpr int kStartApples = 1000;
constexpr int kStartChuru = 10;
// The parts add up to 130, so the skip must leave a new guest with 1000 + 130 = 1130 apples.
constexpr int kFirstMassagePay = 20 + 100 + 10;
constexpr double kFirstHonor = 3 + 2;
constexpr int kTutorialLook = 7;

// What a rolled staff member of one grade must carry; a row's place in the array is the grade
// number.
struct GradeRow {
  double speed;
  int tip;
  int hp;
};

class TutorialSkipTest : public GameFixture {
 protected:
  // Reads what the back-end holds for the logged-in player rather than the tables in memory, so a
  // grant that was made but not saved shows up as a difference. No record under the key gives
  // nullopt.
  std::optional<plat::Json> Saved(const std::string& key) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), key);
    return rec ? plat::ParseJson(rec->value) : std::nullopt;
  }
  // Saved rows of a table whose field has that value.
  int SavedRows(const std::string& key, const std::string& field, int value) {
    auto json = Saved(key);
    // -1 sets a table that was not saved apart from one saved without a matching row, which gives
    // 0.
    if (!json) return -1;
    int n = 0;
    // The contains check comes first, so a row without the field is no match, even for value 0.
    // Numbers are read as double, so 1 and 1.0 both equal the value 1.
    for (const auto& row : *json) n += row.contains(field) && row[field].get<double>() == value;
    return n;
  }
  // Walks each list of the table, not just the first, so a grant that landed in the wrong list is
  // counted too.
  template <typename Table, typename Row>
  static int Rows(Table* table, MaskedInt Row::*field, int value) {
    int n = 0;
    for (auto* list : table->Lists())
      for (const auto& row : *list) n += int((*row).*field) == value;
    return n;
  }
  int ActiveGuests() const {
    int n = 0;
    for (auto* g : Pooling_Guest::instance->List_Guest) n += g->activeSelf();
    return n;
  }
  // Looks at the eight first-run groups. The wig groups are not among them, because the skip
  // leaves those lessons undone.
  static bool FirstRunDone() {
    auto* t = Json_Tutorial::instance;
    for (auto* group :
         {&t->Tutorial_Facility, &t->Tutorial_Promote, &t->Tutorial_EmployeeStaff, &t->Tutorial_LearnSkill,
          &t->Tutorial_Working, &t->Tutorial_Rest, &t->Tutorial_Rest_Instant, &t->Tutorial_Complete})
      if (!Json_Tutorial::IsDone(*group)) return false;
    return true;
  }
};

TEST_F(TutorialSkipTest, ANewGuestStartsTheNormalGameWithTheFirstShopBuilt) {
  ASSERT_TRUE(BootToMain());
  auto* gm = GameManager::instance;
  EXPECT_TRUE(gm->isGameInitialize);
  EXPECT_TRUE(Logged("Tutorial skipped: the first shop is set up"));
  EXPECT_FALSE(gm->Tutorial_Canvas->activeSelf()) << "the game would count as in the tutorial";
  EXPECT_TRUE(FirstRunDone());
  auto* t = Json_Tutorial::instance;
  EXPECT_FALSE(Json_Tutorial::IsDone(t->Tutorial_Craft_Wig)) << "the hair chain is left for later";
  EXPECT_FALSE(Json_Tutorial::IsDone(t->Tutorial_Salestand_Complete));

  auto* objects = Json_MassageObject::instance;
  // One owned row over the whole table, together with the first row being owned, means the first
  // mat and no other.
  EXPECT_EQ(Rows(objects, &Data_MassageObject::Massage_get, 1), 1);
  EXPECT_EQ(int(objects->List_Massage_Table_01.front()->Massage_get), 1);
  EXPECT_EQ(int(objects->List_Massage_Table_01.front()->Massage_set), 1);
  auto& tables = MassageManager::instance->List_Massage;
  // The row tells what is owned, isEnable whether the shop's table object is in use. The second
  // table would catch a skip that enables more than it granted.
  EXPECT_TRUE(tables[0]->GetComponent<Data_MassageTable>()->isEnable);
  EXPECT_FALSE(tables[1]->GetComponent<Data_MassageTable>()->isEnable);

  auto* rest = Json_Rest_Object::instance;
  EXPECT_EQ(Rows(rest, &Data_RestObject::Restroom_get, 1), 1);
  EXPECT_EQ(int(rest->List_Rest_Cushion_01.front()->Restroom_set), 1);

  EXPECT_EQ(Json_Skill_Massage::instance->Count_MassageSkill(), 1);
  EXPECT_EQ(int(Json_Skill_Massage::instance->List_Skill_Massage.front()->Skill_massage_get), 1);

  auto& user = *Json_UserData::instance->UserData;
  EXPECT_DOUBLE_EQ(double(user.UserData_Honor), kFirstHonor);
  EXPECT_EQ(int(user.UserData_Apple), kStartApples + kFirstMassagePay);
  EXPECT_EQ(int(user.UserData_Churu), kStartChuru + 1);
}

TEST_F(TutorialSkipTest, TheFirstStaffMemberIsTheTutorialNewcomerAtPlaceZero) {
  ASSERT_TRUE(BootToMain());
  auto* staff = Json_Staff_Massage::instance;
  EXPECT_EQ(staff->Count_Staff_Massage(), 1);
  const Data_Staff_Massage& first = *staff->List_Massage_Staff.front();
  EXPECT_EQ(int(first.index), 0);
  EXPECT_EQ(int(first.Staff_Massage_get), 1);
  EXPECT_EQ(int(first.Staff_Massage_type), kTutorialLook);
  EXPECT_EQ(int(first.Staff_Massage_stat), 0);
  EXPECT_EQ(int(first.Staff_Massage_lv), 1);
  // Staff and place point at each other: the staff row names place 0, and place 0 below holds
  // staff index 0. A place without staff holds -1, as 0 is a valid index.
  EXPECT_EQ(int(first.Staff_Massage_inven), 0);
  EXPECT_DOUBLE_EQ(double(first.Staff_Massage_speed), 0.1);
  EXPECT_EQ(int(first.Staff_Massage_tip), 10);
  EXPECT_EQ(int(first.Staff_Massage_hp), 20);
  EXPECT_EQ(int(first.Staff_Massage_honor), 3);
  EXPECT_EQ(std::string(first.Staff_Massage_field_01), "Staff_Field_Speed") << "the slot's labels are kept";

  auto& places = Json_Staff_Massage_Inven::instance->List_Massage_Inven;
  EXPECT_EQ(int(places[0]->Staff_Massage_inven_index), 0);
  EXPECT_EQ(int(places[1]->Staff_Massage_inven_index), -1);

  // The count is needed beside the look: with no met row the loop would check nothing and pass.
  int met = 0;
  for (const auto& row : Json_Dictionary_Staff_Massage::instance->List_Dictionary_Staff_Massage) {
    if (int(row->Dictionary_Staff_Massage_Get) != 1) continue;
    ++met;
    EXPECT_EQ(int(row->Dictionary_Staff_Massage_Type), kTutorialLook);
  }
  EXPECT_EQ(met, 1);
}

TEST_F(TutorialSkipTest, EveryGrantIsSavedToTheBackEnd) {
  ASSERT_TRUE(BootToMain());
  RunFor(1);
  EXPECT_EQ(SavedRows("Object_Massage", "Massage_get", 1), 1);
  EXPECT_EQ(SavedRows("Object_Massage", "Massage_set", 1), 1);
  EXPECT_EQ(SavedRows("Object_Rest", "Restroom_get", 1), 1);
  EXPECT_EQ(SavedRows("Skill_Massage", "Skill_massage_get", 1), 1);
  EXPECT_EQ(SavedRows("Staff_Massage", "Staff_Massage_get", 1), 1);
  EXPECT_EQ(SavedRows("Staff_Massage", "Staff_Massage_type", kTutorialLook), 1);
  EXPECT_EQ(SavedRows("Inven_Massage", "Staff_Massage_inven_index", 0), 1);
  EXPECT_EQ(SavedRows("Dictionary_Staff_Massage", "Dictionary_Staff_Massage_Get", 1), 1);
  auto user = Saved("UserData");
  ASSERT_TRUE(user);
  EXPECT_EQ((*user)["UserData_Apple"].get<int>(), kStartApples + kFirstMassagePay);
  EXPECT_EQ((*user)["UserData_Churu"].get<int>(), kStartChuru + 1);
  EXPECT_DOUBLE_EQ((*user)["UserData_Honor"].get<double>(), kFirstHonor);
  auto tutorial = Saved("Tutorial");
  ASSERT_TRUE(tutorial);
  EXPECT_EQ((*tutorial)[0]["Tutorial_Get"].get<int>(), 1);
}

TEST_F(TutorialSkipTest, TheFirstGuestIsInvitedAndTheShopRunsOnItsTimers) {
  ASSERT_TRUE(BootToMain());
  EXPECT_EQ(ActiveGuests(), 1);
  RunFor(GameManager::kSaveSeconds + 1);
  EXPECT_TRUE(Logged("Game Data Save !!"));
  EXPECT_GE(CountLogged("Guest arrived"), 2) << "the minute's invitations follow the first";
}

TEST_F(TutorialSkipTest, ASecondStartOfTheSamePlayerGrantsNothingMore) {
  ASSERT_TRUE(BootToMain());
  // Gives the first start's saves time to settle, since the second start has to find the grants in
  // the saved data to know they were made.
  RunFor(1);
  rt.LoadScene(0);
  ASSERT_TRUE(RunUntilMainStarted());
  EXPECT_TRUE(GameManager::instance->isGameInitialize);
  // The log runs on over both starts, so 1 means that the first start skipped and the second did
  // not.
  EXPECT_EQ(CountLogged("Tutorial skipped"), 1);
  EXPECT_EQ(Json_Staff_Massage::instance->Count_Staff_Massage(), 1);
  EXPECT_EQ(Rows(Json_MassageObject::instance, &Data_MassageObject::Massage_get, 1), 1);
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Churu), kStartChuru + 1);
  EXPECT_DOUBLE_EQ(double(Json_UserData::instance->UserData->UserData_Honor), kFirstHonor);
  EXPECT_TRUE(MassageManager::instance->List_Massage[0]->GetComponent<Data_MassageTable>()->isEnable)
      << "the bought table is usable again after the load";
}

// The skip mutes sound effects for its grants only: the player's own choice stands afterwards.
class TutorialSkipSoundTest : public TutorialSkipTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialSkipSoundTest, ThePlayersSoundEffectChoiceOutlastsTheSkip) {
  // The boot is done by hand here: the option has to be set while the Loading scene is up, before
  // the main scene starts and the skip is pressed.
  StartGame(rt);
  ASSERT_TRUE(rt.RunUntil([] { return plat::Runtime::Current().activeScene() == "Loading"; }, 10));
  auto& options = *Json_OptionData::instance->OptionData;
  options.Option_SFX = GetParam();
  ASSERT_TRUE(RunUntilMainStarted());
  ASSERT_TRUE(player.Tap("Tutorial_Dialogue/Btn_Allskip"));
  ASSERT_TRUE(Logged("Tutorial skipped"));
  EXPECT_EQ(int(options.Option_SFX), GetParam());
}

// With one value alone, a skip that always ended on that value would pass; the pair shows that the
// earlier choice is put back.
INSTANTIATE_TEST_SUITE_P(OnAndOff, TutorialSkipSoundTest, ::testing::Values(0, 1));

// Once the hire tutorial is done, rolls are the hiring screen's random ones, and a roll writes nothing.
TEST_F(TutorialSkipTest, ARollAfterTheTutorialDrawsALookAndAGradeWithItsValues) {
  ASSERT_TRUE(BootToMain());
  auto* hiring = EmployeeManager::instance;
  const int looks = int(MassageManager::instance->Sprite_Popup_MassageStaff.size());
  // Indexed by Staff_Massage_stat: a roll of 2 must carry speed 0.15, tip 10 and hp 18. Row 0 has
  // the same numbers as the tutorial's newcomer.
  const GradeRow grades[] = {{0.1, 10, 20}, {0.1, 7, 30}, {0.15, 10, 18}, {0.08, 15, 20}};
  bool otherThanTutorial = false;
  for (int roll = 0; roll < 20; ++roll) {
    // Place 0 is taken by the newcomer, so the roll is made for place 1, and the candidate must
    // bear that number as both index and place.
    hiring->inven_num = 1;
    hiring->EmployeeData_Staff_Massage();
    const Data_Staff_Massage& c = *hiring->Employee_Data_Massage;
    EXPECT_EQ(int(c.index), 1);
    EXPECT_EQ(int(c.Staff_Massage_inven), 1);
    EXPECT_EQ(int(c.Staff_Massage_get), 1);
    // Asserted rather than expected, since the grade indexes the four-row array just below and a
    // value outside 0 to 3 would read past it.
    ASSERT_GE(int(c.Staff_Massage_stat), 0);
    ASSERT_LE(int(c.Staff_Massage_stat), 3);
    const GradeRow& g = grades[int(c.Staff_Massage_stat)];
    EXPECT_DOUBLE_EQ(double(c.Staff_Massage_speed), g.speed);
    EXPECT_EQ(int(c.Staff_Massage_tip), g.tip);
    EXPECT_EQ(int(c.Staff_Massage_hp), g.hp);
    EXPECT_GE(int(c.Staff_Massage_type), 0);
    // With no portraits loaded looks is 0, and max keeps the bound at 1, so look 0 still passes.
    EXPECT_LT(int(c.Staff_Massage_type), std::max(looks, 1));
    // One roll out of twenty that differs in look or grade is enough; a hiring screen still stuck
    // on the tutorial's candidate would give look 7 and grade 0 each time.
    otherThanTutorial |= int(c.Staff_Massage_type) != kTutorialLook || int(c.Staff_Massage_stat) != 0;
  }
  EXPECT_TRUE(otherThanTutorial);
  // The candidate stays in Employee_Data_Massage until hired, so twenty rolls for place 1 leave
  // one staff member and slot 1 free.
  EXPECT_EQ(Json_Staff_Massage::instance->Count_Staff_Massage(), 1);
  EXPECT_EQ(int(Json_Staff_Massage::instance->List_Massage_Staff[1]->Staff_Massage_get), 0);
}

}  // namespace
