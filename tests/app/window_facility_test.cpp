// The facility screens in the window: a player opens the facility menu with
// the mouse, buys a massage table's look and then equips another.
#include <gtest/gtest.h>

#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "platform/screen_capture.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "shop/Data_MassageTable.h"
#include "shop/MassageManager.h"
#include "tables/Json_MassageObject.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

class WindowFacilityTest : public WindowHarness {};

TEST_F(WindowFacilityTest, AMouseOpensTheFacilityMenuBuysATableAndEquipsAnotherLook) {
  GameOnDisk game(TempFile("game_facility"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  // Popups left open by the boot are closed first, so the clicks start from the bare shop and the
  // IsAnyVisible check after the purchase isn't tripped by one of them.
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  // A fixed purse makes the price check exact: the first purchase must leave 5000 less the
  // Massage_buy of row 0.
  ResourcesManager::instance->Value_Apple = 5000;
  ResourcesManager::instance->Value_Honor = 50;
  Settle(fe);
  auto click = [&](const std::string& path) { return ClickPath(fe, game.rt, path); };
  auto snapshot = [&](const char* name) { ExpectPainted(fe, name); };
  const std::string detail = facility::kDetailPopups[facility::kMassage];
  // Row n belongs to the look picked with Item_n. The rows are held by reference and read again
  // after each click, so the checks see what that click changed.
  auto& rows = Json_MassageObject::instance->List_Massage_Table_02;
  auto* table = MassageManager::instance->List_Massage[1]->GetComponent<Data_MassageTable>();
  // The table must start disabled, or finding it enabled after the purchase would prove nothing.
  ASSERT_FALSE(table->isEnable);

  ASSERT_TRUE(click("Btn_Facility"));
  ASSERT_TRUE(game.rt.popups().IsVisible(UI_Facility::kPopup));
  snapshot("facility_menu.png");
  ASSERT_TRUE(click(std::string(UI_Facility::kPopup) + "/Icon_Table_02"));
  ASSERT_TRUE(game.rt.popups().IsVisible(detail));
  snapshot("facility_detail.png");
  ASSERT_TRUE(click(detail + "/Button_Buy"));
  // Massage_get marks a look as owned and Massage_set as equipped; buying sets both.
  EXPECT_EQ(int(rows[0]->Massage_get), 1);
  EXPECT_EQ(int(rows[0]->Massage_set), 1);
  EXPECT_TRUE(table->isEnable) << "the first look bought builds the second table";
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), 5000 - int(rows[0]->Massage_buy));
  // The purchase closes the menu and the detail popup, so the next visit begins at Btn_Facility
  // again.
  EXPECT_FALSE(game.rt.popups().IsAnyVisible());

  ASSERT_TRUE(click("Btn_Facility"));
  ASSERT_TRUE(click(std::string(UI_Facility::kPopup) + "/Icon_Table_02"));
  ASSERT_TRUE(click(detail + "/Item_1"));
  ASSERT_TRUE(click(detail + "/Button_Buy"));
  EXPECT_EQ(int(rows[1]->Massage_set), 1);
  // Owning the second look of a table earns a report: its card comes first, and its button grows in.
  game.rt.RunFor(2.0);
  Settle(fe);
  ASSERT_TRUE(click("Button_Confirm"));
  game.rt.RunFor(1.0);
  ASSERT_TRUE(click("Btn_Facility"));
  ASSERT_TRUE(click(std::string(UI_Facility::kPopup) + "/Icon_Table_02"));
  ASSERT_TRUE(click(detail + "/Item_0"));
  // Read after the second purchase has been paid for, so the last check measures the equip click
  // alone.
  const int apples = ResourcesManager::instance->Value_Apple;
  ASSERT_TRUE(click(detail + "/Button_Equip"));
  EXPECT_EQ(int(rows[0]->Massage_set), 1) << "the click equipped the owned look";
  // One look per table is equipped: buying row 1 set it to 1, and equipping row 0 must return it
  // to 0.
  EXPECT_EQ(int(rows[1]->Massage_set), 0);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), apples) << "equipping is free";
}

}  // namespace
