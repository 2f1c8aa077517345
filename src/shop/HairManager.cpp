/*
 * Brings the hair room in line with the player's saved state and keeps its two countdowns running.
 * At start-up the saved flags decide which shop, stand, chair, decor and train objects show, and
 * equipped rows go through the same equip step that a later choice uses. FixedUpdate then counts
 * down the sale stand's build and the train's trip, and now and then lets a chair with staff
 * speak. Time spent away is taken off the same saved countdowns, so an overdue one ends through
 * the ordinary step.
 */
#include "shop/HairManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "core/TimeManager.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_Hair_Chair.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/Data_Hair_Train.h"
#include "shop/ReportManager.h"
#include "shop/Room_Taps.h"

using plat::GameObject;

namespace {

// "HairChair_01".."_04" and "Hair_Mirror_01".."_04" name places 0..3; anything else is none.
int Place_Number(const std::string& name, const std::string& stem) {
  // The name must be the stem plus two characters, the first being 0. "HairChair_03" gives '3' -
  // '1' = 2, while "HairChair_05" gives 4, which is past the last chair and becomes -1.
  if (name.size() != stem.size() + 2 || name.rfind(stem + "0", 0) != 0) return -1;
  const int n = name.back() - '1';
  return n >= 0 && n < HairManager::kChairs ? n : -1;
}

// The pieces equipped from their saved rows at start-up. Chairs, stand and train are left out
// because Initialize_HairRoom handles them separately.
const char* const kDecor[] = {"Hair_Mirror_01", "Hair_Mirror_02", "Hair_Mirror_03",
                              "Hair_Mirror_04", "Hair_Prop",      "Hair_Lamp"};

}  // namespace

// Gives null for a number out of range or an empty slot, so callers test the result instead of the
// index.
Data_Hair_Chair* HairManager::Chair(int n) const {
  if (n < 0 || n >= int(List_Hair_Chair.size()) || !List_Hair_Chair[size_t(n)]) return nullptr;
  return List_Hair_Chair[size_t(n)]->GetComponent<Data_Hair_Chair>();
}

List<Data_HairObject> HairManager::Get_ObjectData(const std::string& object_name) const {
  auto* objects = Json_Hair_Object::instance;
  if (!objects) return {};
  const std::vector<std::string>& names = Json_Hair_Object::CategoryNames();
  auto it = std::find(names.begin(), names.end(), object_name);
  if (it == names.end()) return {};
  // The name's position in CategoryNames picks the list at the same position in Lists, so the two
  // must keep the same order.
  return *objects->Lists()[size_t(it - names.begin())];
}

// Owning one row of the category is enough. An unknown name has no rows and so counts as not
// owned.
int HairManager::Check_Get_Data(const std::string& object_name) const {
  List<Data_HairObject> rows = Get_ObjectData(object_name);
  return std::any_of(rows.begin(), rows.end(), [](const auto& r) { return int(r->Hair_get) == 1; }) ? 1 : 0;
}

// ---- Start-up ----

void HairManager::Show_Shop_Open(bool open) {
  room::Show(Hairshop_Buy, !open);
  room::Show(Hairshop_Open, open);
}

// The saved stand state: 0 is for sale, 1 is being built, 2 is finished. Other values leave the
// objects as they are.
void HairManager::Show_Salestand_State(int state) {
  switch (state) {
    case 0:
      room::Show(Salestand_Buy, true);
      room::Show(Salestand_Cooltime, false);
      break;
    case 1:
      room::Show(Salestand_Buy, false);
      room::Show(Salestand_Cooltime, true);
      break;
    case 2:
      room::Show(Salestand_Buy, false);
      room::Show(Salestand_Cooltime, false);
      room::Show(Object_SaleStand, true);
      if (Object_SaleStand) Object_SaleStand->name = "Hair_SaleStand";
      if (auto* stand = Stand()) {
        // Ownership is set before Init_SaleStand, so the stand starts up with its flag already in
        // place.
        stand->isEnable = Check_Get_Data("Hair_SaleStand") == 1;
        stand->Init_SaleStand();
      }
      break;
    default: break;
  }
}

void HairManager::Initialize_HairRoom() {
  if (Data_User* user = room::User()) {
    Show_Shop_Open(int(user->UserData_Hair_Open) == 1);
    // The stand's state is applied only once the shop is open; until then its objects are not
    // touched here.
    if (int(user->UserData_Hair_Open) == 1) Show_Salestand_State(user->UserData_Hair_Salestand_Open);
  }
  for (int i = 0; i < int(List_Hair_Chair.size()); ++i) {
    GameObject* obj = List_Hair_Chair[size_t(i)];
    if (!obj) continue;
    obj->SetActive(true);
    // The name doubles as the key for the ownership lookup below: slot 0 becomes "HairChair_01",
    // the form Place_Number turns back into 0.
    obj->name = "HairChair_0" + std::to_string(i + 1);
    if (auto* chair = Chair(i)) {
      chair->isEnable = Check_Get_Data(obj->name) == 1;
      chair->Init_Hair_Chair();
    }
  }
  for (const char* name : kDecor) {
    List<Data_HairObject> rows = Get_ObjectData(name);
    auto equipped = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return int(r->Hair_set) == 1; });
    // The position of the equipped row in its category is the number that selects the sprite. With
    // no equipped row the object keeps its present look.
    if (equipped != rows.end()) Hair_Initialize_Equip(name, int(equipped - rows.begin()));
  }
  List<Data_HairObject> trains = Get_ObjectData("Hair_Train");
  for (size_t i = 0; i < trains.size(); ++i) {
    // The rail shows for an owned train even if it is not the equipped one; the loop ends at the
    // equipped train.
    if (int(trains[i]->Hair_get) == 1) room::Show(Object_Hair_Rail, true);
    if (int(trains[i]->Hair_set) != 1) continue;
    Hair_Initialize_Equip("Hair_Train", int(i));
    if (_Train) _Train->train_id = int(i);
    break;
  }
  Data_User* user = room::User();
  // The countdown is tested before the reward, because a train still on its trip must stay hidden.
  // A finished trip with a reward waiting goes through the return step, and otherwise the train
  // simply stands in the room.
  if (user && double(user->UserData_TrainAdventure_Time) > 0)
    room::Show(Object_Hair_Train, false);
  else if (user && int(user->UserData_TrainAdventure_Reward) != 0)
    Return_TrainAdventure();
  else
    room::Show(Object_Hair_Train, true);
}

// ---- Equipping ----

void HairManager::Hair_Initialize_Equip(const std::string& object_type, int object_num) {
  // The choice is recorded first; the chair and the stand are then told to equip without being
  // handed the number.
  if (Json_Hair_Object::instance) Json_Hair_Object::instance->Json_Equip(object_type, object_num);
  // A number outside the list gives an empty name instead of reading past the end: with 3 sprites,
  // 2 is the last usable number.
  auto look = [object_num](const std::vector<std::string>& sprites) {
    return object_num >= 0 && object_num < int(sprites.size()) ? sprites[size_t(object_num)] : std::string();
  };
  GameObject* target = nullptr;
  if (int n = Place_Number(object_type, "HairChair_"); n >= 0) {
    if (auto* chair = Chair(n)) {
      chair->Equip_HairChair();
      target = chair->gameObject();
    }
  } else if (int m = Place_Number(object_type, "Hair_Mirror_"); m >= 0) {
    if (m < int(List_Hair_Mirror.size()) && (target = List_Hair_Mirror[size_t(m)]))
      target->sprite = look(Sprite_Hair_Mirror);
  } else if (object_type == "Hair_SaleStand") {
    if (auto* stand = Stand()) {
      stand->Equip_SaleStand();
      target = stand->gameObject();
    }
  } else if (object_type == "Hair_Prop") {
    if ((target = Object_Hair_Prop)) target->sprite = look(Sprite_Hair_Prop);
  } else if (object_type == "Hair_Lamp") {
    if ((target = Object_Hair_Lamp)) target->sprite = look(Sprite_Hair_Lamp);
  } else if (object_type == "Hair_Train") {
    // Prefers the train component's own object and falls back to the scene's train object when
    // there is none.
    if ((target = _Train && _Train->m_Train ? _Train->m_Train : Object_Hair_Train)) {
      target->sprite = look(Sprite_Hair_Train);
      target->animController = look(Anim_Hair_Train);
    }
  }
  // The cloud plays only if an object was found, so an unknown type or an empty slot shows no
  // effect.
  if (target && GameManager::instance) GameManager::instance->Effect_Cloud(target);
}

// The path for a choice made by the player. Start-up calls Hair_Initialize_Equip directly and so
// skips the sound and the swipe to the room.
void HairManager::Hair_Object_Equip(const std::string& object_type, int object_num) {
  room::Sound(kSoundFacilityBuy);
  Hair_Initialize_Equip(object_type, object_num);
  if (object_type == "Hair_Train" && Object_Hair_Rail && !Object_Hair_Rail->activeSelf())
    Object_Hair_Rail->SetActive(true);
  if (room::Game_Initialized() && ScreenControl::instance) ScreenControl::instance->SwipeToHair();
}

Data_Hair_SaleStand* HairManager::Stand() const {
  return Object_SaleStand ? Object_SaleStand->GetComponent<Data_Hair_SaleStand>() : nullptr;
}

void HairManager::Buy_Salestand() {
  if (auto* stand = Stand()) stand->Buy_SaleStand();
}

void HairManager::Buy_Chair(int id) {
  if (auto* chair = Chair(id))
    chair->Buy_Chair();
  else
    plat::Log::Error("No hair chair " + std::to_string(id) + " to buy");
}

// ---- The shop and its sale stand ----

void HairManager::Buy_Hairshop() {
  auto* resources = ResourcesManager::instance;
  Data_User* user = room::User();
  if (!resources || !user) return;
  // Honor is a threshold and is not spent here: 200 is enough, 199 is not. Both requirements are
  // tested before anything changes, so a refused purchase leaves the state alone.
  const bool honor = double(resources->Value_Honor) >= kShopHonor;
  if (!honor) {
    if (GameManager::instance) GameManager::instance->Send_System_Message_Honor(int(kShopHonor));
    return;
  }
  if (int(resources->Value_Apple) < kShopApples) {
    const std::string key = "Popup_Apple_Message_00";
    if (GameManager::instance) GameManager::instance->Send_System_Message(Json_TextData::Text(key));
    return;
  }
  // The apples are taken and the open flag set before the save, and the display changes only after
  // that.
  resources->Update_Apple_DontSave("-", kShopApples, 0);
  user->UserData_Hair_Open = 1;
  room::Save_User();
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementHairShop, 1);
  if (ReportManager::instance) ReportManager::instance->Get_Report(kReportHairShop);
  Show_Shop_Open(true);
  room::Show(Salestand_Buy, true);
  room::Show(Salestand_Cooltime, false);
}

void HairManager::Buy_Salestand_Field() {
  Data_User* user = room::User();
  if (!user) return;
  user->UserData_Hair_Salestand_Open = 1;
  // 36000 seconds is ten hours. FixedUpdate counts it down while the countdown object is shown,
  // which state 1 below takes care of.
  user->UserData_Hair_Salestand_Cooltime = kSalestandBuildSeconds;
  room::Save_User();
  Show_Shop_Open(true);
  Show_Salestand_State(1);
}

void HairManager::Cheat_HairOpen() {
  Data_User* user = room::User();
  if (!user) return;
  user->UserData_Hair_Open = 1;
  room::Save_User();
  Show_Shop_Open(true);
  room::Show(Salestand_Buy, true);
  room::Show(Salestand_Cooltime, false);
  // Moves the stand straight to state 2, which hides the buy sign shown just above.
  Cooltime_Complete_Salestand();
}

void HairManager::Cooltime_Complete_Salestand() {
  Data_User* user = room::User();
  if (!user) return;
  user->UserData_Hair_Salestand_Open = 2;
  // Hides the countdown object, and that stops FixedUpdate from counting and completing the stand
  // again.
  Show_Salestand_State(2);
  room::Save_User();
}

// Drops the seconds: 3725 gives "1H 2M" and 59 gives "0H 0M". A negative time is shown as zero.
std::string HairManager::CooltimeText(double s) {
  const int left = std::max(0, int(s));
  return std::to_string(left / 3600) + "H " + std::to_string(left % 3600 / 60) + "M";
}

// ---- The step ----

void HairManager::FixedUpdate() {
  const float dt = float(plat::Runtime::Current().deltaTime());
  Data_User* user = room::User();
  // Runs ahead of the initialization check below, so the build goes on while speech and the train
  // still wait.
  if (user && room::Shown(Salestand_Cooltime)) {
    const double left = double(user->UserData_Hair_Salestand_Cooltime) - dt;
    user->UserData_Hair_Salestand_Cooltime = left;
    Show_Cooltime(left);
    if (left < 0) Cooltime_Complete_Salestand();
  }
  if (!room::Game_Initialized()) return;
  SpeechTime += dt;
  if (SpeechTime >= kSpeechCheckSeconds) {
    // The draw happens once per ten seconds and succeeds for 0..4, five chances in 100. The timer
    // restarts whether or not a line was spoken.
    if (plat::Random::Range(0, 100) <= kSpeechChance && !isSpeech) Speech();
    SpeechTime = 0;
  }
  if (user) Step_Train(*user, dt);
}

void HairManager::Show_Cooltime(double left) {
  if (!Text_Salestand_Cooltime) return;
  // The stored minute starts at -1, so the first call builds the text. At 36000 seconds the minute
  // is 600; just below that it is 599 and the text turns to "9H 59M".
  if (const int minutes = std::max(0, int(left)) / 60; minutes != shownCooltimeMinutes_) {
    shownCooltimeMinutes_ = minutes;
    shownCooltimeText_ = CooltimeText(left);
  }
  plat::UiLabel& label = room::Label(*Text_Salestand_Cooltime);
  if (label.text != shownCooltimeText_) label.text = shownCooltimeText_;
}

void HairManager::Step_Train(Data_User& user, float dt) {
  const double left = double(user.UserData_TrainAdventure_Time);
  if (_Train) _Train->isAction = left > 0;
  if (left <= 0) return;
  user.UserData_TrainAdventure_Time = left - dt;
  if (left - dt > 0) return;
  // The overshoot is cleared to exactly zero, so the next step leaves early and the train returns
  // once. With 0.01 left and a step of 0.02, the stored -0.01 becomes 0.
  user.UserData_TrainAdventure_Time = 0.0;
  Return_TrainAdventure();
}

void HairManager::Return_TrainAdventure() {
  if (_Train)
    _Train->Train_Return();
  else
    room::Show(Object_Hair_Train, true);
}

void HairManager::Speech() {
  std::vector<Data_Hair_Chair*> cutting;
  for (int i = 0; i < int(List_Hair_Chair.size()); ++i)
    if (auto* chair = Chair(i); chair && chair->InCharge_Staff) cutting.push_back(chair);
  // Leaves before the draw, since there would be no chair to index. Otherwise the staffed chairs
  // share equal chances.
  if (cutting.empty()) return;
  cutting[size_t(plat::Random::Range(0, int(cutting.size())))]->Speech();
}

// ---- Time away ----

void HairManager::Check_OfflineTime() {
  Data_User* user = room::User();
  if (!user) return;
  const double away = TimeManager::instance ? TimeManager::instance->offline_time : 0;
  auto take_off = [away](MaskedDouble& countdown) {
    if (double(countdown) <= 0) return;
    const double left = double(countdown) - away;
    // An overdue countdown keeps a tenth of a second instead of reaching zero, because Step_Train
    // ignores a finished one. With 5000 left and 6000 away it becomes 0.1, and the normal step
    // then ends it.
    countdown = left < 0 ? kFinishSoon : left;
  };
  take_off(user->UserData_Hair_Salestand_Cooltime);
  take_off(user->UserData_TrainAdventure_Time);
  room::Save_User();
}
