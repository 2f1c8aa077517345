/*
 * Takes the visitor to a massage table, by way of the waiting line if none is free, and keeps it
 * asleep there until enough hits land. The table is claimed before the walk to it begins, and
 * isAction stays true from that claim until Exit_Special_Guest releases it. Taps and
 * Polibear_Attack feed the same tap counter; whichever completes it wakes the sleeper, which then
 * tells its story or leaves directly. The way out has two legs, from the table to the room's door
 * and from there out of the shop.
 */
#include "guests/Guest_Special_Giraffe.h"

#include "core/GameManager.h"
#include "guests/SpecialGuestManager.h"
#include "guests/WaitingManager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "shop/Data_MassageTable.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"

bool Guest_Special_Giraffe::Story_Heard_Yet() {
  return Json_Special_Story::instance && Story_Heard(Json_Special_Story::instance->List_Special_Giraffe_Story);
}

void Guest_Special_Giraffe::Invite_Special_Guest() {
  // Everything a previous visit left behind is cleared, above all the table pointer and its
  // number, since the exit releases whatever table is stored here.
  tap.Reset();
  isAction = false;
  Target_Table = nullptr;
  Table_Num = -1;
  if (SleepEffect) SleepEffect->SetActive(false);
  if (body) body->SetBool("Massage", false);
  Count(+1);
  Set_Collider(false);
  Sort("Room_Waiting", 0);
  Face_Room(false);
  PathManager* paths = Paths();
  Walk(paths ? &paths->List_Shop_Enter_Path : nullptr, 0, [this] { Move_Special_Guest(); });
}

// Takes the first usable table in list order and returns true, or changes nothing and returns
// false. Setting isEmpty and Guest at once, rather than on arrival, keeps the next search from
// handing the same table to someone else during the walk.
bool Guest_Special_Giraffe::Take_Free_Table() {
  auto* room = MassageManager::instance;
  if (!room) return false;
  for (int n = 0; n < int(room->List_Massage.size()); ++n) {
    Data_MassageTable* table = room->Table(n);
    if (!table || !table->isEnable || !table->isEmpty) continue;
    isAction = true;
    Table_Num = n;
    Target_Table = table;
    table->isEmpty = false;
    table->Guest = gameObject();
    // It may still be walking to its place in the line.
    plat::Runtime::Current().tweens().KillTarget(gameObject());
    PathManager* paths = Paths();
    Walk(paths ? &paths->List_Table_Enter_Path : nullptr, 0, [this] { Massage_Special_Guest(); });
    return true;
  }
  return false;
}

void Guest_Special_Giraffe::Move_Special_Guest() {
  // The line is joined only if the claim fails; short-circuiting keeps a visitor with a table out
  // of it.
  if (!Take_Free_Table() && WaitingManager::instance) WaitingManager::instance->Enter_Waiting(gameObject());
}

// Asks again for a visitor already in the line. True means it has claimed a table and is on its
// way, so it no longer needs its place.
bool Guest_Special_Giraffe::Check_Empty_Place() { return Take_Free_Table(); }

void Guest_Special_Giraffe::Massage_Special_Guest() {
  Sort("Room_Main", 2);
  PathManager* paths = Paths();
  // Table_Num serves as the route index, so List_TablePath must be in the same order as the room's
  // tables.
  Walk(paths ? &paths->List_TablePath : nullptr, Table_Num, [this] { Action_Special_Guest(); });
}

void Guest_Special_Giraffe::Action_Special_Guest() {
  Enter_Sound();
  if (Target_Table && Target_Table->Bed_Postion) {
    // The world position is copied and lowered by kBedDrop, so the bed's own object does not move.
    plat::Vec3 bed = Target_Table->Bed_Postion->WorldPosition();
    bed.y -= kBedDrop;
    gameObject()->SetWorldPosition(bed);
  }
  if (body) body->SetBool("Massage", true);
  if (Target_Table && Target_Table->Cloud_Effect) Target_Table->Cloud_Effect->SetActive(true);
  if (SleepEffect) SleepEffect->SetActive(true);
  // Taps count only from here on, once it lies down; the collider was off during the walk and in
  // the line.
  Set_Collider(true);
  plat::Log::Info("Giraffe asleep at massage table " + std::to_string(Table_Num));
}

void Guest_Special_Giraffe::Woken() {
  if (body) body->SetBool("Massage", false);
  Set_Collider(false);
}

void Guest_Special_Giraffe::Count_Tap() {
  // Hit returns false until the count is complete, so most taps end on this line.
  if (!tap.Hit(1, &kEffectBox)) return;
  Woken();
  if (Story_Heard_Yet() || !Json_Special_Story::instance)
    Exit_Special_Guest();
  else
    Tell_Story(Json_Special_Story::instance->List_Special_Giraffe_Story);
}

void Guest_Special_Giraffe::Polibear_Attack() {
  // isAction is tested before Hit, so a blow at a visitor without a table adds nothing to the
  // count.
  if (!isAction || !tap.Hit(Special_TapBar::kBlow, &kEffectBox)) return;
  Woken();
  ReportManager::Get_Report_By_Chance(kReportRunawayByPolibear);
  // If another story is already on screen, this one is not told and the visitor simply leaves; it
  // remains unheard for a later visit.
  const bool storyShown = GameManager::instance && GameManager::instance->isStory;
  if (Story_Heard_Yet() || storyShown || !Json_Special_Story::instance)
    Exit_Special_Guest();
  else
    Tell_Story(Json_Special_Story::instance->List_Special_Giraffe_Story);
}

void Guest_Special_Giraffe::After_Story(int) { Exit_Special_Guest(); }

void Guest_Special_Giraffe::Exit_Special_Guest() {
  if (!isAction) return;  // it has no table to leave
  // The flag falls and Target_Table is cleared before Cancle_Massage runs, so a second call from
  // anywhere returns at once, and neither the visitor count nor the table is released twice.
  // Table_Num is kept, because the route out is chosen by it.
  isAction = false;
  Count(-1);
  tap.Hide();
  plat::Runtime::Current().tweens().KillTarget(gameObject());
  Data_MassageTable* table = Target_Table;
  Target_Table = nullptr;
  if (table) table->Cancle_Massage();
  plat::Log::Info("Giraffe woke and leaves massage table " + std::to_string(Table_Num));
  if (SleepEffect) SleepEffect->SetActive(false);
  Sort("Room_Waiting", 1);
  PathManager* paths = Paths();
  const PathManager::Routes* out = paths ? paths->TableOutPaths(Table_Num) : nullptr;
  // A random route is drawn only from a non-empty list; otherwise the index stays 0.
  const int route = out && !out->empty() ? plat::Random::Range(0, int(out->size())) : 0;
  Walk(out, route, [this] { Massage_Door_Exit(); });
  if (SpecialGuestManager::instance) SpecialGuestManager::instance->GetDictionary_SpecialGuest(kDictionaryNumber);
  ReportManager::Get_Report_By_Chance(kReportRunaway);
}

// Second leg of the exit. Only when this walk ends does Exit_Complete close the visit.
void Guest_Special_Giraffe::Massage_Door_Exit() {
  Sort("Room_Waiting", 0);
  PathManager* paths = Paths();
  Walk(paths ? &paths->List_Table_Exit_Path : nullptr, 0, [this] {
    plat::Log::Info("Giraffe left the shop");
    Exit_Complete();
  });
}
