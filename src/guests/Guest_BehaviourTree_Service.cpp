/*
 * Starts the service of a seated guest, by tap or automatically, and keeps the staff lists in
 * step. Both entries lead to the same start methods, which check trash, skill and staff, then
 * either refuse or set GS, put the table or chair to work and mark the staff member busy. The
 * byTap flag tells the two apart, so that an automatic refusal can be followed by a pause. The
 * chosen staff member stays on the guest, because payment and release after the service read it
 * again.
 */
#include "guests/Guest_BehaviourTree_Shared.h"
#include "platform/random.h"

using namespace guest_tree;

// ---------------------------------------------------------------- starting the service

void Guest_BehaviourTree::ReceiveService() {
  auto* gm = GameManager::instance;
  // A tap counts only with no popup open and for the guest GameManager has selected;
  // ReceiveService_Auto makes neither test.
  if (plat::Runtime::Current().popups().IsAnyVisible() || !gm || gm->Select_Guest != gameObject()) return;
  switch (GS) {
    // A tap during a massage sets off a reaction, so Start_Massage leaves the collider on, while
    // Start_Hair turns it off.
    case Guest_State::Massage:
      if (auto* table = Table()) table->Work_Reaction();
      break;
    case Guest_State::Massage_Prepared: Start_Massage(true); break;
    case Guest_State::Hair_Prepared: Start_Hair(true); break;
    default: break;
  }
}

void Guest_BehaviourTree::ReceiveService_Auto() {
  if (GS == Guest_State::Massage_Prepared)
    Start_Massage(false);
  else if (GS == Guest_State::Hair_Prepared)
    Start_Hair(false);
}

void Guest_BehaviourTree::Refuse(const std::string& key, bool byTap) {
  Message(Text(key));
  // A refused automatic start raises auto_Delay for kAutoDelaySeconds; a refused tap doesn't. GS
  // is not changed, so the guest stays prepared and can be tried again.
  if (!byTap) StartCoroutine(Auto_Delay(), "Auto_Delay");
}

plat::Co Guest_BehaviourTree::Auto_Delay() {
  auto_Delay = true;
  co_await plat::Wait(kAutoDelaySeconds);
  auto_Delay = false;
}

void Guest_BehaviourTree::Refuse_Trash_Massage() {
  Message(Text("Popup_Guest_Message_03"));
  if (auto* table = Table()) table->Cancle_Massage();
  Report_By_Chance(kTrashRefusalReport);
}

void Guest_BehaviourTree::Refuse_Trash_Hair() {
  Message(Text("Popup_Guest_Message_03"));
  if (auto* chair = Chair()) chair->Cancle_Hair();
  Report_By_Chance(kTrashRefusalReport);
}

void Guest_BehaviourTree::Start_Massage(bool byTap) {
  // Has to run before the dereference below: it leaves InCharge_Staff_Massage pointing at an
  // object even when the staff list is missing or empty.
  Get_Staff_Data();
  if (Trash()) {
    Refuse_Trash_Massage();
    return;
  }
  Data_MassageTable* table = Table();
  auto skill = table ? Skill_At(table->Behaviour_Skill_Id) : nullptr;
  const auto& staff = *InCharge_Staff_Massage;
  const bool hired = staff.Staff_Massage_get == 1;
  // Staff that isn't hired outranks a missing skill: that refusal keeps the guest ready for
  // another try, while hired staff without the skill leads to a cancel at the table.
  if (!skill || skill->Skill_massage_get != 1 || !hired) {
    if (hired) {
      std::string text = Text("Popup_Guest_Message_02");
      const std::string name = skill ? Text(skill->Skill_Massage_name) : std::string();
      // The 3 is the length of the {0} placeholder, which gives way to the skill's name; a text
      // without it is shown unchanged.
      if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
      Message(text);
      if (table) table->Cancle_Massage();
    } else {
      Refuse("Popup_Guest_Message_00", byTap);
    }
    return;
  }
  if (staff.Staff_Massage_work != 0) {
    Refuse("Popup_Guest_Message_05", byTap);
    return;
  }
  if (staff.Staff_Massage_tired >= staff.Staff_Massage_hp) {
    Refuse("Popup_Guest_Message_01", byTap);
    return;
  }
  GetDictionary_Guest();
  Report_Start();
  if (byTap && data_Guest && data_Guest->index == 1036 && Guest_Met(35) && plat::Random::OneIn(20))
    Report(kReportKind1036);
  // GS leaves the prepared state here, so a second tap or an automatic start can't begin the same
  // service twice.
  GS = Guest_State::Massage;
  Sound(SoundManager::Service_Start);
  table->Working_Massage(InCharge_Staff_Massage, InCharge_Staff_Num);
  // Marks the staff member as working, so Get_Staff_Data passes over them for other guests.
  // Tiredness is added later, in Exit_Massage.
  Change_Staff_Work(1, 0);
  plat::Log::Info("Guest served at massage table " + std::to_string(Table_Num));
}

void Guest_BehaviourTree::Start_Hair(bool byTap) {
  Data_Hair_Chair* chair = Chair();
  if (!chair) return;
  const int service = chair->Behaviour_Skill_Id;
  // These two services need no staff, so they skip the staff checks and can be refused only for
  // trash.
  if (service == 1 || service == 2) {
    if (Trash()) {
      Refuse_Trash_Hair();
      return;
    }
    GetDictionary_Guest();
    Report_Start();
    GS = Guest_State::Hair;
    if (!byTap) Sound(SoundManager::Service_Start);
    chair->Working_Hair_PermShampoo();
    Set_Collider(false);
    return;
  }
  if (service != 0) return;
  Get_Staff_Data_Hair();
  if (Trash()) {
    Refuse_Trash_Hair();
    return;
  }
  const auto& staff = *InCharge_Staff_Hair;
  if (staff.Staff_Hair_get != 1) {
    Refuse("Popup_Guest_Message_00", byTap);
    return;
  }
  if (staff.Staff_Hair_work != 0) {
    Refuse("Popup_Guest_Message_05", byTap);
    return;
  }
  if (staff.Staff_Hair_tired >= staff.Staff_Hair_hp) {
    Refuse("Popup_Guest_Message_01", byTap);
    return;
  }
  GetDictionary_Guest();
  Report_Start();
  GS = Guest_State::Hair;
  Sound(SoundManager::Service_Start);
  chair->Working_Hair_Cut(InCharge_Staff_Hair);
  Change_Staff_Work_Hair(1, 0);
  plat::Log::Info("Guest served at hair chair " + std::to_string(Table_Num));
  Set_Collider(false);
}

void Guest_BehaviourTree::Get_Staff_Data() {
  InCharge_Staff_Num = -1;
  InCharge_Staff_Massage = std::make_shared<Data_Staff_Massage>();
  auto* table = Json_Staff_Massage::instance;
  if (!table || table->List_Massage_Staff.empty()) return;
  const auto& staff = table->List_Massage_Staff;
  // Ready means hired, not working and less tired than hp. With an hp of 5, a tired value of 4
  // still serves; the point added after that service makes 5 and rules the member out.
  std::vector<int> ready;
  for (size_t i = 0; i < staff.size(); ++i)
    if (staff[i]->Staff_Massage_get == 1 && staff[i]->Staff_Massage_work == 0 &&
        staff[i]->Staff_Massage_tired < staff[i]->Staff_Massage_hp)
      ready.push_back(int(i));
  if (!ready.empty()) {
    InCharge_Staff_Num = ready[plat::Random::Range(0, int(ready.size()))];
    InCharge_Staff_Massage = staff[InCharge_Staff_Num];
  } else {
    // Nobody can serve: a row of the whole list decides which refusal the player reads.
    InCharge_Staff_Massage = staff[plat::Random::Range(0, int(staff.size()))];
  }
  table->Save_Json_Staff_Massage();
}

void Guest_BehaviourTree::Get_Staff_Data_Hair() {
  InCharge_Staff_Num = -1;
  InCharge_Staff_Hair = std::make_shared<Data_Staff_Hair>();
  auto* table = Json_Staff_Hair::instance;
  if (!table || table->List_Staff_Hair.empty()) return;
  const auto& staff = table->List_Staff_Hair;
  std::vector<int> ready;
  for (size_t i = 0; i < staff.size(); ++i)
    if (staff[i]->Staff_Hair_get == 1 && staff[i]->Staff_Hair_work == 0 &&
        staff[i]->Staff_Hair_tired < staff[i]->Staff_Hair_hp)
      ready.push_back(int(i));
  if (!ready.empty()) {
    InCharge_Staff_Num = ready[plat::Random::Range(0, int(ready.size()))];
    InCharge_Staff_Hair = staff[InCharge_Staff_Num];
  } else {
    // InCharge_Staff_Num stays -1, and the checks in Start_Hair turn the drawn row into a message.
    // With one member not hired and one working, either message 00 or message 05 can come up.
    InCharge_Staff_Hair = staff[plat::Random::Range(0, int(staff.size()))];
  }
  table->Save_Json_Staff_Hair();
}

void Guest_BehaviourTree::Change_Staff_Work(int work, int tired) {
  auto* table = Json_Staff_Massage::instance;
  if (!table || !InCharge_Staff_Massage) return;
  // The row is found by its index field, not by list position. work replaces the old value while
  // tired is added to it, so 1 and 0 begin a service, and 0 and 1 end it.
  for (auto& row : table->List_Massage_Staff) {
    if (row->index != InCharge_Staff_Massage->index) continue;
    row->Staff_Massage_work = work;
    row->Staff_Massage_tired = row->Staff_Massage_tired + tired;
    break;
  }
  table->Save_Json_Staff_Massage();
}

void Guest_BehaviourTree::Change_Staff_Work_Hair(int work, int tired) {
  auto* table = Json_Staff_Hair::instance;
  if (!table || !InCharge_Staff_Hair) return;
  for (auto& row : table->List_Staff_Hair) {
    if (row->index != InCharge_Staff_Hair->index) continue;
    row->Staff_Hair_work = work;
    row->Staff_Hair_tired = row->Staff_Hair_tired + tired;
    break;
  }
  table->Save_Json_Staff_Hair();
  if (work == 1 && InCharge_Staff_Hair->Staff_Hair_type == 0 && plat::Random::OneIn(20)) Report(kReportHairStaff);
  int twins = 0;
  for (const auto& row : table->List_Staff_Hair)
    if (row->Staff_Hair_type == 15 || (row->Staff_Hair_type == 16 && row->Staff_Hair_work == 1)) ++twins;
  if (twins == 2) Report(kReportTwins);
}

void Guest_BehaviourTree::GetDictionary_Guest() {
  // A kind is announced only while it is open and its Guest_Get is 0; for a kind already met, the
  // method returns here without sound or popup.
  if (!data_Guest || data_Guest->Guest_Open != 1 || data_Guest->Guest_Get != 0) return;
  Sound(kSoundGetDictionary);
  if (Json_Guest::instance) Json_Guest::instance->Get_Guest(data_Guest->index);
  auto& popups = plat::Runtime::Current().popups();
  GameObject* popup = popups.Get("UI-Popup_Dictionary_Info_Guest");
  if (!popup) return;
  popups.Show(popup);
  if (auto* info = popup->GetComponentInChildren<UI_DictionaryInfo_Guest>()) {
    // The kind is handed over before Show_Info, which gets no argument of its own.
    info->guest_data = data_Guest;
    info->Show_Info();
  }
  if (UIManager::instance) UIManager::instance->Dictionary_Notice = true;
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementGuestKinds, 1);
}
