// The shop with every room open: its fixed step, and the catch-up after a
// minute and after thirty days away, which must cost the same.
#include <benchmark/benchmark.h>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "shop/Data_Hair_Chair.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/HairManager.h"
#include "shop/RestManager.h"
#include "bench_game.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Massage.h"

namespace {

class BusyShop : public BenchGame {
 public:
  // Every chair cutting and every cushion resting, the train away, the stand being built.
  bool Open_Everything() {
    if (!BootReturningPlayer() || !HairManager::instance || !RestManager::instance) return false;
    HairManager::instance->Cheat_HairOpen();
    auto* hair = Json_Hair_Object::instance;
    const List<Data_HairObject>* chairs[] = {&hair->List_Hair_Chair_01, &hair->List_Hair_Chair_02,
                                             &hair->List_Hair_Chair_03, &hair->List_Hair_Chair_04};
    for (int n = 0; n < HairManager::kChairs; ++n) {
      chairs[n]->front()->Hair_get = 1;
      HairManager::instance->Buy_Chair(n);
      auto* chair = HairManager::instance->Chair(n);
      chair->isEmpty = false;
      chair->Behaviour_Skill_Id = Data_Hair_Chair::kPerm;
      chair->Working_Hair_PermShampoo();
      chair->MaxTime = 1e9f;
    }
    auto& staff = Json_Staff_Massage::instance->List_Massage_Staff;
    for (int n = 0; n < 3 && n < int(staff.size()); ++n) {
      Json_Rest_Object::instance->Lists()[size_t(n)]->front()->Restroom_get = 1;
      RestManager::instance->Restroom_Cushion_Buy(n);
      staff[size_t(n)]->Staff_Massage_get = 1;
      staff[size_t(n)]->Staff_Massage_lv = 1000;
      staff[size_t(n)]->Staff_Massage_tired = 20;
      staff[size_t(n)]->Staff_Massage_hp = 20;
      RestManager::instance->Cushion(n)->Rest_Staff_Massage(n);
    }
    return true;
  }
};

void BM_EveryRoomBusyFixedStep(benchmark::State& state) {
  BusyShop shop;
  if (!shop.Open_Everything()) {
    state.SkipWithError("the shop did not open");
    return;
  }
  for (auto _ : state) shop.rt.Step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EveryRoomBusyFixedStep);

// The whole catch-up of the game manager, for this many seconds away.
void BM_EveryRoomCatchUp(benchmark::State& state) {
  BusyShop shop;
  if (!shop.Open_Everything()) {
    state.SkipWithError("the shop did not open");
    return;
  }
  for (auto _ : state) {
    TimeManager::instance->offline_time = double(state.range(0));
    GameManager::instance->Check_OfflineTime();
  }
}
BENCHMARK(BM_EveryRoomCatchUp)->Arg(60)->Arg(30 * 86400);

}  // namespace
