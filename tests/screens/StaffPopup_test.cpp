/*
 * Drives the staff popup through the player's own taps and checks what its three pages of rows
 * show and where a tap on a row leads. Tests write straight into the live staff tables, open the
 * popup or ask for a redraw, let simulated time pass, then read labels, sprites and active flags
 * from the row components. A changed record shows once the popup opens, the row is refreshed or
 * the runtime steps, so the tests keep to that order. The fixture binds place 0 of both rooms to
 * slot 0, so row 0 starts with a member.
 */
#include <gtest/gtest.h>

#include "core/ScreenControl.h"
#include "platform/tween.h"
#include "screens/StaffFixture.h"
#include "screens/UI_Staff_Business_Detail.h"
#include "screens/UI_Staff_Business_Info.h"
#include "screens/UI_Staff_Employee.h"
#include "services/ToolAdsManager.h"
#include "tables/Json_Staff_Business.h"

namespace {

class StaffPopupTest : public StaffFixture {
 protected:
  // Goes through the popup's singleton with an unchecked index, so the popup must be open and the
  // massage page built before a call.
  UI_Staff_Massage_Info* Massage_Row(int n) {
    return UI_Staff::instance->List_Massage_Staff[size_t(n)]->GetComponent<UI_Staff_Massage_Info>();
  }
  // The business list is filled when that tab is first shown, so a test selects the business page
  // before calling this.
  UI_Staff_Business_Info* Business_Row(int n) {
    return UI_Staff::instance->List_Business_Staff[size_t(n)]->GetComponent<UI_Staff_Business_Info>();
  }
};

TEST_F(StaffPopupTest, TheStaffButtonOpensTheRoomsTabAndTheTabsSwitchPages) {
  auto* staff = Open_Staff_Popup();
  ASSERT_TRUE(staff);
  EXPECT_TRUE(staff->Menu_Massage->activeSelf()) << "the massage room opens the massage page";
  EXPECT_FALSE(staff->Menu_Business->activeSelf());
  EXPECT_EQ(staff->Btn_Massage->image->sprite, "Tab_On");
  ASSERT_TRUE(player.Tap(std::string(UI_Staff::kPopup) + "/Btn_Hair"));
  EXPECT_TRUE(staff->Menu_Hair->activeSelf());
  EXPECT_FALSE(staff->Menu_Massage->activeSelf());
  EXPECT_EQ(staff->Btn_Massage->image->sprite, "Tab_Off");
  EXPECT_EQ(staff->Btn_Hair->image->sprite, "Tab_On");
  // 3 matches none of the three pages: such a selection must leave all pages hidden and all tabs
  // off, not keep the last page up.
  staff->Select_Menu(3);
  for (plat::GameObject* page : {staff->Menu_Business, staff->Menu_Massage, staff->Menu_Hair})
    EXPECT_FALSE(page->activeSelf());
  for (plat::GameObject* tab : {staff->Btn_Business, staff->Btn_Massage, staff->Btn_Hair})
    EXPECT_EQ(tab->image->sprite, "Tab_Off");
}

// A page's rows are made when its tab is first shown, once however often the tabs are switched.
TEST_F(StaffPopupTest, EveryPageShowsItsRowsOnceHoweverOftenItsTabIsChosen) {
  auto* staff = Open_Staff_Popup();
  ASSERT_TRUE(staff);
  // Hair and business are chosen twice, and massage comes back after being the opening page, so a
  // page that rebuilt its rows on selection would end up with doubled ones.
  for (const char* tab : {"Btn_Business", "Btn_Hair", "Btn_Massage", "Btn_Hair", "Btn_Business"})
    ASSERT_TRUE(player.Tap(std::string(UI_Staff::kPopup) + "/" + tab));
  const struct {
    plat::GameObject* page;
    const std::vector<plat::GameObject*>& rows;
    size_t count;
  } pages[] = {{staff->Menu_Business, staff->List_Business_Staff, 5},
               {staff->Menu_Massage, staff->List_Massage_Staff, 6},
               {staff->Menu_Hair, staff->List_Hair_Staff, 4}};
  for (const auto& p : pages) {
    EXPECT_EQ(p.rows.size(), p.count) << p.page->name;
    // The list's size alone is not enough: refilling the list could leave the earlier row objects
    // parented to the page, and the child count shows them.
    EXPECT_EQ(p.page->children().size(), p.count) << "rows made twice: " << p.page->name;
  }
  EXPECT_TRUE(player.Tap(std::string(UI_Staff::kPopup) + "/Row_Business_1")) << "a row of the page shown takes taps";
}

TEST_F(StaffPopupTest, RowsShowTheirMemberOrTheHireOffer) {
  // The look is used as it stands in the portrait's sprite name but one higher in the name key:
  // look 9 gives Massage_Staff_Portrait_9 and Staff_Massage_10_Name.
  Hire_Massage(1, 1, 5, 20, /*look*/ 9);
  Bind_Massage(1);
  Massage(0).Staff_Massage_work = 1;
  Open_Staff_Popup();
  auto* working = Massage_Row(0);
  EXPECT_TRUE(working->Staff_Info->activeSelf());
  EXPECT_TRUE(working->Staff_Working->activeSelf());
  EXPECT_FALSE(working->Staff_Rest_Icon->activeSelf());
  EXPECT_FLOAT_EQ(working->Staff_Tired_Gauage->image->fillAmount, 0.5f);
  EXPECT_EQ(Label_Of(Massage_Row(1)->Staff_Name), Text("Staff_Massage_10_Name"));
  EXPECT_EQ(Massage_Row(1)->Staff_Icon->image->sprite, "Massage_Staff_Portrait_9");
  auto* empty = Massage_Row(2);
  EXPECT_EQ(Label_Of(empty->Staff_Name), Text("Button_Employ"));
  EXPECT_FALSE(empty->Staff_Info->activeSelf());
  EXPECT_TRUE(empty->Staff_Employee->activeSelf());
  // The row holds a record object even where nobody is bound; get at 0 marks the place as empty.
  EXPECT_EQ(int(empty->Staff_Massage->Staff_Massage_get), 0) << "a blank record for an empty place";
}

// Fault: hours past a day wrapped around, so a 25-hour rest read 1h.
TEST_F(StaffPopupTest, TheRestLeftReadsInWholeHoursMinutesAndSeconds) {
  struct Case {
    double seconds;
    std::string text;
  };
  // From an hour up the text leads with hours and minutes, below it with minutes and seconds: 3660
  // reads 1h 1m and 90 reads 1m 30s.
  const Case cases[] = {
      {25 * 3600, "25h "}, {25 * 3600 + 60, "25h 1m"}, {3600, "1h "}, {3660, "1h 1m"}, {90, "1m 30s"}, {60, "1m "},
      {59, "59s"}};
  Open_Staff_Popup();
  for (const Case& c : cases) {
    Massage(0).Staff_Massage_work = 2;
    Massage(0).Staff_Massage_time = c.seconds;
    Massage_Row(0)->Refresh();
    rt.Step();
    // Compared as a prefix, cut to the length of the expected text, so what follows "1h " or "1m "
    // in the label is not checked.
    EXPECT_EQ(Label_Of(Massage_Row(0)->Staff_Time).substr(0, c.text.size()), c.text) << c.seconds;
    EXPECT_TRUE(Massage_Row(0)->Staff_Time_icon->activeSelf());
  }
  // No Refresh is called here: work stays 2, and the row has to notice the zero by itself during
  // the next step.
  Massage(0).Staff_Massage_time = 0;
  rt.Step();
  EXPECT_FALSE(Massage_Row(0)->Staff_Time_icon->activeSelf()) << "no rest left: no time icon";
}

// Fault: every redraw of a resting row started another alternation and never stopped the last.
TEST_F(StaffPopupTest, RedrawingARestingRowKeepsOneAlternationOfNameAndTime) {
  // 3000 s of rest outlasts the roughly 14 s simulated below, so the rest cannot run out midway
  // and change the row's state.
  Rest_Massage_On(0, 0, 3000);
  Open_Staff_Popup();
  auto* row = Massage_Row(0);
  EXPECT_FLOAT_EQ(row->Staff_Name->color.a, 0.0f) << "the name starts hidden behind the time";
  EXPECT_TRUE(row->Staff_Rest_Icon->activeSelf());
  EXPECT_FALSE(row->Staff_Working->activeSelf());
  rt.Step();
  // Taken after a step, so the alternation from opening the popup is already counted. If the five
  // redraws below each added another, the count would rise.
  const size_t once = rt.tweens().ActiveCount();
  for (int i = 0; i < 5; ++i) UI_Staff::instance->Refresh_Staff_Massage();
  rt.Step();
  EXPECT_EQ(rt.tweens().ActiveCount(), once);
  // The name's alpha is sampled about 3.0, 4.6 and 9.2 s after opening. With turns of 4.5 s, the
  // first sample falls inside the time's turn and the other two just after a change is complete.
  RunFor(3.0);
  EXPECT_LT(row->Staff_Name->color.a, 0.2f);
  RunFor(1.6);
  EXPECT_FLOAT_EQ(row->Staff_Name->color.a, 1.0f) << "the name is back 4.5 s later";
  EXPECT_FLOAT_EQ(row->Staff_Time->color.a, 0.0f);
  RunFor(4.6);
  EXPECT_FLOAT_EQ(row->Staff_Name->color.a, 0.0f) << "and gives way to the time again";
  // The name was last seen at alpha 0, so Refresh on an idle member has to bring it back to full.
  Massage(0).Staff_Massage_work = 0;
  row->Refresh();
  RunFor(5.0);
  EXPECT_FLOAT_EQ(row->Staff_Name->color.a, 1.0f) << "an idle member's name stays";
}

TEST_F(StaffPopupTest, TappingARowOpensItsDetailOrTheHirePopupForThatPlace) {
  // Registers the hire popup as a root with just its component, which is enough to show it and to
  // receive the place number.
  rt.popups().Register("UI-Popup_Employee_Staff_Select",
                       [](plat::GameObject& root) { root.AddComponent<UI_Staff_Employee>(); });
  Open_Staff_Popup();
  ASSERT_TRUE(player.Tap(std::string(UI_Staff::kPopup) + "/Row_Massage_0"));
  RunFor(0.05);
  ASSERT_TRUE(UI_Staff_Massage_Detail::instance);
  EXPECT_EQ(UI_Staff_Massage_Detail::instance->staff_num, 0);
  rt.popups().Hide(MassageStaffKind::kDetailPopup);
  RunFor(0.05);

  // Nobody is bound to place 3, so the tap closes the staff popup and switches to the rest room
  // first; the hire popup follows a little later, hence the second wait.
  ASSERT_TRUE(player.Tap(std::string(UI_Staff::kPopup) + "/Row_Massage_3"));
  RunFor(0.05);
  EXPECT_FALSE(Shown(UI_Staff::kPopup));
  EXPECT_EQ(ScreenControl::instance->Room_Num, ScreenControl::kRestRoom);
  RunFor(0.2);
  plat::GameObject* hire = rt.popups().Visible("UI-Popup_Employee_Staff_Select");
  ASSERT_TRUE(hire);
  EXPECT_EQ(hire->GetComponent<UI_Staff_Employee>()->staff_massage_inven, 3);
}

TEST_F(StaffPopupTest, TheTutorialKeepsTheBannerAwayAndOtherwiseItIsAskedForOnce) {
  GameManager::instance->isTutorial = true;
  auto* staff = Open_Staff_Popup();
  EXPECT_FALSE(staff->loadBanner);
  EXPECT_FALSE(ToolAdsManager::instance->isBanner);
  // Closed and opened again so that the popup's opening runs once more, this time with the
  // tutorial flag off.
  rt.popups().Hide(UI_Staff::kPopup);
  RunFor(0.05);
  GameManager::instance->isTutorial = false;
  staff = Open_Staff_Popup();
  EXPECT_TRUE(staff->loadBanner);
  EXPECT_TRUE(ToolAdsManager::instance->isBanner);
}

TEST_F(StaffPopupTest, BusinessRowsShowTheirRolesLockAndWorkAndALockedWigRoleSaysWhy) {
  auto& roles = Json_Staff_Business::instance->List_Business_Staff;
  ASSERT_EQ(roles.size(), 5u);
  // Role 0 is hired but idle, which gives it the Zzz icon. Roles 1 and 4 are both unhired, yet
  // differ when tapped: role 1 stays silent and role 4 explains itself.
  roles[0]->Staff_Business_get = 2;
  roles[0]->Staff_Business_work = 0;
  roles[0]->Staff_Business_rest_time = 1e6;
  roles[1]->Staff_Business_get = 0;
  roles[4]->Staff_Business_get = 0;
  auto* staff = Open_Staff_Popup();
  staff->Select_Menu(UI_Staff::kBusinessStaff);
  RunFor(0.05);
  EXPECT_EQ(Label_Of(Business_Row(0)->Staff_Name), Text(roles[0]->Staff_Business_name));
  EXPECT_TRUE(Business_Row(0)->Work_Icon->activeSelf());
  EXPECT_EQ(Business_Row(0)->Work_Icon->image->sprite, "Effect_Zzz");
  EXPECT_TRUE(Business_Row(1)->Staff_Locked->activeSelf());
  EXPECT_FLOAT_EQ(Business_Row(0)->Staff_Icon->color.r, 1.0f) << "a hired role's portrait is white";
  EXPECT_LT(Business_Row(1)->Staff_Icon->color.r, 1.0f) << "a role not hired is greyed";
  EXPECT_FALSE(Business_Row(1)->Work_Icon->activeSelf());

  // The silent row is tapped before the one that speaks: once row 4's message is up, the banner's
  // active flag could no longer prove row 1's silence.
  GameManager::instance->Canvas_SystemMessage->SetActive(false);
  ASSERT_TRUE(player.Tap(std::string(UI_Staff::kPopup) + "/Row_Business_1"));
  EXPECT_FALSE(GameManager::instance->Canvas_SystemMessage->activeSelf()) << "a locked role says nothing";
  ASSERT_TRUE(player.Tap(std::string(UI_Staff::kPopup) + "/Row_Business_4"));
  EXPECT_TRUE(Said("Popup_Business_Lock_Message_00")) << Message();

  // No redraw is asked for; the row has to pick up the full timer while frames run.
  roles[0]->Staff_Business_time = 1e9;
  RunFor(0.05);
  EXPECT_TRUE(Business_Row(0)->Staff_Upgrade->activeSelf()) << "a full level-up timer shows its mark";
}

TEST_F(StaffPopupTest, AHiredRolesRowOpensTheDetailOfThatRole) {
  auto& roles = Json_Staff_Business::instance->List_Business_Staff;
  // With get above 0 the tap leads to the detail. Expecting staff_num 2 shows that the row handed
  // on its own number and not a default of 0.
  roles[2]->Staff_Business_get = 1;
  auto* staff = Open_Staff_Popup();
  staff->Select_Menu(UI_Staff::kBusinessStaff);
  RunFor(0.05);
  ASSERT_TRUE(player.Tap(std::string(UI_Staff::kPopup) + "/Row_Business_2"));
  RunFor(0.3);
  plat::GameObject* detail = rt.popups().Visible(UI_Staff_Business_Info::kDetailPopup);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->GetComponent<UI_Staff_Business_Detail>()->staff_num, 2);
}

}  // namespace
