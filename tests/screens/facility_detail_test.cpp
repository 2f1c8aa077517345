// Buying and equipping facility objects through the facility menu and the
// rooms' detail popups, as a player taps them, and the rewarded-video offer.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/json.h"
#include "platform/popup.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "services/ADManager.h"
#include "shop/Data_Hair_Chair.h"
#include "shop/Data_MassageTable.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/RestManager.h"
#include "support/GameFixture.h"

using plat::GameObject;
using namespace facility;

namespace {

// Drives facility purchases from the HUD tap down to the saved record. FacilityScreens boots a
// returning player and offers helpers that set balances, walk the menu, read a popup's buttons and
// look into the live tables or the back-end. The parameterized suite runs the same purchase in
// three rooms under four holdings; the plain tests cover reports, building, icons and taps on
// places. FacilityOffer goes one step further and starts each test with a video offer already
// showing. Tests change the tables through pointers, so a flag must be written before the popup
// that draws it is opened.
constexpr int kAchievementFacility = 4;

// What differs between the rooms for one and the same test body. The saved rows name their owned
// flag differently in each room, hence ownedField.
struct RoomCase {
  Room room;
  const char* key;
  const char* tab;       // the menu's tab of the room
  const char* savedKey;  // the room's table on the back-end
  const char* ownedField;
};
// Each key names a room's second place, and Place_Built looks at index 1 to match. Changing a
// number here means changing the index there.
const RoomCase kRooms[] = {
    {kMassage, "Table_02", "Btn_Massage", "Object_Massage", "Massage_get"},
    {kHair, "HairChair_02", "Btn_Hair", "Object_Hair", "Hair_get"},
    {kRest, "Cushion_02", "Btn_Restroom", "Object_Rest", "Restroom_get"},
};

class FacilityScreens : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    // Hides whatever the boot left open, so that every test begins at the HUD.
    for (const std::string& shown : rt.popups().VisibleNames()) rt.popups().Hide(shown);
    Json_UserData::instance->UserData->UserData_Hair_Open = 1;  // the hair tab shows its icons
    RunFor(0.5);
  }

  // Writes the balances directly, so a test knows the exact totals before the first tap.
  static void Hold(int apples, double honor) {
    ResourcesManager::instance->Value_Apple = apples;
    ResourcesManager::instance->Value_Honor = honor;
  }
  static int Apples() { return ResourcesManager::instance->Value_Apple; }
  static double Honor() { return ResourcesManager::instance->Value_Honor; }
  // The vector is a temporary, but an Item's get and set point at the table's own flags, so
  // *Rows(key)[0].get = 1 changes the live row. Price and honor are plain values in the Item. The
  // key must name an existing category, because the lookup is dereferenced unchecked.
  static std::vector<Item> Rows(const char* key) { return Items(*Category_Of(std::string(key))); }

  // The player's way in: the HUD's facility button, the room's tab, the category's icon.
  GameObject* Open(const RoomCase& c) {
    // These are EXPECTs because gtest's ASSERT macros return without a value and so cannot stand
    // in a function that returns one. A failed tap is reported here, and the caller's own
    // ASSERT_TRUE on the returned popup then stops the test.
    EXPECT_TRUE(player.Tap("Btn_Facility"));
    EXPECT_TRUE(player.Tap(std::string(UI_Facility::kPopup) + "/" + c.tab));
    EXPECT_TRUE(player.Tap(std::string(UI_Facility::kPopup) + "/Icon_" + c.key));
    return rt.popups().Visible(kDetailPopups[c.room]);
  }
  bool TapIn(Room room, const std::string& name) { return player.Tap(std::string(kDetailPopups[room]) + "/" + name); }
  // Looks the popup up by name on every call, so no pointer is kept from one showing to the next.
  // Null means that the popup is not visible or has no such child.
  GameObject* In(Room room, const std::string& name) {
    GameObject* popup = rt.popups().Visible(kDetailPopups[room]);
    return popup ? popup->Find(name) : nullptr;
  }
  // A missing object counts as inactive, and so does one under an inactive parent. A false result
  // therefore does not prove that the popup is open.
  bool Active(Room room, const std::string& name) {
    GameObject* obj = In(room, name);
    return obj && obj->activeInHierarchy();
  }

  // Asks the room's manager, not the tables, whether the second place stands. Index 1 belongs to
  // the _02 keys in kRooms.
  bool Place_Built(Room room) const {
    switch (room) {
      case kMassage: return MassageManager::instance->List_Massage[1]->GetComponent<Data_MassageTable>()->isEnable;
      case kHair: return HairManager::instance->Chair(1)->isEnable;
      case kRest: return RestManager::instance->Cushion(1)->isEnable;
    }
    return false;
  }

  // Reads the back-end's record instead of the table in memory, so a 1 proves that the save went
  // out. A missing record, unreadable JSON, a value that is not an array and an absent index all
  // give -1, which cannot be mistaken for a flag of 0 or 1.
  int Saved_Owned(const RoomCase& c, int index) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), c.savedKey);
    auto json = rec ? plat::ParseJson(rec->value) : std::nullopt;
    if (!json || !json->is_array()) return -1;
    for (const auto& row : *json)
      if (row.contains("index") && row["index"].get<int>() == index) return row[c.ownedField].get<int>();
    return -1;
  }

  // Reads the label only; it does not tell whether the message is on screen.
  std::string Message() const { return GameManager::instance->SystemMessage->Find("Text_Message")->label->text; }
  static std::string Authored(const std::string& key) { return Json_TextData::instance->GetTextData(key); }
};

// ---- Buying and equipping in every room ----

enum class Holding { Enough, OneAppleShort, OneHonorShort, OwnedBefore };

// item is a position among the category's rows, not the id held in the row's index.
struct BuyCase {
  const char* name;
  Holding holding;
  int item;
};

// WithParamInterface is added to the existing fixture, so FacilityScreens itself stays usable for
// the plain TEST_F tests.
class FacilityBuying : public FacilityScreens, public ::testing::WithParamInterface<std::tuple<RoomCase, BuyCase>> {};

TEST_P(FacilityBuying, TheBuyOrEquipButtonDoesWhatTheHoldingsAllow) {
  const auto& [room, buy] = GetParam();
  const Item row = Rows(room.key)[size_t(buy.item)];
  ASSERT_GT(row.needHonor, 0) << "each case's item needs some honor";
  // At most one balance is short in a case, so a refusal can be traced to it. For Table_02's
  // second item, at 4000 apples and 40 honor, the short cases hold 3999 with 40 and 4000 with 39.
  const int apples = buy.holding == Holding::OneAppleShort ? row.price - 1 : row.price;
  const double honor = buy.holding == Holding::OneHonorShort ? row.needHonor - 1 : row.needHonor;
  // Leaves the item owned but not equipped and puts the category's first item in use, so that
  // equipping has another flag to clear.
  if (buy.holding == Holding::OwnedBefore) {
    *Rows(room.key)[size_t(buy.item)].get = 1;
    *Rows(room.key)[0].get = 1;
    *Rows(room.key)[0].set = 1;
  }
  Hold(apples, honor);
  // Taken before any tap, since the boot may already have counted some; the checks compare the
  // difference.
  const int achievements = AchievementCount(kAchievementFacility);

  ASSERT_TRUE(Open(room));
  // The buttons act on the selected item, so the item has to be chosen before either of them is
  // tapped.
  ASSERT_TRUE(TapIn(room.room, "Item_" + std::to_string(buy.item)));
  const bool owned = buy.holding == Holding::OwnedBefore;
  EXPECT_EQ(Active(room.room, "Button_Buy"), !owned);
  EXPECT_EQ(Active(room.room, "Button_Equip"), owned);
  EXPECT_TRUE(Active(room.room, "Field_NeedHonor") != owned) << "the needed honor is framed only before buying";
  ASSERT_TRUE(TapIn(room.room, owned ? "Button_Equip" : "Button_Buy"));
  // The checks below read the back-end record and the popups' visibility, so a second of game time
  // passes first.
  RunFor(1.0);

  const Item after = Rows(room.key)[size_t(buy.item)];
  switch (buy.holding) {
    case Holding::Enough:
      EXPECT_EQ(Apples(), 0) << "exactly the price buys it";
      // The needed honor is a threshold and not a price: a player with 40 who needs 40 keeps it
      // and gains addHonor on top.
      EXPECT_DOUBLE_EQ(Honor(), row.needHonor + row.addHonor);
      EXPECT_EQ(int(*after.get), 1);
      EXPECT_EQ(int(*after.set), 1);
      EXPECT_EQ(Saved_Owned(room, row.index), 1) << "the owned flag reached the back-end";
      EXPECT_TRUE(Place_Built(room.room)) << "the category's first purchase builds its place";
      EXPECT_EQ(AchievementCount(kAchievementFacility), achievements + 1);
      EXPECT_FALSE(rt.popups().IsVisible(UI_Facility::kPopup));
      EXPECT_FALSE(rt.popups().IsVisible(kDetailPopups[room.room]));
      // Shown again, the bought item is equipped: no second purchase, no second honor.
      ASSERT_TRUE(Open(room));
      EXPECT_TRUE(Active(room.room, "Button_Equiped"));
      EXPECT_FALSE(Active(room.room, "Button_Buy"));
      // Calls the handler directly, as there is no buy button to tap any more. The handler itself
      // must leave an equipped item alone.
      UI_Facility_Menu_Detail::Current(room.room)->Button_BuyAndEquip();
      RunFor(0.5);
      EXPECT_DOUBLE_EQ(Honor(), row.needHonor + row.addHonor);
      EXPECT_EQ(Apples(), 0);
      break;
    case Holding::OneAppleShort:
    case Holding::OneHonorShort:
      EXPECT_EQ(Apples(), apples) << "nothing is paid";
      EXPECT_DOUBLE_EQ(Honor(), honor);
      EXPECT_EQ(int(*after.get), 0);
      EXPECT_FALSE(Place_Built(room.room));
      EXPECT_TRUE(rt.popups().IsVisible(kDetailPopups[room.room])) << "the popup stays for another try";
      // The apple refusal is compared with an authored text, while the honor refusal only has to
      // contain the needed amount, 40 for the table's item.
      EXPECT_NE(Message().find(buy.holding == Holding::OneAppleShort ? Authored("Popup_Apple_Message_00")
                                                                     : std::to_string(row.needHonor)),
                std::string::npos)
          << Message();
      break;
    case Holding::OwnedBefore:
      // The full price is held in this case too, so a charge would show as a lower balance.
      EXPECT_EQ(Apples(), apples) << "equipping an owned item is free";
      EXPECT_DOUBLE_EQ(Honor(), honor);
      EXPECT_EQ(int(*after.set), 1);
      EXPECT_EQ(int(*Rows(room.key)[0].set), 0) << "one item of a category is equipped";
      EXPECT_EQ(AchievementCount(kAchievementFacility), achievements);
      EXPECT_FALSE(rt.popups().IsVisible(kDetailPopups[room.room]));
      break;
  }
}

// Builds names such as Table_02_Afford. gtest accepts only letters, digits and underscores here,
// and each name must be unique.
std::string BuyName(const ::testing::TestParamInfo<std::tuple<RoomCase, BuyCase>>& info) {
  return std::string(std::get<0>(info.param).key) + "_" + std::get<1>(info.param).name;
}

// Three rooms by four holdings give twelve tests. The item is 1 and not 0, because OwnedBefore
// needs row 0 as the one equipped earlier.
INSTANTIATE_TEST_SUITE_P(Rooms, FacilityBuying,
                         ::testing::Combine(::testing::ValuesIn(kRooms),
                                            ::testing::Values(BuyCase{"Afford", Holding::Enough, 1},
                                                              BuyCase{"OneAppleShort", Holding::OneAppleShort, 1},
                                                              BuyCase{"OneHonorShort", Holding::OneHonorShort, 1},
                                                              BuyCase{"AlreadyOwned", Holding::OwnedBefore, 1})),
                         BuyName);

// ---- What a purchase counts and builds ----

TEST_F(FacilityScreens, LaterLooksOfTablesAndChairsCountTheirReports) {
  struct Case {
    const char* key;
    const char* ownedFirst;  // the row owned before the purchase, "" for none
    int ownedRow;
    const char* report;
    int counted;
  };
  // Item 0 is granted each time, and only what was owned before differs. Table_03 counts its
  // report when another row of the same category is owned and not when none is. HairChair_04
  // counts when row 2 of HairChair_01 is owned; owning row 2 of HairChair_04 itself does not
  // count.
  for (Case c : {Case{"Table_03", "Table_03", 1, "Get_Report 29", 1}, Case{"Table_03", "", 0, "Get_Report 29", 0},
                 Case{"HairChair_04", "HairChair_01", 2, "Get_Report 17", 1},
                 Case{"HairChair_04", "HairChair_04", 2, "Get_Report 17", 0}}) {
    SCOPED_TRACE(std::string(c.key) + " after " + c.ownedFirst);
    // Grants from one case stay in the tables, so the bought category and HairChair_01 are cleared
    // before the next.
    for (const char* key : {c.key, "HairChair_01"})
      for (auto& row : Rows(key)) *row.get = 0, *row.set = 0;
    if (*c.ownedFirst) *Rows(c.ownedFirst)[size_t(c.ownedRow)].get = 1;
    // The log keeps growing and two cases share each report, so only the difference tells what
    // this grant added.
    const int before = CountLogged(c.report);
    // Goes straight to the grant, with no price or honor check and no popup.
    UI_Facility_Menu_Detail::Grant_Item(*Category_Of(std::string(c.key)), 0);
    EXPECT_EQ(CountLogged(c.report) - before, c.counted);
  }
}

TEST_F(FacilityScreens, OnlyTheFirstPurchaseInACategoryBuildsItsTable) {
  // Index 2 is the place of Table_03, as keys count from 1 and places from 0.
  auto* table = MassageManager::instance->List_Massage[2]->GetComponent<Data_MassageTable>();
  UI_Facility_Menu_Detail::Grant_Item(*Category_Of(std::string("Table_03")), 2);
  ASSERT_TRUE(table->isEnable) << "the first item bought builds it, whichever item it is";
  // The flag also serves as a marker: building the table again would set it back to empty.
  table->isEmpty = false;  // a guest lies on it now
  UI_Facility_Menu_Detail::Grant_Item(*Category_Of(std::string("Table_03")), 0);
  EXPECT_FALSE(table->isEmpty) << "a second purchase does not build the table again under its guest";
  // A grant equips as well, so the mark moves from row 2 to row 0 although nothing is built.
  EXPECT_EQ(int(*Rows("Table_03")[0].set), 1);
  EXPECT_EQ(int(*Rows("Table_03")[2].set), 0);
}

// ---- The menu's icons ----

TEST_F(FacilityScreens, EachShowingOfTheMenuDrawsItsIconsFromTheTablesAsTheyAreThen) {
  // Finds the icon anew on each call, because the menu's copy is replaced at every showing and a
  // kept pointer would dangle.
  auto icon = [&] {
    return rt.popups().Visible(UI_Facility::kPopup)->Find("Icon_Table_03")->GetComponent<UI_Facility_Massage>();
  };
  ASSERT_TRUE(player.Tap("Btn_Facility"));
  // A reference, not the address: a new copy may well be built where the old one was freed.
  plat::ObjRef first = rt.popups().Visible(UI_Facility::kPopup)->Ref();
  EXPECT_TRUE(icon()->Empty->activeSelf());
  EXPECT_FALSE(icon()->icon->activeSelf());
  ASSERT_TRUE(player.Tap(std::string(UI_Facility::kPopup) + "/Btn_Close"));
  RunFor(0.1);

  // Equipped but not owned still shows the empty slot; two equipped rows show the later.
  auto rows = Rows("Table_03");
  *rows[0].set = 1;
  ASSERT_TRUE(player.Tap("Btn_Facility"));
  EXPECT_TRUE(icon()->Empty->activeSelf());
  ASSERT_TRUE(player.Tap(std::string(UI_Facility::kPopup) + "/Btn_Close"));
  RunFor(0.1);
  *rows[0].get = 1;
  *rows[2].get = 1;
  *rows[2].set = 1;
  ASSERT_TRUE(player.Tap("Btn_Facility"));
  EXPECT_FALSE(first.get()) << "a fresh copy at every showing";
  EXPECT_FALSE(icon()->Empty->activeSelf());
  EXPECT_EQ(icon()->icon->image->sprite, Icon_Sprites("Icon_Massage_Table")[2]);
  EXPECT_EQ(rt.popups().VisibleNames().size(), 1u) << "no hidden copy of the menu lives on";
}

TEST_F(FacilityScreens, TheSaleStandIconOpensItsDetailOnlyOnceTheStandIsOpen) {
  // The flag is more than a yes or no: at 1 the stand still refuses with its message, and the
  // detail opens at kSaleStandOpen.
  Json_UserData::instance->UserData->UserData_Hair_Salestand_Open = 1;
  ASSERT_TRUE(player.Tap("Btn_Facility"));
  ASSERT_TRUE(player.Tap(std::string(UI_Facility::kPopup) + "/Btn_Hair"));
  ASSERT_TRUE(player.Tap(std::string(UI_Facility::kPopup) + "/Icon_Hair_SaleStand"));
  EXPECT_FALSE(rt.popups().IsVisible(kDetailPopups[kHair]));
  EXPECT_EQ(Message(), Authored(UI_Facility::kSaleStandClosedKey));
  Json_UserData::instance->UserData->UserData_Hair_Salestand_Open = UI_Facility::kSaleStandOpen;
  // The refusal left the menu on the hair tab, and the flag is read at the tap, so nothing has to
  // be reopened.
  ASSERT_TRUE(player.Tap(std::string(UI_Facility::kPopup) + "/Icon_Hair_SaleStand"));
  EXPECT_TRUE(rt.popups().IsVisible(kDetailPopups[kHair]));
}

// ---- Taps on a room's unbought places ----

TEST_F(FacilityScreens, TappingAnUnboughtPlaceOpensTheDetailOfItsCategory) {
  struct Case {
    GameObject* spot;
    Room room;
    const char* key;
    int id;
  };
  Json_UserData::instance->UserData->UserData_Hair_Salestand_Open = UI_Facility::kSaleStandOpen;
  // Places count from 0 and keys from 1. Table index 3 is Table_04 with id 10100 + 3 * 100 =
  // 10400, chair index 2 gives 20200 + 200 = 20400 and cushion index 2 gives 30100 + 200 = 30300.
  for (Case c : {Case{MassageManager::instance->List_Massage[3], kMassage, "Table_04", 10400},
                 Case{HairManager::instance->List_Hair_Chair[2], kHair, "HairChair_03", 20400},
                 Case{HairManager::instance->Object_SaleStand, kHair, "Hair_SaleStand", 20100},
                 Case{RestManager::instance->List_Cushions[2], kRest, "Cushion_03", 30300}}) {
    SCOPED_TRACE(c.key);
    rt.Tap(c.spot);
    ASSERT_TRUE(rt.popups().IsVisible(UI_Facility::kPopup));
    EXPECT_EQ(UI_Facility::instance->Cur_Menu, int(c.room)) << "the menu shows the place's room";
    auto* detail = UI_Facility_Menu_Detail::Current(c.room);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Detail_Menu, c.key);
    // The id expected is the category's base id, so the popup opens on the first item.
    EXPECT_EQ(detail->cur_Index, c.id);
    // Clears both the menu and the detail, so the next tap has to open them by itself.
    for (const std::string& shown : rt.popups().VisibleNames()) rt.popups().Hide(shown);
    RunFor(0.2);
  }
}

TEST_F(FacilityScreens, AShownDetailRefillsItselfFromTheTableAtEachShowing) {
  const RoomCase& c = kRooms[0];
  ASSERT_TRUE(Open(c));
  EXPECT_TRUE(Active(c.room, "Button_Buy"));
  ASSERT_TRUE(TapIn(c.room, "Btn_Close"));
  RunFor(0.1);
  *Rows(c.key)[0].get = 1;
  *Rows(c.key)[0].set = 1;
  // Btn_Close shut only the detail. Open starts from the HUD button, so the menu has to go as
  // well.
  rt.popups().Hide(UI_Facility::kPopup);
  RunFor(0.1);
  ASSERT_TRUE(Open(c));
  EXPECT_FALSE(Active(c.room, "Button_Buy"));
  EXPECT_TRUE(Active(c.room, "Button_Equiped"));
}

// ---- The rewarded-video offer ----

TEST(FacilityOfferBands, TheShortfallMustLieInTheBandOfThePlayersHonor) {
  struct Case {
    Room room;
    double honor;
    int gap;
    bool offered;
  };
  // The gap is price minus apples held, so -300 means no shortfall and no offer. The bands differ
  // by room: at 60 honor a gap of 2000 is outside the massage band but inside the other two. The
  // upper edge belongs to the band, as hair at 999 honor accepts 100000 and rejects 100001.
  for (Case c : {Case{kMassage, 20, 1500, true}, Case{kHair, 20, 1500, true}, Case{kRest, 20, 1500, true},
                 Case{kMassage, 60, 2000, false}, Case{kHair, 60, 2000, true}, Case{kRest, 60, 2000, true},
                 Case{kMassage, 20, 4001, false}, Case{kMassage, 20, -300, false}, Case{kRest, 1000, 75000, true},
                 Case{kHair, 999, 100000, true}, Case{kHair, 999, 100001, false}}) {
    EXPECT_EQ(In_Offer_Band(c.room, c.honor, c.gap), c.offered) << c.room << " " << c.honor << " " << c.gap;
  }
}

// Every test here starts with the detail open, item 1 selected and its offer on screen. Set-up
// asserts this, so an offer that is missing later comes from the test's own steps.
class FacilityOffer : public FacilityScreens {
 protected:
  // Table_02's second item: 4000 apples, 40 honor; with 1000 apples the gap is 3000.
  static constexpr int kOffered = 1;
  void SetUp() override {
    FacilityScreens::SetUp();
    // An offer needs enough honor and some apples, but fewer than the price. Here honor is met
    // exactly at 40, and 1000 of the 4000 apples are held.
    Hold(1000, 40);
    ASSERT_TRUE(Open(kRooms[0]));
    ASSERT_TRUE(TapIn(kMassage, "Item_1"));
    RunFor(0.6);
    ASSERT_TRUE(Active(kMassage, "AD_Object")) << "the offer shows half a second after the item";
    // Kept for its addHonor, which the tests add to the 40 honor held at the start.
    offered = Rows("Table_02")[kOffered];
  }
  Item offered;
};

TEST_F(FacilityOffer, TheVideoGrantsTheItemOfferedWhateverIsSelectedWhenItEnds) {
  ASSERT_TRUE(TapIn(kMassage, "AD_Object"));
  // The selection moves while the video runs, so a grant that read the current selection would
  // hand out item 2.
  ASSERT_TRUE(TapIn(kMassage, "Item_2"));
  // Reports the finished video by hand, so the test decides when it ends.
  ADManager::instance->Paid(PlacementReward{}, true);
  RunFor(1.0);
  EXPECT_EQ(int(*Rows("Table_02")[kOffered].get), 1);
  EXPECT_EQ(int(*Rows("Table_02")[2].get), 0) << "the item selected at the end is not granted";
  // The 1000 apples held are the whole payment, and the video covers the other 3000.
  EXPECT_EQ(Apples(), 0) << "the video takes every apple held";
  EXPECT_DOUBLE_EQ(Honor(), 40 + offered.addHonor);
  EXPECT_TRUE(Place_Built(kMassage));
}

TEST_F(FacilityOffer, AnOfferForAnItemOwnedMeanwhileGrantsNothing) {
  ASSERT_TRUE(TapIn(kMassage, "AD_Object"));
  *Rows("Table_02")[kOffered].get = 1;  // bought another way before the video ended
  // Ownership changed after the tap, so it has to be checked when the video ends and not only when
  // the offer is taken.
  ADManager::instance->Paid(PlacementReward{}, true);
  RunFor(1.0);
  EXPECT_EQ(Apples(), 1000) << "no apple is taken";
  EXPECT_DOUBLE_EQ(Honor(), 40) << "no honor is granted again";
  EXPECT_TRUE(Logged("is owned already; the video grants nothing"));
}

TEST_F(FacilityOffer, TheVideoStillGrantsWhenThePopupClosedBeforeItEnded) {
  ASSERT_TRUE(TapIn(kMassage, "AD_Object"));
  ASSERT_TRUE(TapIn(kMassage, "Btn_Close"));
  RunFor(0.5);
  // Makes sure the popup is really gone, so the grant below cannot depend on it.
  ASSERT_FALSE(rt.popups().IsVisible(kDetailPopups[kMassage]));
  ADManager::instance->Paid(PlacementReward{}, true);
  RunFor(1.0);
  EXPECT_EQ(int(*Rows("Table_02")[kOffered].get), 1);
  EXPECT_EQ(Apples(), 0);
}

TEST_F(FacilityOffer, SelectingAnotherItemWithdrawsTheOfferAtOnce) {
  *Rows("Table_02")[0].get = 1;
  ASSERT_TRUE(TapIn(kMassage, "Item_0"));
  EXPECT_FALSE(Active(kMassage, "AD_Object")) << "an owned item shows no offer";
  // Runs well past the half-second delay, by which time a pending offer would have appeared.
  RunFor(1.0);
  EXPECT_FALSE(Active(kMassage, "AD_Object"));
  // An unowned item outside the band: the offer that was pending does not come back.
  ASSERT_TRUE(TapIn(kMassage, "Item_1"));
  // Chosen before item 1's half second is over, so its offer is still waiting when the selection
  // changes.
  ASSERT_TRUE(TapIn(kMassage, "Item_2"));
  RunFor(1.0);
  EXPECT_FALSE(Active(kMassage, "AD_Object"));
}

TEST_F(FacilityOffer, NoOfferWithoutApplesOrWithTooLittleHonor) {
  // Each pair breaks one condition: no apples at all with enough honor, then one honor short of
  // the needed 40.
  for (auto [apples, honor] : {std::pair{0, 40.0}, std::pair{1000, 39.0}}) {
    Hold(apples, honor);
    // Set-up left item 1 selected with its offer showing. Going through item 0 makes the next tap
    // a new selection, judged by the new holdings.
    ASSERT_TRUE(TapIn(kMassage, "Item_0"));
    ASSERT_TRUE(TapIn(kMassage, "Item_1"));
    RunFor(1.0);
    EXPECT_FALSE(Active(kMassage, "AD_Object")) << apples << " apples, " << honor << " honor";
  }
}

}  // namespace
