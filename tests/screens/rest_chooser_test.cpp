// The rest chooser a free cushion opens: who is listed, who is seated, and
// every refusal, as a person taps them.
#include <gtest/gtest.h>

#include "screens/RestScreensFixture.h"
#include "screens/UI_Staff_Rest.h"
#include "services/ToolAdsManager.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/RestManager.h"
#include "tables/Json_Rest_Cushion.h"

namespace {

// Tests how a staff member gets from the chooser's list onto a cushion. Each test prepares a
// member's work state and tiredness, opens the chooser, picks a row and presses its seat button,
// then compares the member's row with the cushion's row. Both tables have to agree, since the
// member holds the resting state and the cushion holds who is on it. The chooser draws its rows
// from those values, so they are set before it opens.
constexpr const char* kChooser = "UI-Popup_Rest_Staff";

class RestChooserTest : public RestScreensFixture {
 protected:
  void SetUp() override {
    RestScreensFixture::SetUp();
    ASSERT_TRUE(RestManager::instance && RestManager::instance->Cushion(0));
    ASSERT_TRUE(RestManager::instance->Cushion(0)->isEnable) << "the tutorial's cushion";
  }
  // Closes leftovers first, since a chooser that was still open would satisfy the visibility check
  // without the tap having worked.
  bool Open_Chooser() {
    Close_Popups();
    return player.Tap("Spot_Cushion_0") && rt.popups().IsVisible(kChooser);
  }
  // Builds a path such as UI-Popup_Rest_Staff/Massage_Row_0/Btn_Rest; without a part it names the
  // row itself.
  std::string Row(const char* kind, int n, const std::string& part = {}) {
    return std::string(kChooser) + "/" + kind + "_Row_" + std::to_string(n) + (part.empty() ? "" : "/" + part);
  }
  // The table's row, not the cushion in the shop. It is fetched on each call, so a check sees the
  // current values.
  Data_Cushion& Cushion_Row() { return *Json_Rest_Cushion::instance->List_Cushions[0]; }
};

// work and tired are the member's state before the chooser opens, the rest is what must follow.
// refusal is null for a seated member and also for one who is not listed, as there is no row to
// refuse.
struct Choice {
  const char* what;
  int work, tired;
  bool listed, seated;
  const char* refusal;  // the text key of the system message, or null
};

const Choice kChoices[] = {
    {"a tired idle member is seated", kStaffIdle, 5, true, true, nullptr},
    {"an idle member who is not tired is refused", kStaffIdle, 0, true, false, "Popup_Rest_Message_03"},
    {"a resting member is listed and refused", kStaffResting, 5, true, false, "Popup_Rest_Message_00"},
    {"a working member is not listed", kStaffWorking, 5, false, false, nullptr},
};

TEST_F(RestChooserTest, ChoicesAndRefusals) {
  auto member = Staff_Of_Place<Massage_Staff_Kind>(0);
  ASSERT_TRUE(member && int(member->Staff_Massage_get) == 1) << "the tutorial's massage staff member";
  // The cushion stores the member's inventory index, not the position in a list, so the expected
  // number is read from the inventory.
  const int slot = Json_Staff_Massage_Inven::instance->List_Massage_Inven[0]->Staff_Massage_inven_index;
  for (const Choice& c : kChoices) {
    SCOPED_TRACE(c.what);
    member->Staff_Massage_work = c.work;
    member->Staff_Massage_tired = c.tired;
    member->Staff_Massage_time = 0.0;
    // A refusal's text would otherwise remain and be read as the next case's result.
    Clear_Banner();
    ASSERT_TRUE(Open_Chooser());
    EXPECT_EQ(Find(Row("Massage", 0)) != nullptr, c.listed);
    // The empty-page text and the row exclude each other, so exactly one of them is found.
    EXPECT_EQ(Find(std::string(kChooser) + "/Massage_Rest_Null_Text") != nullptr, !c.listed);
    // Without a row there is nothing to tap, so the seating steps are skipped.
    if (!c.listed) continue;
    EXPECT_EQ(Find(Row("Massage", 0, "Staff_Rest_Icon")) != nullptr, c.work == kStaffResting);
    EXPECT_FALSE(Find(Row("Massage", 0, "Btn_Rest"))) << "the seat button waits for the row to be chosen";
    ASSERT_TRUE(player.Tap(Row("Massage", 0)));
    ASSERT_TRUE(player.Tap(Row("Massage", 0, "Btn_Rest")));
    RunFor(0.1);
    // The chooser closes only on success; after a refusal it stays open for another choice.
    EXPECT_EQ(rt.popups().IsVisible(kChooser), !c.seated);
    EXPECT_EQ(int(member->Staff_Massage_work), c.seated ? kStaffResting : c.work);
    // -1 marks a cushion that nobody rests on.
    EXPECT_EQ(int(Cushion_Row().Cushion_staff), c.seated ? slot : -1);
    EXPECT_EQ(Banner(), c.refusal ? Text_Of(c.refusal) : std::string());
    if (c.seated) RestManager::instance->Cushion(0)->Rest_Complete();  // the cushion free for the next case
  }
}

TEST_F(RestChooserTest, OnlyTheChosenRowSeatsAndATabChangeForgetsTheChoice) {
  auto member = Staff_Of_Place<Massage_Staff_Kind>(0);
  member->Staff_Massage_tired = 5;
  // Cleared first, so that a true value after the step can only have been set since.
  ToolAdsManager::instance->isBanner = false;
  ASSERT_TRUE(Open_Chooser());
  rt.Step();
  EXPECT_TRUE(ToolAdsManager::instance->isBanner) << "the chooser asks for the banner when it starts";
  auto* chooser = UI_Staff_Rest::instance;
  ASSERT_TRUE(chooser);
  UI_Staff_Rest_Massage_Info* row = chooser->List_Rest_Massage[0];
  // Calls the handler directly, because a row that is not chosen shows no seat button to tap.
  row->Staff_Rest();
  EXPECT_EQ(int(member->Staff_Massage_work), kStaffIdle) << "a row that is not chosen seats nobody";

  ASSERT_TRUE(player.Tap(Row("Massage", 0)));
  ASSERT_TRUE(player.Tap(std::string(kChooser) + "/Btn_Hair"));
  // Coming back shows the same page again, but the choice made before the change must be gone.
  ASSERT_TRUE(player.Tap(std::string(kChooser) + "/Btn_Massage"));
  EXPECT_EQ(chooser->Select_Staff, nullptr);
  EXPECT_FALSE(Find(Row("Massage", 0, "Btn_Rest")));
  row->Staff_Rest();
  EXPECT_EQ(int(member->Staff_Massage_work), kStaffIdle);
  EXPECT_EQ(int(Cushion_Row().Cushion_staff), -1);
}

TEST_F(RestChooserTest, AHairMemberIsSeatedFromTheHairPage) {
  auto hair = Hire<Hair_Staff_Kind>(0);
  ASSERT_TRUE(hair);
  hair->Staff_Hair_tired = 3;
  ASSERT_TRUE(Open_Chooser());
  EXPECT_FALSE(Find(Row("Hair", 0))) << "the massage page comes first";
  ASSERT_TRUE(player.Tap(std::string(kChooser) + "/Btn_Hair"));
  ASSERT_TRUE(player.Tap(Row("Hair", 0)));
  ASSERT_TRUE(player.Tap(Row("Hair", 0, "Btn_Rest")));
  EXPECT_EQ(int(hair->Staff_Hair_work), kStaffResting);
  EXPECT_EQ(int(Cushion_Row().Cushion_position), 1);
  EXPECT_FALSE(rt.popups().IsVisible(kChooser));
}

TEST_F(RestChooserTest, ARestTimeIsDrawnInMinutesFirstThenInTheCountdownsForm) {
  auto member = Staff_Of_Place<Massage_Staff_Kind>(0);
  member->Staff_Massage_work = kStaffResting;
  // 3725 seconds are 62 minutes and 5 seconds, or 1 hour, 2 minutes and 5 seconds. The first
  // drawing does not split off hours, and the countdown's form drops the seconds.
  member->Staff_Massage_time = 3725.0;
  ASSERT_TRUE(Open_Chooser());
  plat::GameObject* time = Find(Row("Massage", 0, "Staff_Time"));
  ASSERT_TRUE(time);
  EXPECT_EQ(time->label->text, "62m 5s");
  // One frame is enough for the countdown to redraw the label.
  rt.Step();
  EXPECT_EQ(time->label->text, "1h 2m");
}

TEST_F(RestChooserTest, OpenedByNameAloneItListsTheMassagePageAndSeatsOnTheFirstFreeCushion) {
  auto member = Staff_Of_Place<Massage_Staff_Kind>(0);
  member->Staff_Massage_tired = 5;
  const int slot = Json_Staff_Massage_Inven::instance->List_Massage_Inven[0]->Staff_Massage_inven_index;
  // No cushion was tapped, so the chooser has none given and must find a free one, here cushion 0.
  ASSERT_TRUE(rt.popups().Show(kChooser));
  rt.Step();
  ASSERT_TRUE(player.Tap(Row("Massage", 0)));
  ASSERT_TRUE(player.Tap(Row("Massage", 0, "Btn_Rest")));
  EXPECT_EQ(int(member->Staff_Massage_work), kStaffResting);
  EXPECT_EQ(int(Cushion_Row().Cushion_staff), slot);
}

}  // namespace
