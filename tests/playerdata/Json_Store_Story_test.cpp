// The shop table's booster pack and offers across saves and loads, and the
// special story lists' seen flags.
#include "PlayerDataFixture.h"
#include "playerdata/Json_Special_Story.h"
#include "playerdata/Json_Store.h"

namespace {

// remain and cool are pasted in as raw JSON, so a caller can choose between an integer such as
// "300" and a double such as "300.0".
std::string Offer(int index, int count, const std::string& remain, const std::string& cool) {
  return "{\"index\":" + std::to_string(index) + ",\"Shop_Kind\":1,\"Shop_Money_Value\":10,\"Shop_Price\":\"p\"," +
         "\"Shop_Buy_Count\":" + std::to_string(count) + ",\"Shop_Buy_Max_Count\":5,\"Shop_Remaintime\":" + remain +
         ",\"Shop_Cooltime\":" + cool + "}";
}

// The index decides where an offer goes: 100 is the booster pack, 110 and 111 are apple offers and
// 120 is a wool offer. 130 and -5 fall outside those ranges.
const std::string kShop = "[" + Offer(100, 0, "0.0", "604800") + "," + Offer(110, 0, "0.0", "300") + "," +
                          Offer(111, 0, "0.0", "0") + "," + Offer(120, 0, "0.0", "300") + "," +
                          Offer(130, 0, "0.0", "0") + "," + Offer(-5, 0, "0.0", "0") + "]";

// Holds just the four fields that a save keeps. Price, kind and maximum count have to come from
// the shipped offer.
std::string SavedOffer(int index, int count, const std::string& remain, const std::string& cool) {
  return "{\"index\":" + std::to_string(index) + ",\"Shop_Buy_Count\":" + std::to_string(count) +
         ",\"Shop_Remaintime\":" + remain + ",\"Shop_Cooltime\":" + cool + "}";
}

class StoreTest : public PlayerDataTest {
 protected:
  Json_Store* store = nullptr;
  // The small shop replaces the shipped resource before the table is added, so every StoreTest
  // works on kShop.
  StoreTest() {
    ShipResource("00_Json/JsonData_20_Shop", kShop);
    store = AddTable<Json_Store>();
  }
  // The callback writes to a local variable, so Settle has to finish the read before this returns.
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  void Reload() {
    bool ok = false;
    store->ReadFromBackend([&](bool r) { ok = r; });
    Settle();
    ASSERT_TRUE(ok) << "the saved Store value must load";
  }
};

}  // namespace

// The cool-down ships as the integer 300 but must be saved as 300.0 and load back from that form.
TEST_F(StoreTest, ItsOwnSaveLoadsBackWithTheCoolDownAsADouble) {
  store->Parsing_Json_Store();
  Settle();
  auto text = SavedText("Store");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"Shop_Cooltime\":300.0"), std::string::npos) << *text;
  // The second round reads a save that was written from loaded data and not from shipped data, so
  // a value that changes form on the way shows up here.
  for (int round = 0; round < 2; ++round) {
    Reload();
    EXPECT_EQ(store->state(), TableState::Loaded);
    EXPECT_EQ(double(store->List_Data_Store_Apple[0]->Shop_Cooltime), 300.0);
    EXPECT_EQ(double(store->Data_BoosterPack()->Shop_Cooltime), 604800.0);
    store->Save_Json_Store();
    Settle();
  }
  EXPECT_FALSE(plat::Log::Contains("does not parse"));
}

TEST_F(StoreTest, SavedDataWithoutTheBoosterPackKeepsItsRow) {
  // The save knows only offer 110, so the booster pack has to come from the shipped shop with its
  // cool-down of 604800.
  Poke("Store", "[" + SavedOffer(110, 3, "120.0", "300.0") + "]");
  Reload();
  EXPECT_EQ(int(store->Data_BoosterPack()->index), 100);
  EXPECT_EQ(double(store->Data_BoosterPack()->Shop_Cooltime), 604800.0);
  // Changing the row and saving shows that the kept booster pack is also written out. The second
  // load then finds it in the save.
  store->Data_BoosterPack()->Shop_Remaintime = 604800.0;
  store->Save_Json_Store();
  Settle();
  Reload();
  EXPECT_EQ(int(store->Data_BoosterPack()->index), 100);
  EXPECT_EQ(double(store->Data_BoosterPack()->Shop_Remaintime), 604800.0) << "a later load finds the booster pack";
  EXPECT_EQ(int(store->List_Data_Store_Apple[0]->Shop_Buy_Count), 3);
}

TEST_F(StoreTest, FractionsSurviveAndOffersMatchByIndexInIndexOrder) {
  // The booster pack stands second and the apple offers are reversed, so reading by position would
  // mix them up. 110 also has an integer cool-down, which must load like a double.
  Poke("Store", "[" + SavedOffer(111, 2, "0.0", "0.0") + "," + SavedOffer(100, 1, "12.5", "604800.0") + "," +
                    SavedOffer(110, 4, "33.25", "300") + "]");
  Reload();
  EXPECT_EQ(double(store->Data_BoosterPack()->Shop_Remaintime), 12.5);
  EXPECT_EQ(int(store->Data_BoosterPack()->Shop_Buy_Count), 1);
  ASSERT_EQ(store->List_Data_Store_Apple.size(), 2u);
  EXPECT_EQ(int(store->List_Data_Store_Apple[0]->index), 110);
  EXPECT_EQ(int(store->List_Data_Store_Apple[0]->Shop_Buy_Count), 4);
  EXPECT_EQ(double(store->List_Data_Store_Apple[0]->Shop_Remaintime), 33.25);
  EXPECT_EQ(int(store->List_Data_Store_Apple[1]->Shop_Buy_Count), 2);
  EXPECT_EQ(int(store->List_Data_Store_Apple[1]->Shop_Buy_Max_Count), 5) << "shipped fields stay";
}

// 130 and -5 match no range, so they are left out of the three lists, and the save built from
// those lists lacks them too.
TEST_F(StoreTest, OffersOutsideTheThreeRangesAreNeitherShownNorSaved) {
  store->Parsing_Json_Store();
  Settle();
  EXPECT_EQ(store->List_Data_BoosterPack.size(), 1u);
  EXPECT_EQ(store->List_Data_Store_Apple.size(), 2u);
  EXPECT_EQ(store->List_Data_Store_Wool.size(), 1u);
  auto text = Saved("Store");
  ASSERT_TRUE(text);
  std::vector<int> saved;
  for (auto& row : *text) saved.push_back(row["index"].get<int>());
  EXPECT_EQ(saved, (std::vector<int>{100, 110, 111, 120}));
}

// Uses the plain fixture because StoreTest would put kShop in place of the real shop.
TEST_F(PlayerDataTest, ShippedShopHasTheLayoutTheStoreExpects) {
  auto* store = AddTable<Json_Store>();
  store->Parsing();
  EXPECT_EQ(int(store->Data_BoosterPack()->Shop_Kind), 0);
  // Both lists share one layout: position 0 has kind 1, positions 1 to 3 have kind 2 and position
  // 4 has kind 3.
  for (auto* list : {&store->List_Data_Store_Apple, &store->List_Data_Store_Wool}) {
    ASSERT_EQ(list->size(), 5u);
    EXPECT_EQ(int((*list)[0]->Shop_Kind), 1);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(int((*list)[i]->Shop_Kind), 2);
    EXPECT_EQ(int((*list)[4]->Shop_Kind), 3);
  }
}

namespace {
std::string Line(int index, int get = 0) {
  return "{\"index\":" + std::to_string(index) +
         ",\"Story_Type\":0,\"Story_Character_Name\":\"n\",\"Story_Content\":\"c\",\"Story_Image\":0,"
         "\"Story_Image_Position\":0,\"Story_Get\":" +
         std::to_string(get) + "}";
}
}  // namespace

TEST_F(PlayerDataTest, StoryLinesFileIntoTheirListsAtTheBoundaries) {
  struct Case {
    int index;
    // A pointer to member lets each case name its target list before any table exists. It is
    // applied to the real object with story->*c.list.
    List<Data_Special_Story> Json_Special_Story::*list;  // null: dropped
  };
  // The pairs 1099 and 1100, and 5099 and 5100, sit on either side of a boundary. -3 goes to the
  // first list, so that range has no lower limit, while 7100 lies past the last range and is
  // dropped.
  const Case cases[] = {
      {-3, &Json_Special_Story::List_Special_Humanbird_Story},
      {1099, &Json_Special_Story::List_Special_Humanbird_Story},
      {1100, &Json_Special_Story::List_Special_Humanbird_Loop},
      {5099, &Json_Special_Story::List_Special_SpaceRabbit_Story},
      {5100, &Json_Special_Story::List_Special_SpaceRabbit_Start},
      {5999, &Json_Special_Story::List_Special_SpaceRabbit_Win},
      {6000, &Json_Special_Story::List_Special_Polibear_Story},
      {7099, &Json_Special_Story::List_Special_Cricket_Story},
      {7100, nullptr},
  };
  std::string shipped = "[";
  // While the text is still just "[", its size is 1 and no comma is added.
  for (const auto& c : cases) shipped += (shipped.size() > 1 ? "," : "") + Line(c.index);
  ShipResource("00_Json/JsonData_22_Special_Story", shipped + "]");
  auto* story = AddTable<Json_Special_Story>();
  story->Parsing_Json_Special_Story();
  Settle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // The right list adds 1 and a wrong one adds 100. A line filed correctly but also copied
    // elsewhere gives 101, and a dropped line found anywhere gives at least 100, so both fail.
    int found = 0;
    for (auto* list : story->Lists())
      for (auto& line : *list)
        if (line->index == c.index) found += c.list && list == &(story->*c.list) ? 1 : 100;
    EXPECT_EQ(found, c.list ? 1 : 0);
  }
  // Every line is saved except 7100, the one that was dropped.
  EXPECT_EQ(Saved("Special_Story")->size(), std::size(cases) - 1);
}

TEST_F(PlayerDataTest, StoryFlagsComeBackByIndexAndACompletionMarksOnlyItsStory) {
  ShipResource("00_Json/JsonData_22_Special_Story",
               "[" + Line(1000) + "," + Line(1001) + "," + Line(1100) + "," + Line(7000) + "," + Line(7001) + "]");
  auto* story = AddTable<Json_Special_Story>();
  // A snapshot in any order, lacking some lines.
  auto snapshot = plat::ParseJson(
      "{\"Cloud_Special_Story\":[{\"index\":1001,\"Story_Get\":1},"
      "{\"index\":1000,\"Story_Get\":1}]}");
  // The snapshot holds its rows under a key of its own and lists 1001 before 1000. The lines it
  // lacks keep their shipped flag of 0.
  ASSERT_TRUE(story->RestoreFromCloud(*snapshot));
  Settle();
  EXPECT_EQ(int(story->List_Special_Humanbird_Story[0]->Story_Get), 1);
  EXPECT_EQ(int(story->List_Special_Humanbird_Story[1]->Story_Get), 1);
  EXPECT_EQ(int(story->List_Special_Cricket_Story[0]->Story_Get), 0);

  story->Complete_Story_Cricket();
  Settle();
  EXPECT_EQ(int(story->List_Special_Cricket_Story[1]->Story_Get), 1);
  EXPECT_EQ(int(story->List_Special_Humanbird_Loop[0]->Story_Get), 0);
  auto saved = Saved("Special_Story");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->dump(),
            "[{\"index\":1000,\"Story_Get\":1},{\"index\":1001,\"Story_Get\":1},{\"index\":1100,\"Story_Get\":0},"
            "{\"index\":7000,\"Story_Get\":1},{\"index\":7001,\"Story_Get\":1}]");
}

TEST_F(PlayerDataTest, ShippedStoriesStartEachListAtItsId) {
  auto* story = AddTable<Json_Special_Story>();
  story->Parsing();
  // These ids stand in the same order as the lists returned by Lists(), since one counter walks
  // both. A new or moved list needs the matching change here.
  const int ids[] = {1000, 1100, 2000, 3000, 4000, 5000, 5100, 5200, 5300, 5400, 6000, 6100, 7000};
  auto lists = story->Lists();
  for (size_t i = 0; i < lists.size(); ++i) {
    ASSERT_FALSE(lists[i]->empty()) << ids[i];
    EXPECT_EQ(int(lists[i]->front()->index), ids[i]);
  }
}
