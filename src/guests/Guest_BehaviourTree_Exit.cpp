/*
 * Ends a visit, paid or cancelled, and walks the guest out. Both outcomes set GS to None and start
 * a coroutine that waits, drops the payment or shows the anger, and then begins a chain of walks
 * in which each leg names the next method. After a paid service, a one in three draw sends the
 * guest past the wig stand first. The routes all end in Exit_Guest.
 */
#include "guests/Guest_BehaviourTree_Shared.h"
#include "platform/random.h"

using namespace guest_tree;

// ---------------------------------------------------------------- payment, cancel, exit

void Guest_BehaviourTree::Complete_Massage() {
  // Cleared before the coroutine's first wait, so a tap or an automatic start in that time finds
  // no prepared state and does nothing.
  GS = Guest_State::None;
  StartCoroutine(Exit_Massage(), "Exit_Massage");
}

void Guest_BehaviourTree::Complete_Hair() {
  GS = Guest_State::None;
  StartCoroutine(Completed_Hair(), "Completed_Hair");
}

void Guest_BehaviourTree::Cancled() {
  GS = Guest_State::None;
  StartCoroutine(Cancle_Massage(), "Cancle_Massage");
}

void Guest_BehaviourTree::Cancled_Hair() {
  GS = Guest_State::None;
  StartCoroutine(Cancle_Hair(), "Cancle_Hair");
}

void Guest_BehaviourTree::Drop_Second_Apple(void (Guest_BehaviourTree::*drop)()) {
  if (!data_Guest) return;
  const double chance = data_Guest->Guest_Add_Money;
  // Zero is tested apart because the draw itself can be 0, which would pass the comparison and
  // give a second apple to a kind with no chance of one.
  if (chance != 0 && plat::Random::Range(0, 100) <= int(chance)) (this->*drop)();
}

plat::Co Guest_BehaviourTree::Exit_Massage() {
  co_await plat::Wait(kPayDelaySeconds);
  if (guest_anim) guest_anim->SetBool("Massage", false);
  Show_Marker_By_Type();
  Set_Collider(false);
  // The payment falls while the guest is still at the table, since Drop starts the item at the
  // guest's position. The possible second apple runs the same method again, so it is worth a full
  // payment and not a share of one.
  Drop_Massage_Apple();
  Drop_Massage_Churu();
  Drop_Second_Apple(&Guest_BehaviourTree::Drop_Massage_Apple);
  if (Data_MassageTable* table = Table()) {
    if (auto skill = Skill_At(table->Behaviour_Skill_Id)) {
      skill->Skill_massage_exp += 1;
      Json_Skill_Massage::instance->Save_Json_Skill_Massage();
    }
  }
  // Frees the staff member and adds one point of tiredness, the counterpart of the call with 1 and
  // 0 in Start_Massage.
  Change_Staff_Work(0, 1);
  co_await plat::Wait(kPayDelaySeconds);

  Report_Service();
  Sort("Room_Waiting", 1);
  if (!Tutorial_Done(&Json_Tutorial::Tutorial_Working) && TutorialManager::instance)
    TutorialManager::instance->Tutorial_Working_Step2();
  if (plat::Random::OneIn(3))
    Enter_Salestand();
  else
    Massage_OutPath();
}

plat::Co Guest_BehaviourTree::Completed_Hair() {
  co_await plat::Wait(kPayDelaySeconds);
  Set_Collider(false);
  Drop_Hair_Apple();
  Drop_Hair_Churu();
  Drop_Second_Apple(&Guest_BehaviourTree::Drop_Hair_Apple);
  Data_Hair_Chair* chair = Chair();
  // Start_Hair marks nobody as working for services 1 and 2, so wool and the release of staff
  // belong to a cut. Without this test, a perm or shampoo could tire someone who took no part in
  // it.
  const bool cut = chair && chair->Behaviour_Skill_Id == 0;
  if (cut) {
    Drop_Hair_Wool();
    Change_Staff_Work_Hair(0, 1);
  }
  co_await plat::Wait(kPayDelaySeconds);

  Report(kReportHairService);
  Report_Service();
  Report_By_Chance(kReportHairChance);
  if (guest_anim) guest_anim->SetBool("Hair", false);
  Show_Marker_By_Type();
  Sort("Room_Main", 3);
  if (plat::Random::OneIn(3))
    Enter_Salestand();
  else
    Walk(PathManager::instance ? &PathManager::instance->List_Hair_Cut_OutPath : nullptr, Table_Num,
         &Guest_BehaviourTree::Exit_Hair);
}

void Guest_BehaviourTree::Report_Cancel() {
  // A cancel while there is trash isn't reported here; the trash refusals make their own report,
  // kTrashRefusalReport, where they happen.
  if (Trash()) return;
  Report(kReportCancel);
  Report_By_Chance(kReportCancelChance);
}

plat::Co Guest_BehaviourTree::Cancle_Massage() {
  co_await plat::Wait(kPayDelaySeconds);
  if (guest_anim) guest_anim->SetBool("Massage", false);
  Show_Marker_By_Type();
  Set_Collider(false);
  if (Angry) Angry->SetActive(true);
  co_await plat::Wait(kAngrySeconds);
  Report_Cancel();
  Sort("Room_Waiting", 1);
  Massage_OutPath();
}

plat::Co Guest_BehaviourTree::Cancle_Hair() {
  co_await plat::Wait(kPayDelaySeconds);
  if (guest_anim) guest_anim->SetBool("Hair", false);
  Show_Marker_By_Type();
  Set_Collider(false);
  if (Angry) Angry->SetActive(true);
  co_await plat::Wait(kAngrySeconds);
  Report_Cancel();
  Walk(PathManager::instance ? &PathManager::instance->List_Hair_Cut_OutPath : nullptr, Table_Num,
       &Guest_BehaviourTree::Exit_Hair);
}

void Guest_BehaviourTree::Massage_OutPath() {
  const PathManager::Routes* routes = PathManager::instance ? PathManager::instance->TableOutPaths(Table_Num) : nullptr;
  // Draws one of this table's ways out. Element 0 stands in when there are no routes, because a
  // draw over an empty list has no valid result.
  const int element = routes && !routes->empty() ? plat::Random::Range(0, int(routes->size())) : 0;
  Walk(routes, element, &Guest_BehaviourTree::Massage_Door_Exit);
}

void Guest_BehaviourTree::Massage_Door_Exit() {
  Sort("Room_Waiting", 0);
  // The anger sign raised in Cancle_Massage stays up during the walk away from the table and goes
  // off here.
  if (Angry) Angry->SetActive(false);
  Walk(PathManager::instance ? &PathManager::instance->List_Table_Exit_Path : nullptr, 0,
       &Guest_BehaviourTree::Exit_Guest);
}

void Guest_BehaviourTree::Exit_Hair() {
  GS = Guest_State::None;
  Sort("Room_Waiting", 0);
  Walk(PathManager::instance ? &PathManager::instance->List_Hair_Exit_Path : nullptr, 0,
       &Guest_BehaviourTree::Hair_Door_Exit);
}

void Guest_BehaviourTree::Hair_Door_Exit() {
  if (Angry) Angry->SetActive(false);
  Walk(PathManager::instance ? &PathManager::instance->List_Hair_DoorExit_Path : nullptr, 0,
       &Guest_BehaviourTree::Exit_Guest);
}

void Guest_BehaviourTree::Enter_Salestand() {
  // Draws 3, 4 or 5. Behaviour_Move_Salestand walks that many legs and then one more that leads to
  // the purchase, so a draw of 3 makes four zigzag walks.
  max_move_salestand = plat::Random::Range(3, 6);
  cur_move_salestand = 0;
  auto* paths = PathManager::instance;
  // prev_behaviour tells which service the guest came from, and Table_Num picks the route within
  // that list, so both must keep their values until this walk starts.
  const PathManager::Routes* routes = !paths                ? nullptr
                                      : prev_behaviour == 2 ? &paths->List_HairCutToSalestand_Path
                                                            : &paths->List_TableToSalestand_Path;
  Walk(routes, Table_Num, &Guest_BehaviourTree::Behaviour_Move_Salestand);
}

void Guest_BehaviourTree::Behaviour_Move_Salestand() {
  const PathManager::Routes* routes =
      PathManager::instance ? &PathManager::instance->List_Salestand_Zigzag_Path : nullptr;
  const int element = routes && !routes->empty() ? plat::Random::Range(0, int(routes->size())) : 0;
  if (cur_move_salestand < max_move_salestand) {
    ++cur_move_salestand;
    Walk(routes, element, &Guest_BehaviourTree::Behaviour_Move_Salestand, kStrollSpeed, 1.5);
  } else {
    Walk(routes, element, &Guest_BehaviourTree::Behaviour_Salestand, kStrollSpeed, 0.5);
  }
}

bool Guest_BehaviourTree::Check_Salestand() const {
  if (!Json_Salestand_Item::instance) return false;
  for (const auto& slot : Json_Salestand_Item::instance->List_Salestand_Item)
    if (slot->Salestand_Item_Index != -1) return true;
  return false;
}

void Guest_BehaviourTree::Behaviour_Salestand() {
  auto* hair = HairManager::instance;
  Data_Hair_SaleStand* stand =
      hair && hair->Object_SaleStand ? hair->Object_SaleStand->GetComponent<Data_Hair_SaleStand>() : nullptr;
  if (plat::Random::OneIn(2) && Check_Salestand() && stand) {
    // The purchase comes first; GetData_BuyWig then supplies the wig whose index and level set the
    // price.
    stand->Buy_Wig();
    const Data_Wig wig = stand->GetData_BuyWig();
    Report(kReportWigSale);
    const auto* standRows = Json_Hair_Object::instance ? &Json_Hair_Object::instance->List_Hair_SaleStand : nullptr;
    if (standRows && standRows->size() > 3 && (*standRows)[3]->Hair_get == 1 && plat::Random::OneIn(20))
      Report(kReportWigBought);
    const int factor = Apple_Multiplier();
    const int price = CalcurationWig::CalcurationWigSellPrice(wig.index, wig.Hair_Wig_Lv) * factor;
    // No table or chair stands behind this payment, hence the id of -1. The guest is its own
    // anchor, so the apple lands close by, 0.1 below it.
    Drop("Apple", -1, price, "Salestand", 0.8f, 2, gameObject(), 0.1f, factor > 1 ? 1 : 0);
  }
  Exit_Salestand();
}

void Guest_BehaviourTree::Exit_Salestand() {
  Sort("Room_Waiting", 0);
  Walk(PathManager::instance ? &PathManager::instance->List_Salestand_Exit_Path : nullptr, 0,
       &Guest_BehaviourTree::Exit_Guest);
}

// The object is switched off, not destroyed, so fields keep their values until an invite method
// sets them again.
void Guest_BehaviourTree::Exit_Guest() { gameObject()->SetActive(false); }
