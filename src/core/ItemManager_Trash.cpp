// The item manager's trash: offline trash at start-up, timed trash in play.
#include <algorithm>

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "core/TimeManager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_Trash.h"

namespace {

struct FloorArea {
  float xFrom, xTo, yFrom, yTo;
};
// The massage room, the hair room and the rest room, in world units.
constexpr FloorArea kFloorAreas[] = {
    {-2.5f, -0.3f, -4.5f, -4.0f}, {-11.0f, -9.0f, -5.5f, -5.0f}, {8.2f, 9.5f, -4.2f, -3.7f}};

// Null until user data exists; both callers then leave the trash as it is.
Data_User* User() {
  auto* users = Json_UserData::instance;
  return users && users->UserData ? users->UserData.get() : nullptr;
}

bool Tutorial_Unfinished() {
  auto* tutorial = Json_Tutorial::instance;
  // Only the first tutorial entry decides. A missing or empty table counts as finished.
  return tutorial && !tutorial->Tutorial_Complete.empty() && tutorial->Tutorial_Complete.front()->Tutorial_Get == 0;
}

}  // namespace

void ItemManager::Initialize_Trash() {
  Data_User* user = User();
  if (!user) return;
  // Clamped before the cast, since a double outside int's range cannot be converted and a negative
  // time would give negative pieces.
  int away = TimeManager::instance ? int(std::clamp(TimeManager::instance->offline_time, 0.0, 2.0e9)) : 0;
  // One piece for each full 1800 seconds: 5400 seconds give 3, while a whole day would give 48 and
  // is cut to 10.
  int added = std::min(away / kOfflineTrashSeconds, kOfflineTrashMax);
  int wanted = Tutorial_Unfinished() ? 0 : int(user->UserData_Trash_Count) + added;
  int shown = 0;
  while (shown < wanted && Create_Trash()) ++shown;
  if (shown < wanted)
    plat::Log::Info("Trash: " + std::to_string(wanted - shown) + " pieces more than the floor can show are dropped");
  // With 4 stored, 3 added and pool pieces for only 5, the count becomes 5.
  user->UserData_Trash_Count = shown;
}

bool ItemManager::Create_Trash() {
  const FloorArea& area = kFloorAreas[plat::Random::Range(0, 3)];
  float x = plat::Random::Range(area.xFrom, area.xTo);
  float y = plat::Random::Range(area.yFrom, area.yTo);
  // The bound is at least 1, so the range is not empty without sprites; the piece then keeps the
  // sprite it has.
  int type = plat::Random::Range(0, std::max<int>(1, int(Trash_Sprites.size())));
  plat::GameObject* piece = Pooling_Item::instance ? Pooling_Item::instance->GetPooled_Item_Trash() : nullptr;
  if (!piece) return false;
  if (size_t(type) < Trash_Sprites.size()) piece->sprite = Trash_Sprites[size_t(type)];
  if (auto* trash = piece->GetComponent<Data_Trash>()) trash->trash_type = type;
  piece->SetWorldPosition({x, y, 0});
  piece->SetActive(true);
  return true;
}

void ItemManager::Create_Trash_CurrentTime() {
  Data_User* user = User();
  // At a count of 10 one more piece may still come; from 11 on the timer adds none.
  if (!user || int(user->UserData_Trash_Count) > kTimedTrashLimit) return;
  if (!Create_Trash()) return;
  user->UserData_Trash_Count = int(user->UserData_Trash_Count) + 1;
  Json_UserData::instance->Save_Json_UserData();
}

void ItemManager::FixedUpdate() {
  if (!GameManager::instance || !GameManager::instance->isGameInitialize || Trash_CreateTime <= 0) return;
  Trash_Time += float(plat::Runtime::Current().deltaTime());
  if (Trash_Time >= Trash_CreateTime) {
    // Restarted whether or not a piece can be shown, so a failed attempt waits a full interval
    // before the next.
    Trash_Time = 0;
    Create_Trash_CurrentTime();
  }
}
