/*
 * Brings cushions and decor to their saved state, equips what is bought or chosen, and runs the
 * rests down. The seconds left live in the cushion table's rows: FixedUpdate lowers them by the
 * step's time, Check_Rest_OfflineTime by the time away. Equipping goes through Initialize_Equip,
 * which records the choice, changes the scene object and plays a cloud effect on it.
 */
#include "shop/RestManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/ScreenControl.h"
#include "core/TimeManager.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Rest_Cushion.h"

namespace {

const char* const kDecor[] = {"Restroom_Bookcase", "Restroom_Snackbar", "Restroom_Rug", "Restroom_FaceRug"};

// "Cushion_01".."Cushion_03" name cushions 0..2; anything else is no cushion.
int Cushion_Number(const std::string& name) {
  // The exact length has to be checked before name[9] is read, and it rejects "Cushion_010".
  // "Cushion_02" gives '2' - '1' = 1, while "Cushion_00" gives -1 and fails the range check.
  if (name.size() != 10 || name.rfind("Cushion_0", 0) != 0) return -1;
  int n = name[9] - '1';
  return n >= 0 && n < 3 ? n : -1;
}

}  // namespace

Data_Rest_Cushion* RestManager::Cushion(int n) const {
  if (n < 0 || n >= int(List_Cushions.size()) || !List_Cushions[size_t(n)]) return nullptr;
  // The cache grows on demand because this lookup can run before the first FixedUpdate. It is
  // mutable so that a const lookup can fill it.
  if (cushions_.size() < List_Cushions.size()) cushions_.resize(List_Cushions.size());
  return cushions_[size_t(n)].Of(List_Cushions[size_t(n)]);
}

List<Data_RestObject> RestManager::Get_RestroomObjectData(const std::string& Object_Name) const {
  auto* objects = Json_Rest_Object::instance;
  if (!objects) return {};
  const std::vector<std::string>& names = Json_Rest_Object::CategoryNames();
  auto it = std::find(names.begin(), names.end(), Object_Name);
  if (it == names.end()) return {};
  // The name's position picks the list, so CategoryNames and Lists must keep the same order. An
  // unknown name gives an empty list, which Check_Get_Cushion reads as nothing owned.
  return *objects->Lists()[size_t(it - names.begin())];
}

bool RestManager::Check_Get_Cushion(const std::string& Object_Name) const {
  List<Data_RestObject> rows = Get_RestroomObjectData(Object_Name);
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return int(row->Restroom_get) == 1; });
}

void RestManager::Initialize_RestRoom() {
  for (size_t i = 0; i < List_Cushions.size(); ++i) {
    if (!List_Cushions[i]) continue;
    List_Cushions[i]->SetActive(true);
    if (auto* cushion = Cushion(int(i))) {
      // Positions start at 0 and names at 1, so position 0 asks for "Cushion_01". One owned object
      // in the category is enough to enable the cushion.
      cushion->isEnable = Check_Get_Cushion("Cushion_0" + std::to_string(i + 1));
      cushion->Initialize_Cushion();
    }
  }
  Initialize_Object();
  speechTime = {};
  speech_rate = kSpeechRate;
}

void RestManager::Initialize_Object() {
  for (const char* name : kDecor) {
    List<Data_RestObject> rows = Get_RestroomObjectData(name);
    auto equipped = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return int(r->Restroom_set) == 1; });
    // The first row marked as set wins, and its position among the category's rows doubles as its
    // sprite's index. A category with nothing set is left as it looks.
    if (equipped != rows.end()) Initialize_Equip(name, int(equipped - rows.begin()));
  }
}

void RestManager::Initialize_Equip(const std::string& object_type, int object_num) {
  // The choice is recorded even when the scene has no object for it; in that case no sprite
  // changes and no cloud plays.
  if (Json_Rest_Object::instance) Json_Rest_Object::instance->Json_Equip(object_type, object_num);
  plat::GameObject* target = nullptr;
  if (int n = Cushion_Number(object_type); n >= 0) {
    if (auto* cushion = Cushion(n)) {
      cushion->Equip_Cushion();
      target = cushion->gameObject();
    }
  } else {
    struct Decor {
      const char* name;
      plat::GameObject* object;
      const std::vector<std::string>* sprites;
    };
    const Decor decor[] = {{"Restroom_Bookcase", Object_Bookcase, &Sprite_Bookcase},
                           {"Restroom_Snackbar", Object_Snackbar, &Sprite_Snackbar},
                           {"Restroom_Rug", Object_Restroom_Rug, &Sprite_Restroom_Rug},
                           {"Restroom_FaceRug", Object_Restroom_FaceRug, &Sprite_Restroom_FaceRug}};
    for (const Decor& d : decor) {
      if (object_type != d.name || !d.object) continue;
      // A number without a sprite keeps the old picture, though the cloud still plays.
      if (object_num >= 0 && object_num < int(d.sprites->size())) d.object->sprite = (*d.sprites)[size_t(object_num)];
      target = d.object;
    }
  }
  if (target && GameManager::instance) GameManager::instance->Effect_Cloud(target);
}

void RestManager::Restroom_Object_Equip(const std::string& object_type, int object_num) {
  room::Sound(kSoundFacilityBuy);
  Initialize_Equip(object_type, object_num);
  // Before the game is initialized, equipping must not move the screen.
  if (room::Game_Initialized() && ScreenControl::instance) ScreenControl::instance->SwipeToRestroom();
}

void RestManager::Restroom_Cushion_Buy(int id) {
  auto* cushion = Cushion(id);
  if (!cushion) {
    plat::Log::Error("No cushion " + std::to_string(id) + " in the rest room to buy");
    return;
  }
  cushion->Buy_Cushion();
}

// ---- The countdown ----

void RestManager::FixedUpdate() {
  if (!room::Game_Initialized()) return;
  const float dt = float(plat::Runtime::Current().deltaTime());
  // The loop reads cushions_ directly instead of through Cushion(), so it has to be grown here
  // too.
  if (cushions_.size() < List_Cushions.size()) cushions_.resize(List_Cushions.size());
  // The bounds are read again at each cushion: a rest that ends may change the scene.
  for (size_t n = 0; n < List_Cushions.size() && n < cushions_.size() && n < speechTime.size(); ++n) {
    // Kept components and the row found by the cushion's own number: a rebuilt scene or a table
    // read again is seen here, at no more than a comparison a step.
    Data_Rest_Cushion* cushion = cushions_[n].Of(List_Cushions[n]);
    Data_Cushion* row = cushion ? cushion->Row() : nullptr;
    if (!row) continue;
    double t = row->Cushion_time;
    if (t <= 0) {
      // No running countdown shows -1, so the next rest draws its label at once, even if it starts
      // on the second shown last.
      shownSecond[n] = -1;
      // A seated member whose rest already reads 0 (saved so by an older game) is done now.
      if (int(row->Cushion_staff) != -1) cushion->Rest_Complete();
      continue;
    }
    room::Show(cushion->TimeStamp, true);
    t -= dt;
    // The new time stays in memory; this loop does not save the table.
    row->Cushion_time = t;
    // int(t) drops the fraction, so the steps from 42.9 down to 42.1 build the text for 42 once.
    if (cushion->TimeText && int(t) != shownSecond[n]) Show_Countdown(n, *cushion, t);
    cushion->TimeSync(*row);
    // t may end slightly below 0: 0.01 left and a step of 0.02 give -0.01, and the rest completes
    // in that same step.
    if (t <= 0) cushion->Rest_Complete();
    // The timer halts while a line shows, so display time does not count towards the next check.
    if (room::Shown(cushion->Speech)) continue;
    speechTime[n] += dt;
    if (speechTime[n] >= kSpeechCheckSeconds) Speech_Check(n, *cushion);
  }
}

void RestManager::Show_Countdown(size_t n, Data_Rest_Cushion& cushion, double t) {
  shownSecond[n] = int(t);
  room::Label(*cushion.TimeText).text = CountdownText(t);
}

void RestManager::Speech_Check(size_t n, Data_Rest_Cushion& cushion) {
  // With a rate of 7 the draws 0 to 6 speak, 7 in 100. The draw is made for an empty cushion too,
  // and the timer restarts whatever the outcome.
  if (plat::Random::Range(0, 100) < speech_rate && !cushion.isEmpty) cushion.OnSpeech();
  speechTime[n] = 0;
}

std::string RestManager::CountdownText(double t) {
  const float left = float(t);
  // Whole hours: a rest of a day and more still reads as the hours it lasts.
  const int h = int(left / 3600);
  const int m = int(std::fmod(left / 60, 60.0f));
  const int s = int(std::fmod(left, 60.0f));
  // Only the two largest units appear: 8130 seconds read "2h 15m" and the 30 seconds are dropped.
  // A zero second unit is left out but its space stays, so 3600 gives "1h ".
  if (h >= 1) return std::to_string(h) + "h " + (m >= 1 ? std::to_string(m) + "m" : "");
  if (m >= 1) return std::to_string(m) + "m " + (s >= 1 ? std::to_string(s) + "s" : "");
  return std::to_string(std::max(s, 0)) + "s";
}

// Each call subtracts the whole offline_time, so it must run once per absence or the time counts
// twice.
void RestManager::Check_Rest_OfflineTime() {
  auto* table = Json_Rest_Cushion::instance;
  if (!table) return;
  const double away = TimeManager::instance ? TimeManager::instance->offline_time : 0;
  for (auto& row : table->List_Cushions) {
    if (double(row->Cushion_time) <= 0) continue;
    const double left = double(row->Cushion_time) - away;
    // With 600 seconds left, 200 away leave 400, while 900 away set kFinishSoon. Rest_Complete is
    // not called here; ending the rest is left to FixedUpdate.
    row->Cushion_time = left <= 0 ? Data_Rest_Cushion::kFinishSoon : left;
  }
  table->Save_Json_Rest_Cushion();
}
