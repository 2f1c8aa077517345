/*
 * Checks how staff are hired: the hire popup rolls a candidate, the result card shows it, and
 * keeping it writes the staff record, binds it to a place and takes the churu. Between roll and
 * keep the candidate lives in EmployeeManager alone, so leaving the card costs nothing and a
 * watched video can replace it. Other tests cover the refusals, the daily gift, the button delay,
 * the spot that opens the popup and the texts of the rolled looks. Each test reaches its state by
 * writing the player's rows before the popup opens.
 */
#include "screens/UI_Staff_Employee.h"

#include <gtest/gtest.h>

#include "HireFixture.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "screens/UI_Staff_Employee_Kinds.h"
#include "screens/UI_Staff_Employee_Result.h"
#include "services/ADManager.h"
#include "shop/EmployeeManager.h"

namespace {

constexpr const char* kHire = UI_Staff_Employee::kPopup;
constexpr const char* kCard = UI_Staff_Employee_Result::kPopup;

class HireTest : public HireFixture {
 protected:
  // The hire popup as the staff popup opens it, past the moment its buttons come alive.
  UI_Staff_Employee* Open_Hire(int massagePlace = -1, int hairPlace = -1) {
    // The places are set right after the popup is shown, and -1 means that none is named, so the
    // hire looks for one itself. The wait goes a little past the delay, because a tap before it
    // has no effect.
    plat::GameObject* popup = rt.popups().Show(kHire);
    auto* hire = popup ? popup->GetComponentInChildren<UI_Staff_Employee>() : nullptr;
    if (hire) hire->staff_massage_inven = massagePlace, hire->staff_hair_inven = hairPlace;
    RunFor(UI_Staff_Employee::kDelaySeconds + 0.1);
    return hire;
  }
  // True means the tap reached the button, not that anyone was hired. Tests look for the card to
  // tell the two apart.
  bool Tap_Hire(const char* kind) { return player.Tap(std::string(kHire) + "/Btn_Employee_" + kind); }
  bool Keep() { return player.Tap(std::string(kCard) + "/Btn_Pick"); }
  static const List<Data_Massage_Inven>& Places() { return Json_Staff_Massage_Inven::instance->List_Massage_Inven; }
  static const List<Data_Staff_Massage>& Staff() { return Json_Staff_Massage::instance->List_Massage_Staff; }
  static void Open_Hair_Shop() { Json_UserData::instance->UserData->UserData_Hair_Open = 1; }
};

// The unfinished tutorial makes the massage hire free and gives the candidate a fixed look, while
// the hair hire keeps its price of 30.
TEST_F(HireTest, TheFirstHireIsFreeForMassageOnlyAndKeepingItEndsTheHireTutorial) {
  auto& tutorial = Json_Tutorial::instance->Tutorial_EmployeeStaff;
  for (auto& page : tutorial) page->Tutorial_Get = 0;
  // With no churu at all, the hire can only go through if it is really free.
  Set_Churu(0);
  UI_Staff_Employee* hire = Open_Hire();
  ASSERT_TRUE(hire);
  EXPECT_EQ(hire->massage_employee_price, 0);
  EXPECT_EQ(hire->massage_price_txt->label->text, Text("Restroom_Free"));
  EXPECT_EQ(hire->hair_employee_price, 30);
  EXPECT_EQ(hire->hair_price_txt->label->text, "30");

  ASSERT_TRUE(Tap_Hire("Massage"));
  ASSERT_TRUE(Shown(kCard));
  EXPECT_FALSE(Shown(kHire));
  EXPECT_EQ(int(EmployeeManager::instance->Employee_Data_Massage->Staff_Massage_type), EmployeeManager::kTutorialLook);
  ASSERT_TRUE(Keep());
  EXPECT_FALSE(Shown(kCard));
  EXPECT_EQ(Churu(), 0);
  EXPECT_EQ(int(Staff()[0]->Staff_Massage_get), 1);
  // Place 0 holding record 0 shows that the free hire is bound in the same way as a paid one.
  EXPECT_EQ(int(Places()[0]->Staff_Massage_inven_index), 0);
  EXPECT_TRUE(Json_Tutorial::IsDone(tutorial));
}

// The hire is paid when the candidate is kept; before, the churu stays.
TEST_F(HireTest, TheChuruIsTakenWhenTheCandidateIsKeptNotAtTheRoll) {
  Set_Churu(100);
  Open_Hire();
  ASSERT_TRUE(Tap_Hire("Massage"));
  ASSERT_TRUE(Shown(kCard));
  // The roll has been made, yet all 100 are still there; the 30 go at the keep and leave 70.
  EXPECT_EQ(Churu(), 100);
  EXPECT_EQ(int(Staff()[0]->Staff_Massage_get), 0) << "nothing is written before the keep";
  ASSERT_TRUE(Keep());
  EXPECT_EQ(Churu(), 70);
  // The player's data row must agree with the shown amount, since that row is what counts as the
  // saved balance.
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Churu), 70);
  EXPECT_EQ(int(Staff()[0]->Staff_Massage_get), 1);
}

TEST_F(HireTest, ACardLeftWithoutAKeepCostsNothingAcrossARestart) {
  Set_Churu(100);
  // Taken before the roll, so the comparison after the restart does not depend on how many staff
  // the player starts with.
  const int hired = Json_Staff_Massage::instance->Count_Staff_Massage();
  Open_Hire();
  ASSERT_TRUE(Tap_Hire("Massage"));
  ASSERT_TRUE(Shown(kCard));
  RunFor(1);
  // Loads the first scene again as a restart would, with the card still open and the candidate not
  // kept.
  rt.LoadScene(0);
  ASSERT_TRUE(RunUntilMainStarted());
  RunFor(1);
  EXPECT_EQ(Churu(), 100);
  EXPECT_EQ(Json_Staff_Massage::instance->Count_Staff_Massage(), hired);
  // Reached through the instance again, with no row kept from before the reload. -1 is a place
  // without staff.
  EXPECT_EQ(int(Json_Staff_Massage_Inven::instance->List_Massage_Inven[0]->Staff_Massage_inven_index), -1);
}

// Each refusal says why, shows no card and takes no churu.
TEST_F(HireTest, RefusalsSayWhyAndPayNothing) {
  struct Case {
    const char* name;
    const char* kind;
    int churu;
    // Runs after the common reset and before the popup opens, so a case states only what differs
    // from an empty shop.
    std::function<void()> arrange;
    const char* message;
  };
  const Case cases[] = {
      {"too little churu", "Massage", 29, [] {}, "Popup_Churu_Message_00"},
      {"hair shop closed", "Hair", 100, [] {}, "Popup_Hairshop_Message_01"},
      {"every place taken", "Massage", 100,
       [] {
         // Gives every place a staff number of its own; anything but -1 counts as taken.
         int n = 0;
         for (auto& place : Json_Staff_Massage_Inven::instance->List_Massage_Inven)
           place->Staff_Massage_inven_index = n++;
       },
       "Popup_Employ_Message_00"},
      {"every place cooling down", "Massage", 100,
       [] {
         // The places stay empty here, and the cool-down alone has to rule them out.
         for (auto& place : Json_Staff_Massage_Inven::instance->List_Massage_Inven)
           place->Staff_Massage_inven_cooltime = 60;
       },
       "Popup_Employ_Message_00"},
      // The places are free but no staff record is: nothing may be paid for a hire that cannot be written.
      {"every staff record taken", "Hair", 100,
       [] {
         // The shop must be open in this case, or the closed-shop message would come first and
         // hide the check on the records.
         Open_Hair_Shop();
         for (auto& staff : Json_Staff_Hair::instance->List_Staff_Hair) staff->Staff_Hair_get = 1;
       },
       "Popup_Employ_Message_00"},
  };
  for (const Case& c : cases) {
    // Clears staff, shop and churu left by the case before, then applies this case's own change.
    Empty_Staff();
    Json_UserData::instance->UserData->UserData_Hair_Open = 0;
    Set_Churu(c.churu);
    c.arrange();
    Open_Hire();
    ASSERT_TRUE(Tap_Hire(c.kind)) << c.name;
    EXPECT_FALSE(Shown(kCard)) << c.name;
    EXPECT_TRUE(Shown(kHire)) << c.name;
    EXPECT_EQ(Banner(), Text(c.message)) << c.name;
    EXPECT_EQ(Churu(), c.churu) << c.name;
    rt.popups().Hide(kHire);
    // Long enough for the banner to pass, so the next case reads its own message.
    RunFor(2.5);
  }
}

// A place and its staff record always share one number, so the place never points at a record it does not hold.
TEST_F(HireTest, APlaceAndItsStaffRecordShareOneNumber) {
  struct Case {
    const char* name;
    int named;         // the place the staff row names, -1 none
    int takenRecord;   // a record already taken while its place is empty
    int coolingPlace;  // a place on its cool-down
    int expected;
  };
  // In the first case place 0 is empty but record 0 is taken, so the search moves on to number 1
  // for both. A named place skips the search: place 0 is used in spite of its 60 seconds of
  // cool-down, and place 3 although record 1 is taken.
  for (Case c : {Case{"first free place whose record is free", -1, 0, -1, 1},
                 Case{"a cooling place is passed over", -1, -1, 0, 1},
                 Case{"a named place is used without the cool-down test", 0, -1, 0, 0},
                 Case{"a named place later in the list", 3, 1, -1, 3}}) {
    Empty_Staff();
    Set_Churu(100);
    if (c.takenRecord >= 0)
      Json_Staff_Massage::instance->List_Massage_Staff[size_t(c.takenRecord)]->Staff_Massage_get = 1;
    if (c.coolingPlace >= 0) Places()[size_t(c.coolingPlace)]->Staff_Massage_inven_cooltime = 60;
    Open_Hire(c.named);
    ASSERT_TRUE(Tap_Hire("Massage")) << c.name;
    ASSERT_TRUE(Keep()) << c.name;
    // All places are checked, so a hire that bound a second one as well would fail.
    for (size_t p = 0; p < Places().size(); ++p) {
      const int bound = Places()[p]->Staff_Massage_inven_index;
      EXPECT_EQ(bound, int(p) == c.expected ? c.expected : -1) << c.name << ", place " << p;
    }
    EXPECT_EQ(int(Staff()[size_t(c.expected)]->Staff_Massage_get), 1) << c.name;
    // The link has to hold in both directions: the place names the record, and the record names
    // the place.
    EXPECT_EQ(int(Staff()[size_t(c.expected)]->Staff_Massage_inven), c.expected) << c.name;
    RunFor(0.5);
  }
}

TEST_F(HireTest, AWatchedVideoRollsAgainForTheSamePlaceAndTheHireIsPaidOnce) {
  Set_Churu(100);
  Open_Hair_Shop();
  Open_Hire();
  ASSERT_TRUE(Tap_Hire("Hair"));
  auto* hire = EmployeeManager::instance;
  // Later compared as the same object, not by look, since a new roll may well give the same look
  // again.
  const auto first = hire->Employee_Data_Hair;
  ASSERT_TRUE(first);

  ASSERT_TRUE(player.Tap(std::string(kCard) + "/Btn_Repick"));
  // False stands for a video that was not watched to its end, so no new roll may follow.
  ADManager::instance->Paid(PlacementReward{}, false);
  EXPECT_EQ(hire->Employee_Data_Hair, first) << "an unfinished video changes nothing";

  ASSERT_TRUE(player.Tap(std::string(kCard) + "/Btn_Repick"));
  ADManager::instance->Paid(PlacementReward{}, true);
  ASSERT_TRUE(hire->Employee_Data_Hair);
  EXPECT_NE(hire->Employee_Data_Hair, first);
  // The new candidate keeps place 0; a repick changes who is hired, not where.
  EXPECT_EQ(int(hire->Employee_Data_Hair->Staff_Hair_inven), 0);
  EXPECT_EQ(Churu(), 100);
  auto* card = UI_Staff_Employee_Result::instance;
  ASSERT_TRUE(card);
  // Types count from 0 and name keys from 01, with two digits: type 8 gives 09 and type 9 gives
  // 10. That is why the zero is added below 9 and not below 10.
  const std::string name = "Staff_Hair_" + std::string(int(hire->Employee_Data_Hair->Staff_Hair_type) < 9 ? "0" : "") +
                           std::to_string(int(hire->Employee_Data_Hair->Staff_Hair_type) + 1) + "_Name";
  EXPECT_EQ(card->T_Name->label->text, Text("Restroom_Name") + " " + Text(name)) << "the card shows the new roll";

  ASSERT_TRUE(Keep());
  // Two candidates were rolled, but the 30 is taken once, for the one that is kept.
  EXPECT_EQ(Churu(), 70);
  EXPECT_EQ(int(Json_Staff_Hair::instance->List_Staff_Hair[0]->Staff_Hair_get), 1);
  EXPECT_EQ(int(Json_Staff_Hair_Inven::instance->List_Hair_Inven[0]->Staff_Hair_inven_index), 0);
}

// The video is started before the keep and pays out after it. By then there is no candidate left
// to replace, so the hired record must stay the same and no second price is taken.
TEST_F(HireTest, AVideoThatEndsAfterTheKeepRollsNothing) {
  Set_Churu(100);
  Open_Hire();
  ASSERT_TRUE(Tap_Hire("Massage"));
  ASSERT_TRUE(player.Tap(std::string(kCard) + "/Btn_Repick"));
  ASSERT_TRUE(Keep());
  const auto kept = Staff()[0];
  ADManager::instance->Paid(PlacementReward{}, true);
  EXPECT_EQ(Staff()[0], kept);
  EXPECT_FALSE(EmployeeManager::instance->Has_Candidate());
  EXPECT_EQ(Churu(), 70);
}

TEST_F(HireTest, BeforeStartUpHasEndedTheCardOffersNoVideo) {
  Set_Churu(100);
  Open_Hire();
  ASSERT_TRUE(Tap_Hire("Massage"));
  const auto candidate = EmployeeManager::instance->Employee_Data_Massage;
  // Makes the game look as if start-up were still going on. The repick is then answered with a
  // banner, and a reward that arrives anyway finds no request to fulfil.
  GameManager::instance->isGameInitialize = false;
  ASSERT_TRUE(player.Tap(std::string(kCard) + "/Btn_Repick"));
  ADManager::instance->Paid(PlacementReward{}, true);
  // Set back before the checks, so the rest of the run sees a started game.
  GameManager::instance->isGameInitialize = true;
  EXPECT_EQ(Banner(), Text("Popup_Tutorial_Return_00"));
  EXPECT_EQ(EmployeeManager::instance->Employee_Data_Massage, candidate);
}

TEST_F(HireTest, HireButtonsAreDeadUntilTheDelayAndOnlyAClickOnThePressedButtonHires) {
  Set_Churu(100);
  plat::GameObject* popup = rt.popups().Show(kHire);
  ASSERT_TRUE(popup);
  rt.Step();
  // The tap itself succeeds, because the button is there; it just must not lead to a card yet.
  ASSERT_TRUE(Tap_Hire("Massage"));
  EXPECT_FALSE(Shown(kCard)) << "before the delay";
  RunFor(UI_Staff_Employee::kDelaySeconds);
  plat::GameObject* massage = popup->Find("Btn_Employee_Massage");
  plat::GameObject* hair = popup->Find("Btn_Employee_Hair");
  // Pressing one button and releasing over the other is not a click on either, so neither kind may
  // be hired.
  rt.Press(hair);
  rt.Release(massage);
  EXPECT_FALSE(Shown(kCard)) << "the press went to the other button";
  ASSERT_TRUE(Tap_Hire("Massage"));
  EXPECT_TRUE(Shown(kCard));
}

TEST_F(HireTest, TheDailyGiftCreditsThirtyChuruOnceADay) {
  Set_Churu(5);
  Json_UserData::instance->UserData->UserData_Free_Employee = 0;
  UI_Staff_Employee* hire = Open_Hire();
  ASSERT_TRUE(hire);
  EXPECT_TRUE(hire->Get_Churu->activeInHierarchy());
  EXPECT_FALSE(hire->Got_Churu->activeInHierarchy());
  ASSERT_TRUE(player.Tap(std::string(kHire) + "/Get_Churu"));
  // Called directly because the button is hidden once the gift is taken. The second call must add
  // nothing: 5 + 30 stays 35.
  hire->Get_FreeChuru();
  EXPECT_EQ(Churu(), 35);
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Free_Employee), 1);
  EXPECT_FALSE(hire->Get_Churu->activeInHierarchy());
  EXPECT_TRUE(hire->Got_Churu->activeInHierarchy());
}

TEST_F(HireTest, TheHireSpotOpensThePopupOnlyWhenNothingElseIsOpen) {
  plat::GameObject* spot = rt.CreateObject("UI_Employee_Staff_Select", rt.sceneRoot());
  spot->AddComponent<UI_Employee_Staff_Select>();
  // Gives the new component a frame to start before it is tapped.
  rt.Step();
  rt.popups().Show("UI-Popup_Menu");
  rt.Tap(spot);
  EXPECT_FALSE(Shown(kHire)) << "another popup is open";
  rt.popups().Hide("UI-Popup_Menu");
  rt.Step();
  // The pointer leaves between press and release, which has to cancel the click.
  rt.Press(spot);
  rt.PointerExit(spot);
  rt.Release(spot);
  EXPECT_FALSE(Shown(kHire)) << "the pointer left the spot";
  EXPECT_EQ(GameManager::instance->Select_Guest, nullptr);
  rt.Tap(spot);
  EXPECT_TRUE(Shown(kHire));
  // The spot must not stay behind as the selected guest, neither after a cancelled press nor after
  // one that opens the popup.
  EXPECT_EQ(GameManager::instance->Select_Guest, nullptr);
}

// Every look a roll can give has a name, greetings and a dictionary row to be met in.
TEST_F(HireTest, EveryRolledLookHasANameGreetingsAndADictionaryRow) {
  const auto& texts = Json_TextData::instance->readJson;
  for (const char* kind : {hire_kinds::kMassage, hire_kinds::kHair}) {
    // Looks are drawn, not listed, so a look is tested only if it comes up; 300 rolls for each
    // kind make that likely.
    for (int roll = 0; roll < 300; ++roll) {
      ASSERT_TRUE(hire_kinds::Roll(kind, 0)) << kind;
      const auto candidate = hire_kinds::Current_Candidate();
      ASSERT_TRUE(candidate) << kind;
      char number[16];
      // The type counts from 0 and the text keys from 01, so type 0 looks for the prefix followed
      // by 01_Name.
      std::snprintf(number, sizeof number, "%02d", candidate->type + 1);
      const std::string name = candidate->textPrefix + number + "_Name";
      ASSERT_TRUE(texts.contains(name)) << kind << " look " << candidate->type << " has no name";
      // Greetings are keys into the text table, not the lines themselves, so each one is looked up
      // there and an empty key fails.
      for (const std::string& greeting : candidate->greetings)
        ASSERT_TRUE(!greeting.empty() && texts.contains(greeting)) << kind << " look " << candidate->type;
      ASSERT_FALSE(candidate->portrait.empty()) << kind << " look " << candidate->type;
    }
  }
}

}  // namespace
