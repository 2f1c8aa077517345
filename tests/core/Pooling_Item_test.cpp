/*
 * Checks the bound that Pooling_Item::Reach gives for a list: no object at or past that index may
 * be in use. One test drives a growing and a fixed pool through a long random mix of drops and
 * returns and looks at the bound after each round. The other covers the two ends, a list the pool
 * does not know and one it has not handed out from yet.
 */
#include "core/Pooling_Item.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/GameFixture.h"

namespace {

class PoolingItemTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    pool = Pooling_Item::instance;
    ASSERT_NE(pool, nullptr);
  }
  Pooling_Item* pool = nullptr;
};

// The reach lets a search for items in use stop early; an object in use past it would never be found.
TEST_F(PoolingItemTest, EveryObjectInUseLiesWithinItsPoolsReach) {
  struct Case {
    const char* name;
    // Pointers to members let the same loop run over either pool's list and its matching hand-out
    // method.
    std::vector<plat::GameObject*> Pooling_Item::*list;
    plat::GameObject* (Pooling_Item::*hand_out)();
  };
  const Case cases[] = {
      {"apples, which grow", &Pooling_Item::List_Item_Apple, &Pooling_Item::GetPooled_Item_Apple},
      {"trash, which does not", &Pooling_Item::List_Item_Trash, &Pooling_Item::GetPooled_Item_Trash},
  };
  // The fixed seed makes a failing run repeat with the same sequence.
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A reference is needed, since a copy would miss the objects a growing pool appends.
    const auto& list = pool->*c.list;
    for (plat::GameObject* obj : list) obj->SetActive(false);
    std::vector<plat::GameObject*> in_use;
    // Runs of drops long enough to exhaust the pool, with pickups between them.
    for (int round = 0; round < 400; ++round) {
      // About two rounds in three drop 0 to 39 objects and the rest return a single one, so use
      // climbs until the pool runs out. With nothing in use it has to drop, which also keeps the
      // modulo below from dividing by zero.
      if (in_use.empty() || random() % 3 != 0) {
        for (int n = 0, many = int(random() % 40); n < many; ++n)
          if (plat::GameObject* obj = (pool->*c.hand_out)()) {
            obj->SetActive(true);
            in_use.push_back(obj);
          }
      } else {
        const size_t at = random() % in_use.size();
        in_use[at]->SetActive(false);
        in_use.erase(in_use.begin() + long(at));
      }
      const size_t reach = pool->Reach(list);
      ASSERT_LE(reach, list.size());
      // Only the tail is checked: a reach that is too large merely costs time, while one too small
      // hides objects.
      for (size_t i = reach; i < list.size(); ++i) ASSERT_FALSE(list[i]->activeSelf()) << "object " << i;
    }
  }
}

TEST_F(PoolingItemTest, AListThePoolDoesNotHandOutReachesToItsEnd) {
  // For a list it does not know, Reach gives the full size, so a search bounded by it skips
  // nothing.
  const std::vector<plat::GameObject*> other(3, nullptr);
  EXPECT_EQ(pool->Reach(other), 3u);
  EXPECT_EQ(pool->Reach(pool->List_Item_Wool), 0u) << "nothing handed out yet";
}

}  // namespace
