/*
 * Brings a guest from the entrance to a seat through a chain of walks, each of which names the
 * method to run on arrival. An invite picks a kind, dresses the body and walks in; the decision
 * step chooses massage or hair, and the matching enter step claims a place or hands the guest to
 * the waiting line. The claim is made before the walk, so two guests don't head for the same
 * place. Once seated, a coroutine sets GS to a prepared state and turns the collider on, and from
 * then on a service can start.
 */
#include "guests/Guest_BehaviourTree_Shared.h"
#include "platform/random.h"

using namespace guest_tree;

// ---------------------------------------------------------------- arrival

void Guest_BehaviourTree::Dress(const std::string& size) {
  // Any size text other than these two leaves Guest_Size and the positions as they were, while the
  // light and the marker are still refreshed below.
  if (size == "Tall") {
    Guest_Size = "Tall";
    if (Angry) Angry->position = {0, 1, 0};
    if (promote_Marker) promote_Marker->position = {0, 0.1f, 0};
    if (m_Light) m_Light->position = {0.5f, 0.075f, 0};
  } else if (size == "Small") {
    Guest_Size = "Small";
    if (Angry) Angry->position = {0, 0.865f, 0};
    if (m_Light) m_Light->position = {0.5f, -0.04f, 0};
  }
  if (m_Light) m_Light->SetActive(GameManager::instance && GameManager::instance->isNight);
  Show_Marker_By_Type();
}

void Guest_BehaviourTree::Invite_Guest() {
  if (Angry) Angry->SetActive(false);
  Get_GeustData();
  prev_behaviour = 0;
  // There is no kind when the list is missing, when no kind passes the draw, or when Custom_Guest
  // is out of range. The guest is then switched off before any walk begins.
  if (!data_Guest) {
    plat::Log::Error("No open guest kind to invite; the guest goes home");
    Exit_Guest();
    return;
  }
  const int size = data_Guest->Guest_Size;
  if (size == 1) {
    Dress("Tall");
  } else if (size == 0) {
    Dress("Small");
    // Dress doesn't move the marker for a small guest, so a height set earlier for a tall one
    // would stay without this line.
    if (promote_Marker) promote_Marker->position = {0, 0, 0};
  } else {
    Dress("");
  }
  const int look = data_Guest->Guest_Sprite_Num;
  if (guest_anim && look >= 0 && look < int(Guest_Anims.size())) guest_anim->animController = Guest_Anims[look];
  // Taps stay off during the walk; Prepared_Massage or Prepared_Hair turns them on once the guest
  // is seated.
  Set_Collider(false);
  Sort("Room_Waiting", 0);
  Walk(PathManager::instance ? &PathManager::instance->List_Shop_Enter_Path : nullptr, 0,
       &Guest_BehaviourTree::Decide_Behaviour);

  if (Json_Guest::instance && Json_Guest::instance->Check_DictionaryCount() > 20 && plat::Random::OneIn(20))
    Report(kReportDictionary);
  if (Json_Skill_Massage::instance && Json_Skill_Massage::instance->Count_MassageSkill() >= 20 &&
      plat::Random::OneIn(20))
    Report(kReportSkills);
  const int kind = data_Guest->index;
  if (kind == 1031 || kind == 1032 || kind == 1033) {
    // The argument is a position in the wig list; a list too short for it counts as not owned, so
    // the report is skipped.
    auto wig = [](int position) {
      const auto* wigs = Json_Hair_Wig::instance ? &Json_Hair_Wig::instance->List_Hair_Wig : nullptr;
      return wigs && position < int(wigs->size()) && (*wigs)[position]->Hair_Wig_Get == 1;
    };
    if (Guest_Met(30) && Guest_Met(31) && Guest_Met(32) && wig(2) && wig(4) && wig(14) && plat::Random::OneIn(20))
      Report(kReportTrio);
  }
}

void Guest_BehaviourTree::Invite_Guest_Tutorial() {
  if (Angry) Angry->SetActive(false);
  const auto* guests = Guests();
  // Takes the first kind whatever its Guest_Open says, so the tutorial doesn't depend on a draw.
  // With an empty list data_Guest is null and the guest still walks in.
  data_Guest = guests && !guests->empty() ? guests->front() : nullptr;
  prev_behaviour = 0;
  Dress("Small");
  if (guest_anim && !Guest_Anims.empty()) guest_anim->animController = Guest_Anims[0];
  Set_Collider(false);
  Sort("Room_Waiting", 0);
  Walk(PathManager::instance ? &PathManager::instance->List_Shop_Enter_Path : nullptr, 0,
       &Guest_BehaviourTree::Decide_Behaviour_Tutorial);
}

void Guest_BehaviourTree::Get_GeustData() {
  data_Guest = nullptr;
  const auto* guests = Guests();
  if (!guests) return;
  const int custom = GameManager::instance ? GameManager::instance->Custom_Guest : -1;
  if (custom != -1) {
    // Custom_Guest counts from 1 while the list counts from 0: 3 picks element 2. A bad number
    // leaves data_Guest null instead of falling back to a random kind.
    if (custom >= 1 && custom <= int(guests->size()))
      data_Guest = (*guests)[custom - 1];
    else
      plat::Log::Error("Custom_Guest " + std::to_string(custom) + " names no guest kind");
    return;
  }
  // Collects list positions first and then draws once among them, so each kind that passes has the
  // same chance. With positions 0, 2 and 5 collected, a draw of 1 gives list element 2.
  std::vector<int> open;
  for (size_t i = 0; i < guests->size(); ++i)
    if ((*guests)[i]->Guest_Open == 1 && (*guests)[i]->Guest_Type == 0) open.push_back(int(i));
  if (!open.empty()) data_Guest = (*guests)[open[plat::Random::Range(0, int(open.size()))]];
}

void Guest_BehaviourTree::Decide_Behaviour() {
  isMassage = false;
  isHair = false;
  // The upper bound is not part of the draw, so the result is 0 or 1. This is a first wish: the
  // enter methods switch to the other service when the chosen one has no free place.
  if (plat::Random::Range(0, 2) == 1) {
    GS = Guest_State::Hair_Waiting;
    Enter_Hair();
  } else {
    GS = Guest_State::Massage_Waiting;
    Enter_Massage();
  }
}

void Guest_BehaviourTree::Decide_Behaviour_Tutorial() {
  isMassage = false;
  isHair = false;
  GS = Guest_State::Massage_Waiting;
  Enter_Massage();
}

bool Guest_BehaviourTree::Check_Empty_Massage() const {
  for (GameObject* t : Massage_Tables())
    if (auto* table = t->GetComponent<Data_MassageTable>(); table && table->isEnable && table->isEmpty) return true;
  return false;
}

bool Guest_BehaviourTree::Check_Empty_Hair() const {
  for (GameObject* c : Hair_Chairs())
    if (auto* chair = c->GetComponent<Data_Hair_Chair>(); chair && chair->isEnable && chair->isEmpty) return true;
  return false;
}

// Tries massage before hair. When both are full it returns false and, unlike the enter methods,
// leaves GS and the waiting line alone.
bool Guest_BehaviourTree::Check_Empty_Place() {
  if (Check_Empty_Massage()) {
    GS = Guest_State::Massage_Waiting;
    Enter_Massage();
    return true;
  }
  if (Check_Empty_Hair()) {
    GS = Guest_State::Hair_Waiting;
    Enter_Hair();
    return true;
  }
  return false;
}

// Takes the first enabled, empty table in list order. With none left it calls Enter_Hair, but only
// after Check_Empty_Hair has found a chair by the same test, so the two methods can't keep calling
// each other.
void Guest_BehaviourTree::Enter_Massage() {
  const auto tables = Massage_Tables();
  for (size_t i = 0; i < tables.size(); ++i) {
    auto* table = tables[i]->GetComponent<Data_MassageTable>();
    if (!table || !table->isEnable || !table->isEmpty) continue;
    isMassage = true;
    prev_behaviour = 1;
    Table_Num = int(i);
    Target_Table = tables[i];
    // Claimed while the guest is still on the way; waiting for the arrival would let a second
    // guest pick the same table.
    table->isEmpty = false;
    table->Guest = gameObject();
    Walk(PathManager::instance ? &PathManager::instance->List_Table_Enter_Path : nullptr, 0,
         &Guest_BehaviourTree::Move_Massage);
    return;
  }
  if (Check_Empty_Hair()) {
    GS = Guest_State::Hair_Waiting;
    Enter_Hair();
  } else {
    GS = Guest_State::Waiting;
    if (WaitingManager::instance) WaitingManager::instance->Enter_Waiting(gameObject());
  }
}

void Guest_BehaviourTree::Enter_Hair() {
  const auto chairs = Hair_Chairs();
  for (size_t i = 0; i < chairs.size(); ++i) {
    auto* chair = chairs[i]->GetComponent<Data_Hair_Chair>();
    if (!chair || !chair->isEnable || !chair->isEmpty) continue;
    isHair = true;
    prev_behaviour = 2;
    Table_Num = int(i);
    Target_Chair = chairs[i];
    chair->isEmpty = false;
    chair->Guest = gameObject();
    chair->Guest_Size = Guest_Size;
    Walk(PathManager::instance ? &PathManager::instance->List_Hair_Enter_Path : nullptr, 0,
         &Guest_BehaviourTree::Move_Hair);
    return;
  }
  if (Check_Empty_Massage()) {
    GS = Guest_State::Massage_Waiting;
    Enter_Massage();
  } else {
    GS = Guest_State::Waiting;
    if (WaitingManager::instance) WaitingManager::instance->Enter_Waiting(gameObject());
  }
}

void Guest_BehaviourTree::Move_Massage() {
  Sort("Room_Main", 2);
  Walk(PathManager::instance ? &PathManager::instance->List_TablePath : nullptr, Table_Num,
       &Guest_BehaviourTree::Waiting_Massage);
}

void Guest_BehaviourTree::Waiting_Massage() {
  GS = Guest_State::Massage_Waiting;
  StartCoroutine(Prepared_Massage(), "Prepared_Massage");
}

void Guest_BehaviourTree::Move_Hair() {
  Sort("Room_Main", 3);
  Walk(PathManager::instance ? &PathManager::instance->List_Hair_Cut_Path : nullptr, Table_Num,
       &Guest_BehaviourTree::Waiting_Hair);
}

void Guest_BehaviourTree::Waiting_Hair() {
  GS = Guest_State::Hair_Waiting;
  StartCoroutine(Prepared_Hair(), "Prepared_Hair");
}

plat::Co Guest_BehaviourTree::Prepared_Massage() {
  // Trash is read once, before the pause, and that answer holds: a change during the wait alters
  // neither the refusal nor the welcome.
  const bool refuse = Trash();
  if (!refuse && m_Light) m_Light->SetActive(false);
  co_await plat::Wait(kSeatCheckSeconds);
  Data_MassageTable* table = Table();
  if (refuse) {
    if (table) table->Cancle_Massage();
    Message(Text("Popup_Guest_Message_03"));
    Report_By_Chance(kTrashRefusalReport);
    co_return;
  }
  Sound(kSoundPrepareGuest);
  if (table && table->Bed_Postion) gameObject()->SetWorldPosition(table->Bed_Postion->WorldPosition());
  if (guest_anim) guest_anim->SetBool("Massage", true);
  if (promote_type != 0 && promote_Marker) promote_Marker->SetActive(false);
  if (table && table->Cloud_Effect) table->Cloud_Effect->SetActive(true);
  co_await plat::Wait(kSitDownSeconds);

  // The state changes before the collider goes on, so the first tap that gets through finds a
  // service ready to start.
  GS = Guest_State::Massage_Prepared;
  Set_Collider(true);
  table = Table();
  if (Tutorial_Done(&Json_Tutorial::Tutorial_Working)) {
    if (table && data_Guest) table->Select_Behaviour(*data_Guest);
    co_return;
  }
  // Until the working tutorial is done, the table gets its service from the tutorial call and not
  // from the guest's kind. The step shown below is the one for the first unfinished part, staff
  // before skill.
  if (table) table->Select_Behaviour_Tutorial();
  if (!TutorialManager::instance) co_return;
  if (!Tutorial_Done(&Json_Tutorial::Tutorial_EmployeeStaff))
    TutorialManager::instance->Show_Tutorial(120);
  else if (!Tutorial_Done(&Json_Tutorial::Tutorial_LearnSkill))
    TutorialManager::instance->Show_Tutorial(130);
  else
    TutorialManager::instance->Show_Tutorial(140);
}

plat::Co Guest_BehaviourTree::Prepared_Hair() {
  const bool refuse = Trash();
  if (!refuse && m_Light) m_Light->SetActive(false);
  co_await plat::Wait(kSeatCheckSeconds);
  Data_Hair_Chair* chair = Chair();
  if (refuse) {
    if (chair) chair->Cancle_Hair();
    Message(Text("Popup_Guest_Message_03"));
    Report_By_Chance(kTrashRefusalReport);
    co_return;
  }
  Sound(kSoundPrepareGuest);
  // Move_Hair walked the guest in at order 3; once seated, the body drops to order 2.
  Sort("Room_Main", 2);
  if (guest_anim) guest_anim->SetBool("Hair", true);
  if (promote_type != 0 && promote_Marker) promote_Marker->SetActive(false);
  if (chair && !chair->SitDown_Postion.empty() && chair->SitDown_Postion[0])
    gameObject()->SetWorldPosition(chair->SitDown_Postion[0]->WorldPosition());
  if (chair) chair->Prepare_Hair_Cut();
  co_await plat::Wait(kSitDownSeconds);
  GS = Guest_State::Hair_Prepared;
  Set_Collider(true);
}
