#include "guests/Guest_BehaviourTree.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "guests/Data_Path.h"
#include "guests/WaitingManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/TutorialManager.h"
#include "progression/UI_DictionaryInfo_Guest.h"
#include "shop/Data_Apple.h"
#include "shop/Data_Churu.h"
#include "shop/Data_Hair_Chair.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/Data_MassageTable.h"
#include "shop/Data_Wool.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "shop/StoreManager.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/CalcurationWig.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Salestand_Item.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Massage.h"

using Calcuration_Data_Hair::CalcurationWig;
using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;
using plat::GameObject;
using plat::Vec3;

namespace {
constexpr double kSeatCheckSeconds = 0.15;
constexpr double kSitDownSeconds = 0.5;
constexpr double kPayDelaySeconds = 0.3;
constexpr double kAngrySeconds = 1.0;
constexpr double kAutoDelaySeconds = 10.0;
constexpr double kStrollSpeed = 0.7;
constexpr int kSoundPrepareGuest = 33;
constexpr int kSoundGetDictionary = 32;
constexpr int kHairServiceExtraApples = 500;

// Report ids asked by a guest's life.
constexpr int kReportCancel = 8, kReportHairService = 10, kReportDictionary = 11, kReportService = 12,
              kReportCancelChance = 13, kReportHairChance = 16, kReportSkills = 18, kReportTrio = 21,
              kReportWigBought = 26, kReportHairStaff = 28, kReportKind1035 = 31, kReportKind1036 = 33,
              kReportTwins = 48, kReportWigSale = 46;
constexpr int kAchievementGuestKinds = 3;

const List<Data_Guest>* Guests() { return Json_Guest::instance ? &Json_Guest::instance->List_Guest_Normal : nullptr; }

bool Guest_Met(int position) {
  const auto* guests = Guests();
  return guests && position >= 0 && position < int(guests->size()) && (*guests)[position]->Guest_Get == 1;
}

bool Tutorial_Done(List<Data_Tutorial> Json_Tutorial::*group) {
  return Json_Tutorial::instance && Json_Tutorial::IsDone(Json_Tutorial::instance->*group);
}

std::shared_ptr<Data_Skill_Massage> Skill_At(int position) {
  if (!Json_Skill_Massage::instance) return nullptr;
  const auto& skills = Json_Skill_Massage::instance->List_Skill_Massage;
  return position >= 0 && position < int(skills.size()) ? skills[position] : nullptr;
}

const List<Data_MassageObject>* Table_Objects(int table_num) {
  auto* t = Json_MassageObject::instance;
  if (!t) return nullptr;
  const List<Data_MassageObject>* lists[] = {&t->List_Massage_Table_01, &t->List_Massage_Table_02,
                                              &t->List_Massage_Table_03, &t->List_Massage_Table_04,
                                              &t->List_Massage_Table_05, &t->List_Massage_Table_06};
  return table_num >= 0 && table_num < 6 ? lists[table_num] : nullptr;
}

const List<Data_HairObject>* Chair_Objects(int chair_num) {
  auto* t = Json_Hair_Object::instance;
  if (!t) return nullptr;
  const List<Data_HairObject>* lists[] = {&t->List_Hair_Chair_01, &t->List_Hair_Chair_02, &t->List_Hair_Chair_03,
                                           &t->List_Hair_Chair_04};
  return chair_num >= 0 && chair_num < 4 ? lists[chair_num] : nullptr;
}

std::vector<GameObject*> Massage_Tables() {
  return MassageManager::instance ? MassageManager::instance->List_Massage : std::vector<GameObject*>{};
}

std::vector<GameObject*> Hair_Chairs() {
  return HairManager::instance ? HairManager::instance->List_Hair_Chair : std::vector<GameObject*>{};
}

void Sound(int id) {
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(id);
}
}  // namespace

// ---------------------------------------------------------------- set-up and taps

void Guest_BehaviourTree::Awake() { Set_Collider(false); }

void Guest_BehaviourTree::OnDisable() {
  // Back in the pool: nothing of this life may move or call the next one.
  plat::Runtime::Current().tweens().KillTarget(gameObject());
  StopAllCoroutines();
}

void Guest_BehaviourTree::FixedUpdate() {
  // A hidden marker is not drawn: it takes the body's layer on its first step shown.
  if (promote_Marker && guest_sprite && promote_Marker->activeSelf()) {
    // Compared first: the layer changes a few times in a guest's visit, the step runs sixty times a second.
    if (promote_Marker->sortingLayer != guest_sprite->sortingLayer) promote_Marker->sortingLayer = guest_sprite->sortingLayer;
    promote_Marker->sortingOrder = guest_sprite->sortingOrder - 1;
  }
}

void Guest_BehaviourTree::Set_Collider(bool on) {
  collider_ = on;
  GameObject* obj = gameObject();
  if (on) {
    obj->onPress = Guard([this] { OnPress(); });
    obj->onRelease = Guard([this] { OnRelease(); });
    obj->onPointerExit = Guard([this] { OnPointerExit(); });
  } else {
    obj->onPress = nullptr;
    obj->onRelease = nullptr;
    obj->onPointerExit = nullptr;
  }
}

void Guest_BehaviourTree::OnPress() {
  auto* gm = GameManager::instance;
  if (!gm || gm->Select_Guest == gameObject()) return;
  if (plat::Runtime::Current().popups().IsAnyVisible() || gm->isStory || gm->isTutorial) return;
  gm->Select_Scale(gameObject());
}

void Guest_BehaviourTree::OnRelease() {
  auto* gm = GameManager::instance;
  if (!gm) return;
  if (gm->Select_Guest == gameObject() && Tutorial_Done(&Json_Tutorial::Tutorial_LearnSkill) &&
      !plat::Runtime::Current().popups().IsAnyVisible() &&
      !(gm->Tutorial_Canvas && gm->Tutorial_Canvas->activeInHierarchy()))
    ReceiveService();
  gm->UnSelect_Scale(gameObject());
}

void Guest_BehaviourTree::OnPointerExit() {
  if (GameManager::instance && GameManager::instance->Select_Guest == gameObject())
    GameManager::instance->UnSelect_Scale(gameObject());
}

void Guest_BehaviourTree::Sort(const std::string& layer, int order) {
  if (GameManager::instance) GameManager::instance->Sprite_Sort_Group(guest_sprite, layer, order);
}

void Guest_BehaviourTree::Show_Marker_By_Type() {
  if (promote_Marker) promote_Marker->SetActive(promote_type != 0);
}

void Guest_BehaviourTree::Walk(const PathManager::Routes* routes, int element, void (Guest_BehaviourTree::*next)(),
                               double speed, double delay) {
  GameObject* route = routes && element >= 0 && element < int(routes->size()) ? (*routes)[element] : nullptr;
  auto* data = route ? route->GetComponent<Data_Path>() : nullptr;
  if (!data) {
    plat::Log::Error("Guest route missing (element " + std::to_string(element) + "); the guest skips the walk");
    (this->*next)();
    return;
  }
  plat::Runtime::Current()
      .tweens()
      .Path(gameObject(), data->path, speed)
      ->SetEase(plat::Ease::Linear)
      .SetDelay(delay)
      .OnComplete(Guard([this, next] { (this->*next)(); }));
}

// ---------------------------------------------------------------- arrival

void Guest_BehaviourTree::Dress(const std::string& size) {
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
    if (promote_Marker) promote_Marker->position = {0, 0, 0};
  } else {
    Dress("");
  }
  const int look = data_Guest->Guest_Sprite_Num;
  if (guest_anim && look >= 0 && look < int(Guest_Anims.size())) guest_anim->animController = Guest_Anims[look];
  Set_Collider(false);
  Sort("Room_Waiting", 0);
  Walk(PathManager::instance ? &PathManager::instance->List_Shop_Enter_Path : nullptr, 0,
       &Guest_BehaviourTree::Decide_Behaviour);

  if (Json_Guest::instance && Json_Guest::instance->Check_DictionaryCount() > 20 && Chance_1_In_20())
    Report(kReportDictionary);
  if (Json_Skill_Massage::instance && Json_Skill_Massage::instance->Count_MassageSkill() >= 20 && Chance_1_In_20())
    Report(kReportSkills);
  const int kind = data_Guest->index;
  if (kind == 1031 || kind == 1032 || kind == 1033) {
    auto wig = [](int position) {
      const auto* wigs = Json_Hair_Wig::instance ? &Json_Hair_Wig::instance->List_Hair_Wig : nullptr;
      return wigs && position < int(wigs->size()) && (*wigs)[position]->Hair_Wig_Get == 1;
    };
    if (Guest_Met(30) && Guest_Met(31) && Guest_Met(32) && wig(2) && wig(4) && wig(14) && Chance_1_In_20())
      Report(kReportTrio);
  }
}

void Guest_BehaviourTree::Invite_Guest_Tutorial() {
  if (Angry) Angry->SetActive(false);
  const auto* guests = Guests();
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
    if (custom >= 1 && custom <= int(guests->size())) data_Guest = (*guests)[custom - 1];
    else plat::Log::Error("Custom_Guest " + std::to_string(custom) + " names no guest kind");
    return;
  }
  std::vector<int> open;
  for (size_t i = 0; i < guests->size(); ++i)
    if ((*guests)[i]->Guest_Open == 1 && (*guests)[i]->Guest_Type == 0) open.push_back(int(i));
  if (!open.empty()) data_Guest = (*guests)[open[plat::Random::Range(0, int(open.size()))]];
}

void Guest_BehaviourTree::Decide_Behaviour() {
  isMassage = false;
  isHair = false;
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

void Guest_BehaviourTree::Enter_Massage() {
  const auto tables = Massage_Tables();
  for (size_t i = 0; i < tables.size(); ++i) {
    auto* table = tables[i]->GetComponent<Data_MassageTable>();
    if (!table || !table->isEnable || !table->isEmpty) continue;
    isMassage = true;
    prev_behaviour = 1;
    Table_Num = int(i);
    Target_Table = tables[i];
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

  GS = Guest_State::Massage_Prepared;
  Set_Collider(true);
  table = Table();
  if (Tutorial_Done(&Json_Tutorial::Tutorial_Working)) {
    if (table && data_Guest) table->Select_Behaviour(*data_Guest);
    co_return;
  }
  if (table) table->Select_Behaviour_Tutorial();
  if (!TutorialManager::instance) co_return;
  if (!Tutorial_Done(&Json_Tutorial::Tutorial_EmployeeStaff)) TutorialManager::instance->Show_Tutorial(120);
  else if (!Tutorial_Done(&Json_Tutorial::Tutorial_LearnSkill)) TutorialManager::instance->Show_Tutorial(130);
  else TutorialManager::instance->Show_Tutorial(140);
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

// ---------------------------------------------------------------- starting the service

void Guest_BehaviourTree::ReceiveService() {
  auto* gm = GameManager::instance;
  if (plat::Runtime::Current().popups().IsAnyVisible() || !gm || gm->Select_Guest != gameObject()) return;
  switch (GS) {
    case Guest_State::Massage:
      if (auto* table = Table()) table->Work_Reaction();
      break;
    case Guest_State::Massage_Prepared:
      Start_Massage(true);
      break;
    case Guest_State::Hair_Prepared:
      Start_Hair(true);
      break;
    default:
      break;
  }
}

void Guest_BehaviourTree::ReceiveService_Auto() {
  if (GS == Guest_State::Massage_Prepared) Start_Massage(false);
  else if (GS == Guest_State::Hair_Prepared) Start_Hair(false);
}

void Guest_BehaviourTree::Refuse(const std::string& key, bool byTap) {
  Message(Text(key));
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
  Get_Staff_Data();
  if (Trash()) {
    Refuse_Trash_Massage();
    return;
  }
  Data_MassageTable* table = Table();
  auto skill = table ? Skill_At(table->Behaviour_Skill_Id) : nullptr;
  const auto& staff = *InCharge_Staff_Massage;
  const bool hired = staff.Staff_Massage_get == 1;
  if (!skill || skill->Skill_massage_get != 1 || !hired) {
    if (hired) {
      std::string text = Text("Popup_Guest_Message_02");
      const std::string name = skill ? Text(skill->Skill_Massage_name) : std::string();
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
  if (byTap && data_Guest && data_Guest->index == 1036 && Guest_Met(35) && Chance_1_In_20()) Report(kReportKind1036);
  GS = Guest_State::Massage;
  Sound(SoundManager::Service_Start);
  table->Working_Massage(InCharge_Staff_Massage, InCharge_Staff_Num);
  Change_Staff_Work(1, 0);
  plat::Log::Info("Guest served at massage table " + std::to_string(Table_Num));
}

void Guest_BehaviourTree::Start_Hair(bool byTap) {
  Data_Hair_Chair* chair = Chair();
  if (!chair) return;
  const int service = chair->Behaviour_Skill_Id;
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
    InCharge_Staff_Hair = staff[plat::Random::Range(0, int(staff.size()))];
  }
  table->Save_Json_Staff_Hair();
}

void Guest_BehaviourTree::Change_Staff_Work(int work, int tired) {
  auto* table = Json_Staff_Massage::instance;
  if (!table || !InCharge_Staff_Massage) return;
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
  if (work == 1 && InCharge_Staff_Hair->Staff_Hair_type == 0 && Chance_1_In_20()) Report(kReportHairStaff);
  int twins = 0;
  for (const auto& row : table->List_Staff_Hair)
    if (row->Staff_Hair_type == 15 || (row->Staff_Hair_type == 16 && row->Staff_Hair_work == 1)) ++twins;
  if (twins == 2) Report(kReportTwins);
}

void Guest_BehaviourTree::GetDictionary_Guest() {
  if (!data_Guest || data_Guest->Guest_Open != 1 || data_Guest->Guest_Get != 0) return;
  Sound(kSoundGetDictionary);
  if (Json_Guest::instance) Json_Guest::instance->Get_Guest(data_Guest->index);
  auto& popups = plat::Runtime::Current().popups();
  GameObject* popup = popups.Get("UI-Popup_Dictionary_Info_Guest");
  if (!popup) return;
  popups.Show(popup);
  if (auto* info = popup->GetComponentInChildren<UI_DictionaryInfo_Guest>()) {
    info->guest_data = data_Guest;
    info->Show_Info();
  }
  if (UIManager::instance) UIManager::instance->Dictionary_Notice = true;
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementGuestKinds, 1);
}

// ---------------------------------------------------------------- payment, cancel, exit

void Guest_BehaviourTree::Complete_Massage() {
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
  if (chance != 0 && plat::Random::Range(0, 100) <= int(chance)) (this->*drop)();
}

plat::Co Guest_BehaviourTree::Exit_Massage() {
  co_await plat::Wait(kPayDelaySeconds);
  if (guest_anim) guest_anim->SetBool("Massage", false);
  Show_Marker_By_Type();
  Set_Collider(false);
  Drop_Massage_Apple();
  Drop_Massage_Churu();
  Drop_Second_Apple(&Guest_BehaviourTree::Drop_Massage_Apple);
  if (Data_MassageTable* table = Table()) {
    if (auto skill = Skill_At(table->Behaviour_Skill_Id)) {
      skill->Skill_massage_exp += 1;
      Json_Skill_Massage::instance->Save_Json_Skill_Massage();
    }
  }
  Change_Staff_Work(0, 1);
  co_await plat::Wait(kPayDelaySeconds);

  Report_Service();
  Sort("Room_Waiting", 1);
  if (!Tutorial_Done(&Json_Tutorial::Tutorial_Working) && TutorialManager::instance)
    TutorialManager::instance->Tutorial_Working_Step2();
  if (plat::Random::Range(0, 3) == 0) Enter_Salestand();
  else Massage_OutPath();
}

plat::Co Guest_BehaviourTree::Completed_Hair() {
  co_await plat::Wait(kPayDelaySeconds);
  Set_Collider(false);
  Drop_Hair_Apple();
  Drop_Hair_Churu();
  Drop_Second_Apple(&Guest_BehaviourTree::Drop_Hair_Apple);
  Data_Hair_Chair* chair = Chair();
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
  if (plat::Random::Range(0, 3) == 0) Enter_Salestand();
  else
    Walk(PathManager::instance ? &PathManager::instance->List_Hair_Cut_OutPath : nullptr, Table_Num,
         &Guest_BehaviourTree::Exit_Hair);
}

void Guest_BehaviourTree::Report_Cancel() {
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
  const int element = routes && !routes->empty() ? plat::Random::Range(0, int(routes->size())) : 0;
  Walk(routes, element, &Guest_BehaviourTree::Massage_Door_Exit);
}

void Guest_BehaviourTree::Massage_Door_Exit() {
  Sort("Room_Waiting", 0);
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
  max_move_salestand = plat::Random::Range(3, 6);
  cur_move_salestand = 0;
  auto* paths = PathManager::instance;
  const PathManager::Routes* routes = !paths                ? nullptr
                                      : prev_behaviour == 2 ? &paths->List_HairCutToSalestand_Path
                                                            : &paths->List_TableToSalestand_Path;
  Walk(routes, Table_Num, &Guest_BehaviourTree::Behaviour_Move_Salestand);
}

void Guest_BehaviourTree::Behaviour_Move_Salestand() {
  const PathManager::Routes* routes = PathManager::instance ? &PathManager::instance->List_Salestand_Zigzag_Path : nullptr;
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
  if (plat::Random::Range(0, 2) == 0 && Check_Salestand() && stand) {
    stand->Buy_Wig();
    const Data_Wig wig = stand->GetData_BuyWig();
    Report(kReportWigSale);
    const auto* standRows = Json_Hair_Object::instance ? &Json_Hair_Object::instance->List_Hair_SaleStand : nullptr;
    if (standRows && standRows->size() > 3 && (*standRows)[3]->Hair_get == 1 && Chance_1_In_20())
      Report(kReportWigBought);
    const int factor = Apple_Multiplier();
    const int price = CalcurationWig::CalcurationWigSellPrice(wig.index, wig.Hair_Wig_Lv) * factor;
    Drop("Apple", -1, price, "Salestand", 0.8f, 2, gameObject(), 0.1f, factor > 1 ? 1 : 0);
  }
  Exit_Salestand();
}

void Guest_BehaviourTree::Exit_Salestand() {
  Sort("Room_Waiting", 0);
  Walk(PathManager::instance ? &PathManager::instance->List_Salestand_Exit_Path : nullptr, 0,
       &Guest_BehaviourTree::Exit_Guest);
}

void Guest_BehaviourTree::Exit_Guest() { gameObject()->SetActive(false); }

// ---------------------------------------------------------------- the drops

int Guest_BehaviourTree::Apple_Multiplier() const {
  const bool booster = StoreManager::instance && StoreManager::instance->Check_BoosterPack();
  const bool boost = GameManager::instance && GameManager::instance->BoostTime > 0;
  if (booster) return boost ? 4 : 2;
  return boost ? 2 : 1;
}

void Guest_BehaviourTree::Drop_Massage_Apple() {
  Data_MassageTable* table = Table();
  if (!table) return;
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
  const int value = InCharge_Staff_Hair->Staff_Hair_material * (booster ? 2 : 1);
  Drop("Wool", chair->id, value, "Hair_Cut", 0.9f, 3, Target_Chair, 0.75f, 0);
}

void Guest_BehaviourTree::Drop(const std::string& kind, int id, int value, const std::string& room, float scale,
                               int order, GameObject* anchor, float depth, int image_num) {
  auto* pool = Pooling_Item::instance;
  GameObject* item = !pool              ? nullptr
                     : kind == "Apple"  ? pool->GetPooled_Item_Apple()
                     : kind == "Churu"  ? pool->GetPooled_Item_Churu()
                                        : pool->GetPooled_Item_Wool();
  if (!item) {
    // The player left every pooled item of this kind lying; this one is not shown.
    plat::Log::Info("No free " + kind + " to drop; " + std::to_string(value) + " not dropped");
    return;
  }
  if (auto* apple = item->GetComponent<Data_Apple>()) {
    apple->id = id;
    apple->image_num = image_num;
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
  item->SetActive(true);

  const Vec3 a = anchor ? anchor->WorldPosition() : gameObject()->WorldPosition();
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

// ---------------------------------------------------------------- helpers

Data_MassageTable* Guest_BehaviourTree::Table() const {
  return Target_Table ? Target_Table->GetComponent<Data_MassageTable>() : nullptr;
}

Data_Hair_Chair* Guest_BehaviourTree::Chair() const {
  return Target_Chair ? Target_Chair->GetComponent<Data_Hair_Chair>() : nullptr;
}

bool Guest_BehaviourTree::Trash() { return ItemManager::instance && ItemManager::instance->Check_Trash(); }

bool Guest_BehaviourTree::Chance_1_In_20() { return plat::Random::Range(0, 20) == 0; }

void Guest_BehaviourTree::Report(int id) {
  if (ReportManager::instance) ReportManager::instance->Get_Report(id);
}

void Guest_BehaviourTree::Report_By_Chance(int id) {
  if (Chance_1_In_20()) Report(id);
}

void Guest_BehaviourTree::Report_Start() {
  if (data_Guest && data_Guest->index == 1035 && Guest_Met(34) && Chance_1_In_20()) Report(kReportKind1035);
}

void Guest_BehaviourTree::Report_Service() {
  if (Tutorial_Done(&Json_Tutorial::Tutorial_Complete) && Guest_Met(21) && data_Guest && data_Guest->index == 1021 &&
      Chance_1_In_20())
    Report(kReportService);
}

void Guest_BehaviourTree::Message(const std::string& text) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(text);
}

std::string Guest_BehaviourTree::Text(const std::string& key) {
  return Json_TextData::instance ? Json_TextData::instance->GetTextData(key) : key;
}
