// The staff place tables: by-position merge with fractional cool-downs, and
// log words that name the table rather than its key.
#include "playerdata/PlayerDataFixture.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage_Inven.h"

namespace {

// The cool-down is passed as raw JSON text, so a caller can write it as a number, 0.0, or as a
// quoted string, "5".
std::string Place(int index, int get, const std::string& cooltime, int staff) {
  return "{\"index\":" + std::to_string(index) + ",\"Staff_Massage_inven_get\":" + std::to_string(get) +
         ",\"Staff_Massage_inven_cooltime\":" + cooltime + ",\"Staff_Massage_inven_index\":" + std::to_string(staff) +
         "}";
}

class StaffPlaceTest : public PlayerDataTest {};

}  // namespace

// Fallback works field by field. Saved row 1 brings only its cool-down, so 60.5 replaces the
// shipped 5 while get 1 and staff -1 come from the shipped row; row 2 is taken whole from the
// shipped rows, with staff 4.
TEST_F(StaffPlaceTest, SavedPlacesKeepFractionalCoolDownsAndFallBackToTheSamePosition) {
  ShipResource("00_Json/JsonData_11_Staff_Massage_Inven",
               "[" + Place(0, 0, "0.0", -1) + "," + Place(1, 1, "\"5\"", -1) + "," + Place(2, 0, "0.0", 4) + "]");
  // Row 1 lacks its staff position; row 2 is not saved at all.
  Poke("Inven_Massage", R"([{"index":0,"Staff_Massage_inven_get":0,"Staff_Massage_inven_cooltime":60,
                             "Staff_Massage_inven_index":3},
                            {"index":1,"Staff_Massage_inven_cooltime":"60.5"}])");
  auto* table = AddTable<Json_Staff_Massage_Inven>();
  // Counted before the load to show that filling the gaps in the saved rows does not by itself
  // cause a write.
  const int before = Updates();
  table->OnGetUserData();
  Settle();
  EXPECT_EQ(Updates(), before);
  EXPECT_TRUE(plat::Log::Contains("GetUserData - Inven Massage Success"));
  const auto& places = table->List_Massage_Inven;
  ASSERT_EQ(places.size(), 3u);
  EXPECT_DOUBLE_EQ(places[0]->Staff_Massage_inven_cooltime, 60.0);
  EXPECT_EQ(int(places[0]->Staff_Massage_inven_index), 3);
  // The saved value was the quoted text "60.5"; it is read as a number.
  EXPECT_DOUBLE_EQ(places[1]->Staff_Massage_inven_cooltime, 60.5);
  EXPECT_EQ(int(places[1]->Staff_Massage_inven_get), 1);
  EXPECT_EQ(int(places[1]->Staff_Massage_inven_index), -1);
  EXPECT_EQ(int(places[2]->Staff_Massage_inven_index), 4);

  table->Save_Json_Massage_Inven();
  Settle();
  // The whole text is compared, so field order and number form count: the saved 60 is written as
  // 60.0, the quoted 60.5 loses its quotes, and the filled-in row 2 is now stored too.
  EXPECT_EQ(
      *SavedText("Inven_Massage"),
      R"([{"index":0,"Staff_Massage_inven_get":0,"Staff_Massage_inven_cooltime":60.0,"Staff_Massage_inven_index":3},)"
      R"({"index":1,"Staff_Massage_inven_get":1,"Staff_Massage_inven_cooltime":60.5,"Staff_Massage_inven_index":-1},)"
      R"({"index":2,"Staff_Massage_inven_get":0,"Staff_Massage_inven_cooltime":0.0,"Staff_Massage_inven_index":4}])");
  EXPECT_TRUE(plat::Log::Contains("Successfully updated Staff_Massage_Inven data"));
}

TEST_F(StaffPlaceTest, NewShopUploadsItsEmptyHairPlacesUnderTheKeyAndLogsTheTableName) {
  auto* table = AddTable<Json_Staff_Hair_Inven>();
  table->OnGetUserData();
  Settle();
  EXPECT_TRUE(plat::Log::Contains("GetUserData - Inven Hair Success"));
  EXPECT_TRUE(plat::Log::Contains("Successfully updated Staff_Hair_Inven data"));
  auto saved = Saved("Inven_Hair");
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), table->List_Hair_Inven.size());
  // A place with no staff bound to it holds -1.
  for (auto& place : *saved) EXPECT_EQ(place["Staff_Hair_inven_index"].get<int>(), -1);

  backend->FailNext(1, plat::BackendCall::UpdateUserData);
  // The change is needed for the failure to be met at all, as a table equal to its stored value is
  // not sent.
  table->List_Hair_Inven[0]->Staff_Hair_inven_index = 2;
  table->Save_Json_Hair_Inven();
  Settle();
  EXPECT_TRUE(plat::Log::Contains("Got error setting user data Ancestor to Staff_Hair_Inven"));
  // The stored row still holds -1 after the failed write, although the list in memory holds 2.
  EXPECT_EQ((*Saved("Inven_Hair"))[0]["Staff_Hair_inven_index"].get<int>(), -1);
}
