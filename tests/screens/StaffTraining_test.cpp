/*
 * Checks what training a staff member costs and changes, from the detail popup's button through
 * the optional confirm to the result popup. The button refuses with a system message, opens the
 * confirm, or, with that kind's flag at 1, goes straight to the result, whose ShowData applies
 * gains by grade to the record. The price is paid and the training counted by the time the result
 * is visible; the result's own button adds to the report and redraws the detail. Staff tables,
 * user record and churu are shared live state, so tests set the values they depend on first.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/random.h"
#include "playerdata/Json_Report.h"
#include "screens/StaffFixture.h"

namespace {

class StaffTrainingTest : public StaffFixture {
 protected:
  // The id is used directly as the list index. The counter may already hold a value, so callers
  // compare it before and after.
  int Report_Count(int id) { return Json_Report::instance->List_Report[size_t(id)]->Report_Check_num; }
};

// What the training button does, by the no-confirm flag, the count done, the churu held and the kind.
TEST_F(StaffTrainingTest, TheTrainingButtonAsksTrainsOrRefusesByFlagCountAndChuru) {
  enum Outcome { Asks, Trains, NoChuru, FullyTrained };
  struct Case {
    bool hair;
    int massageFlag, hairFlag, trained, lv, churu;
    Outcome outcome;
  };
  // The cases also pin the order of the checks: ten trainings refuse whatever the flag, and a
  // price that cannot be met refuses before the confirm is shown, as with 299 churu at level 2.
  // The refusals at ten hold 1000 churu against a price of 50, so lack of money cannot be their
  // cause.
  const Case cases[] = {
      {false, 0, 0, 0, 1, 50, Asks},      // exactly the price: the confirm opens
      {false, 0, 0, 9, 2, 299, NoChuru},  // level 2 costs 300
      {false, 1, 0, 3, 3, 800, Trains},   // level 3 costs 800; no confirm asked
      {false, 1, 0, 3, 0, 49, NoChuru},   // level 0 costs 50, paid only when held
      {false, 0, 0, 10, 1, 1000, FullyTrained},
      {false, 1, 0, 10, 1, 1000, FullyTrained},
      {false, 2, 0, 0, 1, 1000, FullyTrained},  // a flag neither 0 nor 1 trains nothing
      {true, 1, 0, 0, 1, 50, Asks},             // the massage flag leaves hair staff asking
      {true, 0, 1, 0, 1, 50, Trains},
      {true, 0, 1, 10, 1, 1000, FullyTrained},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.hair ? "hair" : "massage") << " flags " << c.massageFlag << "/" << c.hairFlag
                                    << " trained " << c.trained << " lv " << c.lv << " churu " << c.churu);
    // Both flags are set in each pass because one player serves the whole table, and a flag left
    // from the previous case would change the outcome.
    User().UserData_Massage_Training = c.massageFlag;
    User().UserData_Hair_Training = c.hairFlag;
    Set_Churu(c.churu);
    // Said needs the banner to be active, so switching it off first means a message seen later was
    // raised by this case.
    GameManager::instance->Canvas_SystemMessage->SetActive(false);
    const char* confirm = c.hair ? HairStaffKind::kTrainingPopup : MassageStaffKind::kTrainingPopup;
    const char* result = c.hair ? HairStaffKind::kResultPopup : MassageStaffKind::kResultPopup;
    // The price grows with the level: 125 * 3 * 2 + 50 = 800 at level 3, while levels 0 and 1 both
    // make the product 0 and cost 50.
    const int price = 125 * c.lv * (c.lv - 1) + 50;
    if (c.hair) {
      Hair(0).Staff_Hair_training = c.trained;
      Hair(0).Staff_Hair_lv = c.lv;
      Open_Hair_Detail(0)->Btn_Training();
    } else {
      Massage(0).Staff_Massage_training = c.trained;
      Massage(0).Staff_Massage_lv = c.lv;
      Open_Massage_Detail(0)->Btn_Training();
    }
    RunFor(0.05);
    const int trainedNow = c.hair ? int(Hair(0).Staff_Hair_training) : int(Massage(0).Staff_Massage_training);
    EXPECT_EQ(Shown(confirm), c.outcome == Asks);
    EXPECT_EQ(Shown(result), c.outcome == Trains);
    // Count and price move together, before the result's button is pressed. When the confirm opens
    // instead, both are still untouched.
    EXPECT_EQ(trainedNow, c.trained + (c.outcome == Trains ? 1 : 0));
    EXPECT_EQ(Churu(), c.churu - (c.outcome == Trains ? price : 0));
    if (c.outcome == NoChuru) {
      EXPECT_TRUE(Said("Popup_Churu_Message_00")) << Message();
    }
    if (c.outcome == FullyTrained) {
      EXPECT_TRUE(Said("Popup_Staff_Message_00")) << Message();
    }
    // All four names are hidden, whichever were shown, and the run below lets them close, so the
    // next case's Shown checks do not see this case's popups.
    for (const char* p : {confirm, result, MassageStaffKind::kDetailPopup, HairStaffKind::kDetailPopup})
      rt.popups().Hide(p);
    RunFor(0.05);
  }
}

TEST_F(StaffTrainingTest, TheToggleStopsTheConfirmForThatKindOnly) {
  Set_Churu(1000);
  auto* detail = Open_Massage_Detail(0);
  detail->Btn_Training();
  RunFor(0.05);
  ASSERT_TRUE(Shown(MassageStaffKind::kTrainingPopup));
  auto* confirm = UI_Staff_Massage_Training::instance;
  ASSERT_TRUE(confirm);
  ASSERT_TRUE(player.Tap(std::string(MassageStaffKind::kTrainingPopup) + "/Toggle"));
  ASSERT_TRUE(player.Tap(std::string(MassageStaffKind::kTrainingPopup) + "/Btn_Confirm"));
  RunFor(0.5);
  EXPECT_FALSE(Shown(MassageStaffKind::kTrainingPopup));
  EXPECT_TRUE(Shown(MassageStaffKind::kResultPopup)) << "confirming pays and trains";
  EXPECT_EQ(int(Massage(0).Staff_Massage_training), 1);
  EXPECT_EQ(int(User().UserData_Massage_Training), 1);
  // Read from the back-end and not from memory: a flag that was never stored would be gone with
  // the session, and the confirm would ask again.
  auto saved = backend->PeekUserData(backend->LoggedInPlayerId(), "UserData");
  ASSERT_TRUE(saved);
  EXPECT_EQ((*plat::ParseJson(saved->value))["UserData_Massage_Training"].get<int>(), 1) << "the flag is saved";
  EXPECT_EQ(int(User().UserData_Hair_Training), 0);
}

TEST_F(StaffTrainingTest, TheGainsFollowTheGradeWithBothEndsOfEveryRange) {
  struct Range {
    double speedMin, speedMax;
    int tip[2], hp[2], material[2];
  };
  // Indexed by grade, 0 to 3, with both numbers of a pair included in the range.
  const Range ranges[] = {{0.04, 0.10, {7, 14}, {8, 15}, {1, 2}},
                          {0.04, 0.10, {5, 11}, {13, 19}, {1, 2}},
                          {0.03, 0.12, {7, 14}, {7, 13}, {1, 2}},
                          {0.03, 0.08, {11, 18}, {8, 15}, {2, 3}}};
  // A fixed seed makes the draws the same on each run, so a failure can be repeated.
  plat::Random::Seed(7);
  for (int grade = 0; grade < 4; ++grade) {
    const Range& r = ranges[grade];
    std::set<int> tips, hps, materials;
    // The whole-number ranges hold at most eight values, such as 7 to 14, so with even draws 400
    // rounds are practically certain to hit both ends.
    for (int i = 0; i < 400; ++i) {
      StaffTrainingGains g = Draw_Training_Gains(grade, true);
      // Speed is a fraction whose exact ends cannot be expected to turn up, so it is held to its
      // bounds, with a little slack for rounding.
      ASSERT_GE(g.speed, r.speedMin - 1e-6) << grade;
      ASSERT_LE(g.speed, r.speedMax + 1e-6) << grade;
      tips.insert(g.tip), hps.insert(g.hp), materials.insert(g.material);
    }
    // A std::set is sorted, so its first and last elements are the smallest and largest draws.
    // Equality shows that the ends are reached and not passed.
    EXPECT_EQ(*tips.begin(), r.tip[0]) << grade;
    EXPECT_EQ(*tips.rbegin(), r.tip[1]) << grade;
    EXPECT_EQ(*hps.begin(), r.hp[0]) << grade;
    EXPECT_EQ(*hps.rbegin(), r.hp[1]) << grade;
    EXPECT_EQ(*materials.begin(), r.material[0]) << grade;
    EXPECT_EQ(*materials.rbegin(), r.material[1]) << grade;
  }
  // 4 is one past the last grade, and the answer must be zeros, not a read beyond the table.
  StaffTrainingGains none = Draw_Training_Gains(4, true);
  EXPECT_EQ(none.speed, 0);
  EXPECT_EQ(none.tip + none.hp + none.material, 0);
}

TEST_F(StaffTrainingTest, SpeedStopsAtTheGradesCapAndTenTrainingsGive55Honor) {
  struct Case {
    int grade;
    double speed;
    double expected;
  };
  // The starting speeds sit so close to the cap that even the smallest gain passes it: 0.48 + 0.04
  // = 0.52 is held to 0.5, and 0.69 + 0.03 = 0.72 to 0.7. The outcome therefore does not depend on
  // the draw.
  for (const Case& c : {Case{0, 0.48, 0.5}, Case{2, 0.69, 0.7}, Case{3, 0.5, 0.5}}) {
    Massage(0).Staff_Massage_stat = c.grade;
    Massage(0).Staff_Massage_speed = c.speed;
    auto* result = rt.popups().Show(MassageStaffKind::kResultPopup)->GetComponent<UI_Staff_Massage_Training_Result>();
    // The popup is shown here without the training button, so the test supplies the place itself,
    // before ShowData needs it to find the member. The fixture bound place 0 to slot 0.
    result->data_inven = Json_Staff_Massage_Inven::instance->List_Massage_Inven[0];
    result->ShowData();
    EXPECT_DOUBLE_EQ(double(Massage(0).Staff_Massage_speed), c.expected) << "grade " << c.grade;
    rt.popups().Hide(MassageStaffKind::kResultPopup);
    RunFor(0.05);
  }

  // The three ShowData calls above trained this same member, so count, honor and level go back to
  // their start. The grade stays 3 from the last case, which is inside the table and so earns
  // honor.
  Massage(0).Staff_Massage_training = 0;
  Massage(0).Staff_Massage_honor = 0;
  Massage(0).Staff_Massage_lv = 1;
  User().UserData_Massage_Training = 1;
  // Levels 1 to 10 cost 125 * 330 + 500 = 41750 together, so the churu cannot run out during the
  // loop.
  Set_Churu(1000000);
  auto* detail = Open_Massage_Detail(0);
  for (int i = 0; i < 10; ++i) {
    detail->Btn_Training();
    RunFor(0.05);
    ASSERT_TRUE(player.Tap(std::string(MassageStaffKind::kResultPopup) + "/Btn_Confirm"));
    RunFor(0.05);
  }
  // 55 is the sum of 1 to 10 over the ten trainings. The level ends at 11 because it began at 1
  // and rises by one each time.
  EXPECT_EQ(int(Massage(0).Staff_Massage_honor), 55);
  EXPECT_EQ(int(Massage(0).Staff_Massage_training), 10);
  EXPECT_EQ(int(Massage(0).Staff_Massage_lv), 11);
  EXPECT_FALSE(detail->Field_Upgrade->activeSelf()) << "the training group hides at ten";
  EXPECT_EQ(Label_Of(detail->Traning_Price_Text), Text("Button_Training_01"));
}

TEST_F(StaffTrainingTest, AGradeOutsideTheTableGainsNothingButTheLevelAndTheCount) {
  // -1 lies below the first grade. The other fields get values that are not zero, so that a field
  // left alone can be told from one reset to 0.
  Massage(0).Staff_Massage_stat = -1;
  Massage(0).Staff_Massage_speed = 0.2;
  Massage(0).Staff_Massage_tip = 5;
  Massage(0).Staff_Massage_honor = 3;
  Massage(0).Staff_Massage_hp = 20;
  auto* result = rt.popups().Show(MassageStaffKind::kResultPopup)->GetComponent<UI_Staff_Massage_Training_Result>();
  result->data_inven = Json_Staff_Massage_Inven::instance->List_Massage_Inven[0];
  result->ShowData();
  EXPECT_DOUBLE_EQ(double(Massage(0).Staff_Massage_speed), 0.2);
  EXPECT_EQ(int(Massage(0).Staff_Massage_tip), 5);
  EXPECT_EQ(int(Massage(0).Staff_Massage_honor), 3);
  EXPECT_EQ(int(Massage(0).Staff_Massage_hp), 20);
  EXPECT_EQ(int(Massage(0).Staff_Massage_lv), 2);
  EXPECT_EQ(int(Massage(0).Staff_Massage_training), 1);
}

// Fault: the gains were kept only when the result's button was pressed.
TEST_F(StaffTrainingTest, ClosingTheResultAnyOtherWayKeepsTheSavedTraining) {
  // Grade 3 adds 2 or 3 material, so 4 becomes 6 or 7; hence the lower bound below, with the exact
  // value then taken from the record.
  Hair(0).Staff_Hair_stat = 3;
  Hair(0).Staff_Hair_material = 4;
  User().UserData_Hair_Training = 1;
  Set_Churu(50);
  Open_Hair_Detail(0)->Btn_Training();
  RunFor(0.05);
  auto* result = UI_Staff_Hair_Training_Result::instance;
  ASSERT_TRUE(result);
  const int material = Hair(0).Staff_Hair_material;
  EXPECT_GE(material, 6);
  // The first label keeps the value from before the training, so the screen has to take it before
  // the gain is added to the record.
  EXPECT_EQ(Label_Of(result->Field_04_Value_Text), "4");
  EXPECT_EQ(Label_Of(result->Field_04_TrainingValue_Text), std::to_string(material));
  rt.popups().Hide(HairStaffKind::kResultPopup);  // e.g. the back key, not its button
  RunFor(1.0);
  EXPECT_EQ(int(Hair(0).Staff_Hair_training), 1);
  // Saved_Staff_Field gives -1 when nothing is stored, so a match shows that the training reached
  // the back-end without the result's button.
  EXPECT_EQ(Saved_Staff_Field("Staff_Hair", 0, "Staff_Hair_training"), 1);
  EXPECT_EQ(Saved_Staff_Field("Staff_Hair", 0, "Staff_Hair_material"), material);
  EXPECT_EQ(Churu(), 0);
}

// Fault: a screen held a copy of the record and wrote it back over later changes.
TEST_F(StaffTrainingTest, TheScreensChangeTheTablesOwnRecordSoLaterChangesSurviveTheConfirm) {
  User().UserData_Massage_Training = 1;
  Set_Churu(50);
  auto* detail = Open_Massage_Detail(0);
  // Compares addresses, not contents: a separate record with equal fields would pass a comparison
  // by value and still lose the change made below.
  EXPECT_EQ(detail->data_staff.get(), Json_Staff_Massage::instance->List_Massage_Staff[0].get());
  detail->Btn_Training();
  RunFor(0.05);
  ASSERT_TRUE(Shown(MassageStaffKind::kResultPopup));
  Massage(0).Staff_Massage_tired = 17;  // a massage finished while the result was open
  // Read after the training was applied but before the tap, so the increase of one belongs to the
  // confirming button.
  const int before44 = Report_Count(44);
  ASSERT_TRUE(player.Tap(std::string(MassageStaffKind::kResultPopup) + "/Btn_Confirm"));
  RunFor(0.5);
  EXPECT_EQ(int(Massage(0).Staff_Massage_tired), 17);
  EXPECT_EQ(int(Massage(0).Staff_Massage_training), 1);
  EXPECT_EQ(Report_Count(44), before44 + 1) << "every confirmed training counts";
  EXPECT_EQ(Label_Of(detail->Field_04_Text), Text("Staff_Field_Training") + " 1 / 10") << "the detail redraws";
  EXPECT_EQ(Label_Of(detail->Field_Tired), "<none>");
  // The training may have raised hp too, so the expected fill divides by the record's present
  // value and not by one noted earlier.
  EXPECT_FLOAT_EQ(detail->Field_Tired->image->fillAmount, 17.0f / float(int(Massage(0).Staff_Massage_hp)));
}

TEST_F(StaffTrainingTest, WithoutTheResultPopupNothingIsPaid) {
  User().UserData_Massage_Training = 1;
  Set_Churu(50);
  auto* detail = Open_Massage_Detail(0);
  // Registers the popup anew with a builder that adds no component, so it can be shown but has no
  // result screen. With the flag at 1 and 50 churu in hand, that is what stops the training, so
  // the button has to find the component before it takes payment.
  rt.popups().Register(MassageStaffKind::kResultPopup, [](plat::GameObject&) {});
  detail->Btn_Training();
  RunFor(0.05);
  EXPECT_EQ(Churu(), 50);
  EXPECT_EQ(int(Massage(0).Staff_Massage_training), 0);
}

}  // namespace
