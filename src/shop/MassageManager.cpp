/*
 * Sets up the massage room from its object tables, equips tables and decor, and now and then lets
 * a table with staff speak. Start-up enables the tables first and then equips the saved decor; a
 * later choice by the player takes the same Equip path with a sound added. Lookups give an empty
 * list or null for unknown names and numbers, which callers treat as nothing to do.
 */
#include "shop/MassageManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shop/Data_MassageTable.h"

using plat::GameObject;

namespace {

const std::vector<std::string> kDecor = {"Massage_Counter", "Massage_Window", "Massage_Frame",
                                         "Massage_Rug",     "Massage_Pond",   "Massage_Prop"};

// "Table_01".."Table_06" name tables 0..5; anything else is no table.
int Table_Number(const std::string& name) {
  if (name.size() != 8 || name.rfind("Table_0", 0) != 0) return -1;
  // "Table_03" gives 2; "Table_07" gives 6, which is past the last table and becomes -1.
  int n = name[7] - '1';
  return n >= 0 && n < MassageManager::kTables ? n : -1;
}

}  // namespace

void MassageManager::Start() { isSpeech = false; }

void MassageManager::FixedUpdate() {
  // Time does not build up before the game is initialized, so the first draw comes a full interval
  // afterwards.
  if (!GameManager::instance || !GameManager::instance->isGameInitialize) return;
  SpeechTime += float(plat::Runtime::Current().deltaTime());
  if (SpeechTime < kSpeechCheckSeconds) return;
  if (plat::Random::Range(0, 100) <= kSpeechChance && !isSpeech) Speech();
  // Restarts the wait even when the draw failed or a line was already running.
  SpeechTime = 0;
}

Data_MassageTable* MassageManager::Table(int number) const {
  if (number < 0 || number >= int(List_Massage.size()) || !List_Massage[size_t(number)]) return nullptr;
  return List_Massage[size_t(number)]->GetComponent<Data_MassageTable>();
}

void MassageManager::Initialize_MassageRoom() {
  for (size_t i = 0; i < List_Massage.size(); ++i) {
    List_Massage[i]->SetActive(true);
    if (auto* table = Table(int(i))) {
      // The flag must be set before Init_Table so the table starts up knowing whether it is owned.
      // Index 0 looks up "Table_01".
      table->isEnable = Check_Get_Table("Table_0" + std::to_string(i + 1));
      table->Init_Table();
    }
  }
  Initialize_Object();
}

// One owned row in the table's category is enough; an unknown name has no rows and gives false.
bool MassageManager::Check_Get_Table(const std::string& Object_Name) {
  List<Data_MassageObject> rows = Get_TempData(Object_Name);
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return int(row->Massage_get) == 1; });
}

List<Data_MassageObject> MassageManager::Get_TempData(const std::string& Object_Name) {
  if (!Json_MassageObject::instance) return {};
  List<Data_MassageObject>* list = Json_MassageObject::instance->Category_List(Object_Name);
  return list ? *list : List<Data_MassageObject>{};
}

void MassageManager::Initialize_Object() {
  for (const std::string& name : kDecor) {
    List<Data_MassageObject> rows = Get_TempData(name);
    auto equipped = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return int(r->Massage_set) == 1; });
    // The equipped row's position serves as the sprite number; a category with no equipped row is
    // left as it is.
    if (equipped != rows.end()) Initialize_Equip(name, int(equipped - rows.begin()));
  }
}

void MassageManager::Initialize_Equip(const std::string& object_type, int object_num) {
  Equip(object_type, object_num);
}

void MassageManager::Massage_Object_Equip(const std::string& object_type, int object_num) {
  SoundManager::Play(kSoundFacilityBuy);
  Equip(object_type, object_num);
}

// Records the choice, then updates the matching object. Tables are handled first and return early,
// as their names are not in the decor list.
void MassageManager::Equip(const std::string& object_type, int object_num) {
  if (Json_MassageObject::instance) Json_MassageObject::instance->Json_Equip(object_type, object_num);
  auto cloud = [](GameObject* target) {
    if (GameManager::instance && target) GameManager::instance->Effect_Cloud(target);
  };
  if (int n = Table_Number(object_type); n >= 0) {
    if (auto* table = Table(n)) {
      table->Equip_Mat();
      cloud(table->gameObject());
    }
    return;
  }
  struct Decor {
    const char* name;
    GameObject* object;
    const std::vector<std::string>* sprites;
  };
  const Decor decor[] = {
      {"Massage_Counter", Object_Counter, &Sprite_Counter}, {"Massage_Window", Object_Window, &Sprite_Window},
      {"Massage_Frame", Object_Frame, &Sprite_Frame},       {"Massage_Rug", Object_Rug, &Sprite_Rug},
      {"Massage_Pond", Object_Pond, &Sprite_Pond},          {"Massage_Prop", Object_Prop, &Sprite_Prop}};
  for (const Decor& d : decor) {
    if (object_type != d.name || !d.object) continue;
    // A number past the sprite list keeps the present sprite, though the cloud still plays.
    if (object_num >= 0 && object_num < int(d.sprites->size())) d.object->sprite = (*d.sprites)[size_t(object_num)];
    // The pond also changes its animation, with its own range check because that list may differ
    // in length from the sprites.
    if (d.object == Object_Pond && object_num >= 0 && object_num < int(Anim_Pond.size()))
      d.object->animController = Anim_Pond[size_t(object_num)];
    cloud(d.object);
  }
}

void MassageManager::MassageTable_Buy(int id) {
  if (auto* table = Table(id)) table->Buy_Table();
}

void MassageManager::Speech() {
  std::vector<Data_MassageTable*> serving;
  for (size_t i = 0; i < List_Massage.size(); ++i)
    if (auto* table = Table(int(i)); table && table->InCharge_Staff) serving.push_back(table);
  // With no staffed table there is nothing to draw from, so it leaves before picking an index.
  if (serving.empty()) return;
  serving[size_t(plat::Random::Range(0, int(serving.size())))]->Speech();
}
