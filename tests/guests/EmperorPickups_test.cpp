// The emperor's drops while its pickups lie uncollected: past what the room
// holds, a drop is credited at once, so no apple is lost and the pool keeps its size.
#include <gtest/gtest.h>

#include "core/Pooling_Item.h"
#include "core/ResourcesManager.h"
#include "guests/Guest_Special_EmperorNyang.h"
#include "guests/Pooling_Guest.h"
#include "guests/SpecialGuestFixture.h"
#include "platform/random.h"

namespace {

class EmperorPickupsTest : public SpecialGuestFixture {
 protected:
  static int Out(const std::vector<plat::GameObject*>& pool) {
    int out = 0;
    for (const plat::GameObject* obj : pool) out += obj->activeSelf();
    return out;
  }
  // As many of the pool's pickups lying in the room as it may hold.
  static void Strew(const std::vector<plat::GameObject*>& pool, int count) {
    for (int n = 0; n < count && n < int(pool.size()); ++n) pool[size_t(n)]->SetActive(true);
  }
};

TEST_F(EmperorPickupsTest, PastWhatTheRoomHoldsEachDropIsCreditedAtOnceAndThePoolKeepsItsSize) {
  auto* pool = Pooling_Item::instance;
  auto* emperor = Pooling_Guest::instance->Special_Guest_EmperorNyang->GetComponent<Guest_Special_EmperorNyang>();
  ASSERT_TRUE(emperor);
  auto* resources = ResourcesManager::instance;
  resources->Value_Honor = 50;  // an apple drop is worth twice the honor
  struct Case {
    const char* what;
    int apples_out, honor_out;
    bool credited;
  };
  for (const Case& c :
       {Case{"room to spare", 0, 0, false}, Case{"the room full", Guest_Special_EmperorNyang::kMaxApplesOut,
                                                 Guest_Special_EmperorNyang::kMaxHonorOut, true}}) {
    SCOPED_TRACE(c.what);
    for (auto* list : {&pool->List_Item_AppleByEmperor, &pool->List_Item_HonorByEmperor})
      for (plat::GameObject* obj : *list) obj->SetActive(false);
    Strew(pool->List_Item_AppleByEmperor, c.apples_out);
    Strew(pool->List_Item_HonorByEmperor, c.honor_out);
    const size_t apple_pool = pool->List_Item_AppleByEmperor.size(), honor_pool = pool->List_Item_HonorByEmperor.size();
    const int apples = resources->Value_Apple;
    const double honor = resources->Value_Honor;
    plat::Random::Seed(7);
    constexpr int kDrops = 40;  // some of them honor
    for (int n = 0; n < kDrops; ++n) emperor->Drop_Item();
    RunFor(0.1);
    const int dropped =
        Out(pool->List_Item_AppleByEmperor) - c.apples_out + Out(pool->List_Item_HonorByEmperor) - c.honor_out;
    EXPECT_EQ(pool->List_Item_AppleByEmperor.size(), apple_pool);
    EXPECT_EQ(pool->List_Item_HonorByEmperor.size(), honor_pool);
    if (c.credited) {
      EXPECT_EQ(dropped, 0) << "nothing more lies in the room";
      EXPECT_GT(int(resources->Value_Apple), apples);
      EXPECT_GT(double(resources->Value_Honor), honor);
    } else {
      EXPECT_EQ(dropped, kDrops) << "each drop lies in the room until picked up";
      EXPECT_EQ(int(resources->Value_Apple), apples);
    }
  }
}

}  // namespace
