// The store in the window: a player buys a wool pack and the booster pack
// with the mouse, through the purchase sheet.
#include <gtest/gtest.h>

#include "platform/popup.h"
#include "platform/purchases_standin.h"
#include "platform/screen_capture.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_UserData.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// Makes two purchases in one session, each going from the store to the sheet to a confirmation
// popup. The confirmation is clicked away before the next step, and the results are read from the
// player data and store data, not from the screen.
class WindowStoreTest : public WindowHarness {};

TEST_F(WindowStoreTest, AMouseBuysAPackAndTheBoosterPackOnThePurchaseSheet) {
  GameOnDisk game(TempFile("game_store"), SystemLanguage::English);
  game.env.settings.Load(Resources::Root() / "settings_default.json", {});
  // Built from the settings, so they must be loaded first; both come before the boot, which then
  // runs with this purchase service in place.
  game.env.purchases = std::make_unique<PurchasesStandin>(PurchasesStandinConfig::FromSettings(game.env.settings));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  Settle(fe);
  auto click = [&](const std::string& path) { return ClickPath(fe, game.rt, path, 12); };
  auto snapshot = [&](const char* name) { ExpectPainted(fe, name); };
  Data_User& user = *Json_UserData::instance->UserData;
  // Copied as a plain number, because user is a reference and its wool changes with the purchase.
  const int wool = user.UserData_Wool;
  // Entry 1 of the list goes with Store_Wool_1, clicked below.
  const int pack = Json_Store::instance->List_Data_Store_Wool[1]->Shop_Money_Value;

  ASSERT_TRUE(click("Button_Store"));
  ASSERT_TRUE(click("UI-Popup_Store/Button_Wool"));
  snapshot("store_wool.png");
  // The price over the button is where a player taps.
  ASSERT_TRUE(click("UI-Popup_Store/Store_Wool_1/Store_Price"));
  ASSERT_TRUE(game.rt.FindActive(PurchasesStandin::kSheet)) << "the purchase sheet is up";
  snapshot("store_sheet.png");
  ASSERT_TRUE(click(std::string(PurchasesStandin::kPayButton) + "_Caption"));
  // The purchase credits twice the pack's value: 100 wool and a pack of 30 must end at 160.
  EXPECT_EQ(int(user.UserData_Wool), wool + 2 * pack);
  ASSERT_TRUE(click("UI-Popup_Confirm_Store/Button_Confirm"));

  ASSERT_TRUE(click("UI-Popup_Store/Store_BoostPack/Btn_Buy"));
  // Clicks the button itself this time, where the wool purchase went through its caption.
  ASSERT_TRUE(click(PurchasesStandin::kPayButton));
  EXPECT_GT(double(Json_Store::instance->Data_BoosterPack()->Shop_Remaintime), 0);
  ASSERT_TRUE(click("UI-Popup_Confirm_Store/Button_Confirm"));
  snapshot("store_booster.png");
}

}  // namespace
