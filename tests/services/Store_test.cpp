#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/log.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "services/Store_Purchase_Button.h"
#include "services/TapJoyOfferwall.h"
#include "services/UI_Store.h"
#include "services/UI_Store_Item.h"
#include "services/UI_Store_Item_BoosterPack.h"
#include "services/store_fixture.h"
#include "shop/StoreManager.h"

namespace {

constexpr const char* kStore = UI_Store::kPopup;

class StoreTest : public StoreFixture {
 protected:
  // The HUD's store button, as a player taps it.
  UI_Store* Open() {
    if (!player.Tap("Button_Store")) return nullptr;
    RunFor(0.1);
    return UI_Store::instance;
  }
  static std::string Item(const char* tab, int id, const char* part) {
    return std::string(kStore) + "/Store_" + tab + "_" + std::to_string(id) + "/" + part;
  }
  std::string Shown(const std::string& path) const {
    plat::GameObject* obj = player.Find(path);
    return obj && obj->label ? obj->label->text : std::string("(none)");
  }
  bool Shows(const std::string& path) const {
    plat::GameObject* obj = player.Find(path);
    return obj && obj->activeInHierarchy();
  }
  bool Interactable(const std::string& path) const {
    plat::GameObject* obj = player.Find(path);
    return obj && obj->button && obj->button->interactable;
  }
  static Data_Store& Apple(int id) { return *Json_Store::instance->List_Data_Store_Apple[size_t(id)]; }
  static Data_Store& Wool(int id) { return *Json_Store::instance->List_Data_Store_Wool[size_t(id)]; }
  static Data_Store& Booster() { return *Json_Store::instance->Data_BoosterPack(); }
  static Data_User& User() { return *Json_UserData::instance->UserData; }
  static std::string Text(const char* key) { return Json_TextData::instance->GetTextData(key); }
  // Saved on the back-end: the shop table's row, or null.
  plat::Json SavedRow(int index) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), "Store");
    auto json = rec ? plat::ParseJson(rec->value) : std::nullopt;
    if (json && json->is_array())
      for (auto& row : *json)
        if (row.value("index", -1) == index) return row;
    return {};
  }
  // A resource as saved on the back-end's user record; -1 when nothing is saved.
  int SavedResource(const char* field) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), "UserData");
    auto json = rec ? plat::ParseJson(rec->value) : std::nullopt;
    return json && json->contains(field) ? (*json)[field].get<int>() : -1;
  }
  // The player closes the store with its own button, whatever is up over it.
  void Close_Store() {
    ASSERT_TRUE(UI_Store::instance);
    UI_Store::instance->Close_Popup();
    RunFor(0.1);
    ASSERT_FALSE(UI_Store::instance);
  }
  // Taps a purchase button and pays on the sheet that comes up.
  void Buy(const std::string& button) {
    ASSERT_TRUE(player.Tap(button));
    RunFor(0.2);
    ASSERT_TRUE(sheet->IsSheetShown());
    ASSERT_TRUE(player.Tap(plat::PurchasesStandin::kPayButton));
    RunFor(0.3);
  }
};

struct DayCase {
  int day, apples, wool;
};
class StoreDayTest : public StoreTest, public ::testing::WithParamInterface<DayCase> {};

// The video offer and the daily gift of both tabs grow with the day counter.
TEST_P(StoreDayTest, OffersGiveTheDaysAmount) {
  const DayCase c = GetParam();
  User().UserData_D_Day = c.day;
  ASSERT_TRUE(Open());
  const int apples = User().UserData_Apple, wool = User().UserData_Wool;
  for (int id : {0, 4}) EXPECT_EQ(Shown(Item("Apple", id, "Store_Value")), "+" + std::to_string(c.apples));
  ASSERT_TRUE(player.Tap(Item("Apple", 4, "Btn_Buy")));
  ASSERT_TRUE(player.Tap("Button_Wool"));
  for (int id : {0, 4}) EXPECT_EQ(Shown(Item("Wool", id, "Store_Value")), "+" + std::to_string(c.wool));
  ASSERT_TRUE(player.Tap(Item("Wool", 4, "Btn_Buy")));
  EXPECT_EQ(int(User().UserData_Apple), apples + c.apples);
  EXPECT_EQ(int(User().UserData_Wool), wool + c.wool);
}
INSTANTIATE_TEST_SUITE_P(Days, StoreDayTest,
                         ::testing::Values(DayCase{1, 2500, 5}, DayCase{2, 5000, 10}, DayCase{4, 15000, 20},
                                           DayCase{6, 25000, 30}, DayCase{10, 30000, 30}),
                         [](const auto& info) { return "Day" + std::to_string(info.param.day); });

// A watched video pays what the offer shows, starts the five-minute cool-down
// and counts toward the day's limit; the cool-down's end opens it again.
TEST_F(StoreTest, TheVideoOfferPaysItsValueThenCoolsDown) {
  User().UserData_D_Day = 4;
  ASSERT_TRUE(Open());
  EXPECT_EQ(Shown(Item("Apple", 0, "AD_Count")), "(0 / 5)");
  EXPECT_TRUE(Shows(std::string(kStore) + "/Apple_Ad_Point"));
  const int apples = User().UserData_Apple;
  ASSERT_TRUE(player.Tap(Item("Apple", 0, "Btn_Buy")));
  RunFor(5);  // the video plays to its end
  EXPECT_EQ(int(User().UserData_Apple), apples + 15000);
  EXPECT_EQ(int(Apple(0).Shop_Buy_Count), 1);
  EXPECT_TRUE(Visible(UI_Store::kConfirmPopup));
  EXPECT_EQ(SavedRow(110).value("Shop_Buy_Count", -1), 1);
  EXPECT_EQ(Shown(Item("Apple", 0, "AD_Count")), "(1 / 5)");
  EXPECT_FALSE(Interactable(Item("Apple", 0, "Btn_Buy")));
  EXPECT_THAT(Shown(Item("Apple", 0, "Store_Price")), ::testing::MatchesRegex("4m 5[0-9]s"));
  EXPECT_FALSE(Shows(std::string(kStore) + "/Apple_Ad_Point"));
  RunFor(300);
  EXPECT_TRUE(Interactable(Item("Apple", 0, "Btn_Buy")));
  EXPECT_EQ(Shown(Item("Apple", 0, "Store_Price")), Text("Shop_Price_Ad"));
  EXPECT_TRUE(Shows(std::string(kStore) + "/Apple_Ad_Point"));
}

// At the day's limit the video offer says so twice and has no button; the
// next day's change counts from 0 again.
TEST_F(StoreTest, TheVideoOfferStopsAtItsDailyLimitUntilTheDayChanges) {
  Wool(0).Shop_Buy_Count = int(Wool(0).Shop_Buy_Max_Count);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap("Button_Wool"));
  EXPECT_EQ(Shown(Item("Wool", 0, "Store_Value")), Text("Shop_Message_01"));
  EXPECT_EQ(Shown(Item("Wool", 0, "Store_Price")), Text("Shop_Message_01"));
  EXPECT_FALSE(Shows(Item("Wool", 0, "Btn_Buy")));
  Close_All();
  AdvanceServerTime(24 * 3600);
  RunFor(61);  // the next server-time answer brings the day change
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap("Button_Wool"));
  EXPECT_EQ(Shown(Item("Wool", 0, "AD_Count")), "(0 / 5)");
  EXPECT_TRUE(Shows(Item("Wool", 0, "Btn_Buy")));
}

// While the booster pack runs, the video offer pays at once, without a video.
TEST_F(StoreTest, TheBoosterPackPaysTheVideoOfferAtOnce) {
  Booster().Shop_Remaintime = 600.0;
  User().UserData_D_Day = 2;
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap("Button_Wool"));
  const int wool = User().UserData_Wool;
  ASSERT_TRUE(player.Tap(Item("Wool", 0, "Btn_Buy")));
  EXPECT_EQ(int(User().UserData_Wool), wool + 10);
  EXPECT_FALSE(ads->IsVideoPlaying());
  EXPECT_DOUBLE_EQ(double(Wool(0).Shop_Remaintime), UI_Store::kAdCooltime);
}

// A pack's first purchase gives double, with the plain amount on its badge; later ones the plain amount.
TEST_F(StoreTest, APacksFirstPurchaseGivesDouble) {
  ASSERT_TRUE(Open());
  const int pack = Apple(1).Shop_Money_Value;
  ASSERT_GT(pack, 0);
  EXPECT_EQ(Shown(Item("Apple", 1, "Store_Value")), "+" + std::to_string(2 * pack));
  EXPECT_TRUE(Shows(Item("Apple", 1, "First_Buy")));
  EXPECT_EQ(Shown(Item("Apple", 1, "First_Buy/Ribbon/Prev_Store_Value")), "+" + std::to_string(pack));
  const int apples = User().UserData_Apple;
  Buy(Item("Apple", 1, "Btn_Buy"));
  EXPECT_EQ(int(User().UserData_Apple), apples + 2 * pack);
  EXPECT_EQ(Shown(Item("Apple", 1, "Store_Value")), "+" + std::to_string(pack));
  EXPECT_FALSE(Shows(Item("Apple", 1, "First_Buy")));
  Close_All();
  ASSERT_TRUE(Open());
  Buy(Item("Apple", 1, "Btn_Buy"));
  EXPECT_EQ(int(User().UserData_Apple), apples + 3 * pack);
  EXPECT_EQ(SavedRow(111).value("Shop_Buy_Count", -1), 2);
  EXPECT_EQ(int(Apple(2).Shop_Buy_Count), 0) << "another pack keeps its first purchase";
}

struct OutcomeCase {
  const char* name;
  plat::PurchaseOutcome outcome;
  bool cancel;      // the person closes the sheet instead of paying
  bool keyMissing;  // the installation has no receipt key
  bool granted;
  const char* logged;
};
// The outcome, and whether the store is closed while the sheet is up.
class StorePurchaseTest : public StoreTest, public ::testing::WithParamInterface<std::tuple<OutcomeCase, bool>> {};

// Goods come only with a completed purchase whose receipt checks; anything else
// changes nothing and shows the failure popup, or, cancelled, says so. A store closed while the sheet
// is up changes nothing of that: a paid purchase is granted, once, and saved.
TEST_P(StorePurchaseTest, GoodsComeOnlyWithAReceiptThatChecks) {
  const auto [c, closeStore] = GetParam();
  sheet->config().outcome = c.outcome;
  if (c.keyMissing) env.settings.Set(plat::kReceiptKeySetting, "");
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap("Button_Wool"));
  const int wool = User().UserData_Wool, pack = Wool(2).Shop_Money_Value;
  ASSERT_TRUE(player.Tap(Item("Wool", 2, "Btn_Buy")));
  RunFor(0.2);
  ASSERT_TRUE(sheet->IsSheetShown());
  if (closeStore) Close_Store();
  ASSERT_TRUE(player.Tap(c.cancel ? plat::PurchasesStandin::kCancelButton : plat::PurchasesStandin::kPayButton));
  RunFor(0.3);
  EXPECT_FALSE(sheet->IsSheetShown());
  EXPECT_EQ(int(User().UserData_Wool), wool + (c.granted ? 2 * pack : 0));
  EXPECT_EQ(int(Wool(2).Shop_Buy_Count), c.granted ? 1 : 0);
  EXPECT_EQ(Visible(UI_Store::kConfirmPopup), c.granted);
  // A closed sheet is the player's choice, not a failure: it is only said so.
  EXPECT_EQ(Visible(UI_Store::kFailedPopup), !c.granted && !c.cancel);
  if (c.cancel) {
    EXPECT_TRUE(GameManager::instance->Canvas_SystemMessage->activeSelf());
    EXPECT_EQ(GameManager::instance->SystemMessage->Find("Text_Message")->label->text, Text(UI_Store::kCancelledKey));
  }
  EXPECT_TRUE(Logged(c.logged)) << c.logged;
  if (c.granted) {
    EXPECT_EQ(SavedResource("UserData_Wool"), wool + 2 * pack);
    EXPECT_EQ(SavedRow(122).value("Shop_Buy_Count", -1), 1);
  }
  RunFor(2);
  EXPECT_EQ(int(User().UserData_Wool), wool + (c.granted ? 2 * pack : 0)) << "granted once";
  Close_All();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap("Button_Wool"));
  EXPECT_EQ(Shows(Item("Wool", 2, "First_Buy")), !c.granted) << "only a granted purchase uses up the double";
}
INSTANTIATE_TEST_SUITE_P(
    Outcomes, StorePurchaseTest,
    ::testing::Combine(
        ::testing::Values(OutcomeCase{"Completed", plat::PurchaseOutcome::Completed, false, false, true,
                                      "Purchase complete: snugshop.wool_2"},
                          OutcomeCase{"Declined", plat::PurchaseOutcome::Failed, false, false, false, "declined"},
                          OutcomeCase{"Cancelled", plat::PurchaseOutcome::Completed, true, false, false, "cancelled"},
                          OutcomeCase{"BadReceipt", plat::PurchaseOutcome::BadReceipt, false, false, false,
                                      "does not check (the signature does not match)"},
                          OutcomeCase{"NoReceiptKey", plat::PurchaseOutcome::Completed, false, true, false,
                                      "does not check (no receipt key is set)"}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_StoreClosed" : "");
    });

// The booster pack bought while the store was closed under its sheet still runs.
TEST_F(StoreTest, TheBoosterPackPaidAfterTheStoreClosedStillRuns) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap(std::string(kStore) + "/Store_BoostPack/Btn_Buy"));
  RunFor(0.2);
  ASSERT_TRUE(sheet->IsSheetShown());
  Close_Store();
  ASSERT_TRUE(player.Tap(plat::PurchasesStandin::kPayButton));
  RunFor(0.3);
  EXPECT_EQ(int(Booster().Shop_Buy_Count), 1);
  EXPECT_GT(double(Booster().Shop_Remaintime), UI_Store::kBoosterPackSeconds - 1);
  EXPECT_EQ(SavedRow(100).value("Shop_Buy_Count", -1), 1);
  EXPECT_EQ(StoreManager::Income_Multiplier(), 2);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Interactable(std::string(kStore) + "/Store_BoostPack/Btn_Buy"));
}

struct ClosedVideoCase {
  const char* name;
  const char* tab;
  plat::AdVideoOutcome outcome;
  bool granted;
};
class StoreClosedVideoTest : public StoreTest, public ::testing::WithParamInterface<ClosedVideoCase> {};

// The store closed while its video plays: a video watched to the end still pays
// what the offer showed, once, counts it, starts its cool-down and is saved; a
// video not watched pays nothing.
TEST_P(StoreClosedVideoTest, TheVideoPaysWhatTheOfferShowedOnce) {
  const ClosedVideoCase c = GetParam();
  const bool wool = std::string(c.tab) == "Wool";
  const char* field = wool ? "UserData_Wool" : "UserData_Apple";
  auto held = [&] { return wool ? int(User().UserData_Wool) : int(User().UserData_Apple); };
  ads->config().videoOutcome = c.outcome;
  User().UserData_D_Day = 4;
  const int shown = wool ? 20 : 15000;
  ASSERT_TRUE(Open());
  if (wool) {
    ASSERT_TRUE(player.Tap("Button_Wool"));
  }
  ASSERT_EQ(Shown(Item(c.tab, 0, "Store_Value")), "+" + std::to_string(shown));
  const int before = held();
  ASSERT_TRUE(player.Tap(Item(c.tab, 0, "Btn_Buy")));
  RunFor(0.5);
  ASSERT_TRUE(ads->IsVideoPlaying());
  Close_Store();
  User().UserData_D_Day = 10;  // what the offer gives now is not what it showed
  RunFor(5);
  ASSERT_FALSE(ads->IsVideoPlaying());
  Data_Store& row = wool ? Wool(0) : Apple(0);
  EXPECT_EQ(held(), before + (c.granted ? shown : 0));
  EXPECT_EQ(int(row.Shop_Buy_Count), c.granted ? 1 : 0);
  EXPECT_EQ(double(row.Shop_Remaintime) > 0, c.granted);
  EXPECT_EQ(Visible(UI_Store::kConfirmPopup), c.granted);
  if (c.granted) {
    EXPECT_EQ(SavedResource(field), before + shown);
    EXPECT_EQ(SavedRow(wool ? 120 : 110).value("Shop_Buy_Count", -1), 1);
  }
  RunFor(5);
  EXPECT_EQ(held(), before + (c.granted ? shown : 0)) << "granted once";
  Close_All();
  ASSERT_TRUE(Open());
  if (wool) {
    ASSERT_TRUE(player.Tap("Button_Wool"));
  }
  EXPECT_EQ(Shown(Item(c.tab, 0, "AD_Count")), c.granted ? "(1 / 5)" : "(0 / 5)");
}
INSTANTIATE_TEST_SUITE_P(
    Outcomes, StoreClosedVideoTest,
    ::testing::Values(ClosedVideoCase{"AppleWatched", "Apple", plat::AdVideoOutcome::Completed, true},
                      ClosedVideoCase{"WoolWatched", "Wool", plat::AdVideoOutcome::Completed, true},
                      ClosedVideoCase{"AppleSkipped", "Apple", plat::AdVideoOutcome::Skipped, false},
                      ClosedVideoCase{"WoolNoReward", "Wool", plat::AdVideoOutcome::EndedWithoutReward, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A receipt made for one product does not buy another.
TEST_F(StoreTest, AReceiptForAnotherProductGrantsNothing) {
  ASSERT_TRUE(Open());
  auto* button = player.Find(Item("Apple", 3, "Btn_Buy"))->GetComponent<Store_Purchase_Button>();
  ASSERT_TRUE(button);
  plat::PurchaseResult result;
  result.completed = true;
  result.receipt = {"order-1", "snugshop.apples_1", "2024-05-01 12:00:00", ""};
  result.receipt.signature = plat::SignReceipt(result.receipt, env.settings.GetString(plat::kReceiptKeySetting));
  const int apples = User().UserData_Apple;
  button->On_Purchase_Result(result);
  EXPECT_EQ(int(User().UserData_Apple), apples);
  EXPECT_TRUE(Visible(UI_Store::kFailedPopup));
  EXPECT_TRUE(Logged("the receipt is for another product"));
}

// Every pack the store sells is in the catalogue, and its button shows the catalogue's price.
TEST_F(StoreTest, EveryPurchaseButtonShowsItsCataloguePrice) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(player.Tap("Button_Wool"));  // a tab's prices are asked for when it first shows
  RunFor(0.1);
  auto* store = UI_Store::instance;
  std::vector<plat::GameObject*> buttons{store->Store_BoostPack->Find("Btn_Buy")};
  for (int id = 1; id <= 3; ++id) {
    buttons.push_back(store->List_Store_Apple[size_t(id)]->Btn_Buy);
    buttons.push_back(store->List_Store_Wool[size_t(id)]->Btn_Buy);
  }
  for (plat::GameObject* buy : buttons) {
    ASSERT_TRUE(buy);
    auto* purchase = buy->GetComponent<Store_Purchase_Button>();
    ASSERT_TRUE(purchase);
    auto product = env.purchases->FindProduct(purchase->productId);
    ASSERT_TRUE(product) << purchase->productId;
    EXPECT_FALSE(product->priceLabel.empty());
    EXPECT_EQ(purchase->priceText->label->text, product->priceLabel) << purchase->productId;
  }
}

// The daily gift used up: apples offer the offerwall instead, wool is sold out.
TEST_F(StoreTest, AUsedUpDailyGiftOffersTheOfferwallOrIsSoldOut) {
  Apple(4).Shop_Buy_Count = int(Apple(4).Shop_Buy_Max_Count);
  Wool(4).Shop_Buy_Count = int(Wool(4).Shop_Buy_Max_Count);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Shown(Item("Apple", 4, "Store_Value")), "");
  EXPECT_EQ(Shown(Item("Apple", 4, "Store_Price")), "More...");
  ASSERT_TRUE(player.Tap("Button_Wool"));
  EXPECT_EQ(Shown(Item("Wool", 4, "Store_Value")), "Sold");
  EXPECT_EQ(Shown(Item("Wool", 4, "Store_Price")), Text("Shop_Message_01"));
  EXPECT_FALSE(Shows(Item("Wool", 4, "Btn_Buy")));
  ASSERT_TRUE(player.Tap("Button_Apple"));
  const int apples = User().UserData_Apple;
  ASSERT_TRUE(player.Tap(Item("Apple", 4, "Btn_Buy")));
  RunFor(0.1);
  EXPECT_TRUE(Visible(TapJoyOfferwall::kOfferPopup));
  EXPECT_EQ(int(User().UserData_Apple), apples);
}

// Bought once: it runs seven days, doubles the income, and is never sold again.
TEST_F(StoreTest, TheBoosterPackRunsSevenDaysAndIsSoldOnce) {
  ASSERT_TRUE(Open());
  const std::string buy = std::string(kStore) + "/Store_BoostPack/Btn_Buy";
  EXPECT_TRUE(Interactable(buy));
  EXPECT_EQ(StoreManager::Income_Multiplier(), 1);
  Buy(buy);
  EXPECT_EQ(int(Booster().Shop_Buy_Count), 1);
  EXPECT_GT(double(Booster().Shop_Remaintime), UI_Store::kBoosterPackSeconds - 1);
  EXPECT_EQ(SavedRow(100).value("Shop_Buy_Count", -1), 1);
  EXPECT_TRUE(Visible(UI_Store::kConfirmPopup));
  plat::GameObject* confirm = rt.popups().Visible(UI_Store::kConfirmPopup);
  ASSERT_TRUE(confirm);
  EXPECT_TRUE(confirm->Find("Package_Text")->activeSelf());
  EXPECT_EQ(confirm->Find("Package_Text")->label->text, Text("Shop_Package_Name"));
  EXPECT_FALSE(confirm->Find("Value_Text")->activeSelf());
  EXPECT_EQ(StoreManager::Income_Multiplier(), 2);
  EXPECT_EQ(Shown(std::string(kStore) + "/Store_BoostPack/Store_Price"), "6d 23h");
  EXPECT_FALSE(Interactable(buy));
  Booster().Shop_Remaintime = 1.0;
  RunFor(2);
  EXPECT_EQ(StoreManager::Income_Multiplier(), 1);
  EXPECT_EQ(Shown(std::string(kStore) + "/Store_BoostPack/Store_Price"), UI_Store_Item_BoosterPack::kSoldOut);
  EXPECT_FALSE(Interactable(buy));
}

// The booster pack bought and run out: the store opened again shows it sold out,
// which its purchase button's start leaves alone, and the button refuses.
TEST_F(StoreTest, ARunOutBoosterPackStaysSoldOutWhenTheStoreOpensAgain) {
  const std::string pack = std::string(kStore) + "/Store_BoostPack/";
  ASSERT_TRUE(Open());
  Buy(pack + "Btn_Buy");
  ASSERT_EQ(int(Booster().Shop_Buy_Count), 1);
  Close_Store();
  Booster().Shop_Remaintime = 1.0;
  RunFor(2);
  ASSERT_TRUE(Open());
  RunFor(1);
  EXPECT_EQ(Shown(pack + "Store_Price"), UI_Store_Item_BoosterPack::kSoldOut);
  EXPECT_FALSE(Interactable(pack + "Btn_Buy"));
  ASSERT_TRUE(player.Tap(pack + "Btn_Buy"));
  RunFor(0.5);
  EXPECT_FALSE(sheet->IsSheetShown());
  EXPECT_EQ(Shown(pack + "Store_Price"), UI_Store_Item_BoosterPack::kSoldOut);
}

TEST(BoosterPackTime, TheRunningPriceShowsTheTwoLargestUnits) {
  struct Case {
    double seconds;
    const char* shown;
  };
  for (Case c : {Case{3 * 86400 + 4 * 3600 + 59, "3d 4h"}, Case{2 * 3600 + 5 * 60 + 7, "2h 5m"},
                 Case{4 * 60 + 9, "4m 9s"}, Case{59, "59s"}, Case{0.5, ""}})
    EXPECT_EQ(UI_Store_Item_BoosterPack::Remain_Text(c.seconds), c.shown) << c.seconds;
}

// Tabs swap their lists and looks.
TEST_F(StoreTest, TabsShowOneListAtATime) {
  ASSERT_TRUE(Open());
  auto* store = UI_Store::instance;
  EXPECT_TRUE(store->Menu_Apple->activeSelf());
  EXPECT_FALSE(store->Menu_Wool->activeSelf());
  ASSERT_TRUE(player.Tap("Button_Wool"));
  EXPECT_FALSE(store->Menu_Apple->activeSelf());
  EXPECT_TRUE(store->Menu_Wool->activeSelf());
  EXPECT_EQ(store->Button_Wool->image->sprite, store->Menu_Wool_Sprite[1]);
  EXPECT_EQ(store->Button_Apple->image->sprite, store->Menu_Apple_Sprite[0]);
}

}  // namespace
