// The facility screen's categories against the shipped object tables: each
// category's base id is its first item, in the room its id band names.
#include <gtest/gtest.h>

#include "playerdata/PlayerDataFixture.h"
#include "screens/UI_Facility_Categories.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/ObjectBands.h"

namespace {

// Checks the facility categories against the shipped rows, then the id arithmetic behind them. The
// fixture resets the massage, hair and rest tables and settles before the body runs, so the first
// test compares real rows. The second test needs no fixture, since the band functions take plain
// ids.
class FacilityCategoriesTest : public PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    AddTable<Json_MassageObject>()->ResetToShipped();
    AddTable<Json_Hair_Object>()->ResetToShipped();
    AddTable<Json_Rest_Object>()->ResetToShipped();
    Settle();
  }
};

TEST_F(FacilityCategoriesTest, EachCategoryStartsAtItsBaseIdInItsOwnRoom) {
  // Indexed by a category's room number, so the order here must stay massage, hair, rest.
  const object_band::Room rooms[] = {object_band::Room::Massage, object_band::Room::Hair, object_band::Room::Rest};
  ASSERT_EQ(facility::Categories().size(), 12u + 12u + 7u);
  for (const facility::Category& c : facility::Categories()) {
    const auto items = facility::Items(c);
    ASSERT_FALSE(items.empty()) << c.key;
    EXPECT_EQ(items.front().index, c.baseId) << c.key;
    EXPECT_EQ(object_band::RoomOf(c.baseId), rooms[c.room]) << c.key;
  }
}

TEST(ObjectBands, TheRoomOfAnIdIsItsTenThousands) {
  struct Case {
    int id;
    object_band::Room room;
  };
  using R = object_band::Room;
  // The ids sit at band edges: 9999 / 10000 is 0 and 40000 / 10000 is 4, both outside the rooms 1
  // to 3.
  for (Case c :
       {Case{-10100, R::None}, Case{0, R::None}, Case{9999, R::None}, Case{10000, R::Massage}, Case{19999, R::Massage},
        Case{20000, R::Hair}, Case{30100, R::Rest}, Case{39999, R::Rest}, Case{40000, R::None}})
    EXPECT_EQ(object_band::RoomOf(c.id), c.room) << c.id;
  // Places count from 0 in steps of 100: 10100 + 5 * 100 = 10600.
  EXPECT_EQ(object_band::MassageTable(5), 10600);
  EXPECT_EQ(object_band::HairChair(0), 20200);
  EXPECT_EQ(object_band::Cushion(2), 30300);
}

}  // namespace
