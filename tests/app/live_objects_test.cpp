// A shop played for hours keeps what the first hour built: guests, pay texts
// and flying items are reused or removed, so the live objects, the behaviours
// stepped and the running tweens stay near their first hour's numbers.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/common/AutoPlayer.h"
#include "platform/tween.h"
#include "support/GameFixture.h"

namespace {

struct Census {
  size_t objects = 0;  // active or not, under the scenes' roots
  size_t stepped = 0;
  size_t tweens = 0;
};

Census Take(plat::Runtime& rt) {
  std::set<const plat::GameObject*> roots;
  for (const plat::GameObject* o : rt.AllActiveObjects()) {
    while (o->parent()) o = o->parent();
    roots.insert(o);
  }
  Census c;
  std::function<void(const plat::GameObject&)> count = [&](const plat::GameObject& o) {
    ++c.objects;
    for (const auto& child : o.children()) count(*child);
  };
  for (const plat::GameObject* root : roots) count(*root);
  c.stepped = rt.steppedCount();
  c.tweens = rt.tweens().ActiveCount();
  return c;
}

using LiveObjectsTest = GameFixture;

TEST_F(LiveObjectsTest, HoursOfPlayKeepTheFirstHoursObjectsBehavioursAndTweens) {
  ASSERT_TRUE(BootToMain());
  AutoPlayer player(rt);
  player.PlayFor(3600);
  const Census first = Take(rt);
  player.PlayFor(4 * 3600);
  const Census later = Take(rt);
  // Guests come and go and rooms open, so some spread is play; piling up is not.
  EXPECT_LE(later.objects, first.objects + first.objects / 4) << "objects after 1 h: " << first.objects;
  EXPECT_LE(later.stepped, first.stepped + first.stepped / 4 + 20) << "stepped after 1 h: " << first.stepped;
  EXPECT_LE(later.tweens, first.tweens + 40) << "tweens after 1 h: " << first.tweens;
  RecordProperty("objects", std::to_string(first.objects) + " -> " + std::to_string(later.objects));
  RecordProperty("stepped", std::to_string(first.stepped) + " -> " + std::to_string(later.stepped));
  RecordProperty("tweens", std::to_string(first.tweens) + " -> " + std::to_string(later.tweens));
}

}  // namespace
