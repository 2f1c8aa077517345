/*
 * Works out what a served guest pays and throws it down as pooled items. The drop methods each
 * compute a value for one kind of item and pass it to Drop, which fills the item, places it at the
 * guest and tweens it to a spot near the table or chair. Values are read at the moment of the drop
 * from the place, its skill or staff and the active bonuses, so the guest must still hold its
 * place then.
 */
#include "guests/Guest_BehaviourTree_Shared.h"

using namespace guest_tree;

// ---------------------------------------------------------------- the drops

int Guest_BehaviourTree::Apple_Multiplier() const {
  const bool booster = StoreManager::instance && StoreManager::instance->Check_BoosterPack();
  const bool boost = GameManager::instance && GameManager::instance->BoostTime > 0;
  // The two bonuses multiply: booster pack and boost time together give 4, either one alone gives
  // 2, neither gives 1.
  if (booster) return boost ? 4 : 2;
  return boost ? 2 : 1;
}

void Guest_BehaviourTree::Drop_Massage_Apple() {
  Data_MassageTable* table = Table();
  if (!table) return;
  // The parts are summed first and multiplied last: owned objects adding 3 and 2, a skill tip of 4
  // and a staff tip of 1 make 10, which a factor of 2 turns into 20.
  int value = 0;
  if (const auto* objects = Table_Objects(Table_Num))
    for (const auto& row : *objects)
      if (row->Massage_get == 1) value += row->Massage_add_ability;
  if (auto skill = Skill_At(table->Behaviour_Skill_Id))
    value += CalcurationMassageSkill::CalcurationMassageSkill_Tip(skill->index, skill->Skill_massage_lv);
  if (InCharge_Staff_Massage) value += InCharge_Staff_Massage->Staff_Massage_tip;
  const int factor = Apple_Multiplier();
  Drop("Apple", table->id, value * factor, "Massage", 0.8f, 2, Target_Table, 0.5f, factor > 1 ? 1 : 0);
}

void Guest_BehaviourTree::Drop_Massage_Churu() {
  if (Data_MassageTable* table = Table()) Drop("Churu", table->id, 1, "Massage", 0.8f, 2, Target_Table, 0.5f, 0);
}

void Guest_BehaviourTree::Drop_Hair_Apple() {
  Data_Hair_Chair* chair = Chair();
  if (!chair) return;
  int value = kHairServiceExtraApples;
  if (const auto* objects = Chair_Objects(Table_Num))
    for (const auto& row : *objects)
      if (row->Hair_get == 1) value += row->Hair_add_ability;
  // The staff tip belongs to a cut, service 0. Start_Hair picks nobody for services 1 and 2, so
  // InCharge_Staff_Hair may then hold someone from an earlier cut.
  if (chair->Behaviour_Skill_Id == 0 && InCharge_Staff_Hair) value += InCharge_Staff_Hair->Staff_Hair_tip;
  const int factor = Apple_Multiplier();
  Drop("Apple", chair->id, value * factor, "Hair_Cut", 0.8f, 3, Target_Chair, 0.75f, factor > 1 ? 1 : 0);
}

void Guest_BehaviourTree::Drop_Hair_Churu() {
  if (Data_Hair_Chair* chair = Chair()) Drop("Churu", chair->id, 1, "Hair_Cut", 0.8f, 3, Target_Chair, 0.75f, 0);
}

void Guest_BehaviourTree::Drop_Hair_Wool() {
  Data_Hair_Chair* chair = Chair();
  if (!chair || !InCharge_Staff_Hair) return;
  const bool booster = StoreManager::instance && StoreManager::instance->Check_BoosterPack();
  // The booster pack alone doubles wool; boost time, which Apple_Multiplier also counts, has no
  // effect here.
  const int value = InCharge_Staff_Hair->Staff_Hair_material * (booster ? 2 : 1);
  Drop("Wool", chair->id, value, "Hair_Cut", 0.9f, 3, Target_Chair, 0.75f, 0);
}

void Guest_BehaviourTree::Drop(const std::string& kind, int id, int value, const std::string& room, float scale,
                               int order, GameObject* anchor, float depth, int image_num) {
  auto* pool = Pooling_Item::instance;
  GameObject* item = !pool             ? nullptr
                     : kind == "Apple" ? pool->GetPooled_Item_Apple()
                     : kind == "Churu" ? pool->GetPooled_Item_Churu()
                                       : pool->GetPooled_Item_Wool();
  if (!item) {
    // The player left every pooled item of this kind lying; this one is not shown.
    plat::Log::Info("No free " + kind + " to drop; " + std::to_string(value) + " not dropped");
    return;
  }
  if (auto* apple = item->GetComponent<Data_Apple>()) {
    apple->id = id;
    apple->image_num = image_num;
    // A payment at the wig stand belongs to no table, so the guest's own Table_Num isn't passed
    // on.
    apple->Table_Num = room == "Salestand" ? 0 : Table_Num;
    apple->room = room;
    apple->value = value;
    apple->SetSprite();
  } else if (auto* churu = item->GetComponent<Data_Churu>()) {
    churu->id = id;
    churu->Table_Num = Table_Num;
    churu->room = room;
    churu->value = value;
  } else if (auto* wool = item->GetComponent<Data_Wool>()) {
    wool->id = id;
    wool->Table_Num = Table_Num;
    wool->room = room;
    wool->value = value;
  }
  item->SetWorldPosition(gameObject()->WorldPosition());
  item->scale = {scale, scale, 1};
  item->sortingLayer = "Room_Main";
  item->sortingOrder = order;
  // Switched on after its fields, position and sorting are set, so the item doesn't appear with
  // values from an earlier use.
  item->SetActive(true);

  const Vec3 a = anchor ? anchor->WorldPosition() : gameObject()->WorldPosition();
  // The item lands up to 0.3 to either side of the anchor, then hops 0.1 further outward and down.
  // With the anchor at x 2, y 1 and a depth of 0.5, a first landing at 2.2, 0.5 settles at 2.3,
  // 0.4.
  Vec3 first{plat::Random::Range(a.x - 0.3f, a.x + 0.3f), a.y - depth, 0};
  Vec3 second{first.x + (first.x >= a.x ? 0.1f : -0.1f), first.y - 0.1f, 0};
  auto& tweens = plat::Runtime::Current().tweens();
  auto seq = tweens.NewSequence();
  auto hop = tweens.Jump(item, first, 0.6f, 1, 0.6);
  hop->SetEase(plat::Ease::Linear);
  auto settle = tweens.Jump(item, second, 0.2f, 1, 0.3);
  settle->SetEase(plat::Ease::Linear);
  seq->Append(hop).Append(settle);
  plat::Log::Info("Guest dropped " + kind + " " + std::to_string(value) + " (" + room + ")");
}
