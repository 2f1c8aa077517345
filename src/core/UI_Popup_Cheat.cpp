/*
 * Runs the developer menu's actions on the game's live managers and tables. Typed amounts pass
 * through Take_Number before they reach ResourcesManager or the business staff table. Special
 * guests come from the pool, are given their guest row and are then invited. The quest, guest,
 * report and tiredness actions edit rows in memory and then save the table, so the change is kept.
 * A manager or table that is absent is skipped. The reset and the quit depend on the order of
 * their steps.
 */
#include "core/UI_Popup_Cheat.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "core/TimeManager.h"
#include "core/UI_Option.h"
#include "core/CheatManager.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Guest_Special_EmperorNyang.h"
#include "guests/Guest_Special_Giraffe.h"
#include "guests/Guest_Special_Hotdog.h"
#include "guests/Guest_Special_HumanBird.h"
#include "guests/Guest_Special_Polibear.h"
#include "guests/Guest_Special_Spaceship.h"
#include "guests/Pooling_Guest.h"
#include "guests/WaitingManager.h"
#include "guests/WaterparkManager.h"
#include "platform/env.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Report.h"
#include "services/ADManager.h"
#include "shop/HairManager.h"
#include "tables/CalcurationBusinessStaff.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Business.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/TableRegistry.h"
#include "playerdata/TableManagers.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;

namespace {

// A missing field or input component is ignored here, and Text_Of reads it as empty text, so
// callers needn't check the field themselves.
void Set_Text(plat::GameObject* field, const std::string& text) {
  if (field && field->inputField) field->inputField->text = text;
}
std::string Text_Of(plat::GameObject* field) {
  return field && field->inputField ? field->inputField->text : std::string();
}
void Message(const std::string& text) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(text);
  plat::Log::Info(text);
}

// The special row drawn with that figure; a catalogue without one is said, not guessed at.
std::shared_ptr<Data_Guest> Special_Row(int figure) {
  // Guest_Type 1 marks the special rows; the first one with the figure wins.
  if (const auto* guests = Json_Guest::instance)
    for (const auto& row : guests->List_Guest_Normal)
      if (row->Guest_Type == 1 && row->Guest_Sprite_Num == figure) return row;
  Message("No special guest drawn as figure " + std::to_string(figure) + " in the guest table");
  return nullptr;
}

// Special is the behaviour the object must carry; without it, or without a row, the object is left
// untouched. The position and the row are set before Invite_Special_Guest runs, so the visit
// starts with both in place.
template <typename Special>
void Invite_At(plat::GameObject* obj, const std::shared_ptr<Data_Guest>& row, plat::Vec3 at) {
  auto* special = obj ? obj->GetComponent<Special>() : nullptr;
  if (!special || !row) return;
  obj->position = at;
  obj->SetActive(true);
  special->data_special = row;
  special->Invite_Special_Guest();
}

// The pool hands out a special guest only while it is out of the shop, so a
// guest already in is left alone.
template <typename Special>
void Spawn_Special(plat::GameObject* (Pooling_Guest::*free_object)() const, int figure) {
  // free_object points to one of the pool's getters, which lets one template serve different
  // guests. The row is looked up only after a free guest is found, so the missing-row message
  // doesn't appear when the pool has none to give. The popup hides whatever the outcome.
  if (auto* pool = Pooling_Guest::instance)
    if (plat::GameObject* obj = (pool->*free_object)())
      if (auto data = Special_Row(figure))
        Invite_At<Special>(obj, data,
                           {plat::Random::Range(UI_Popup_Cheat::kSpecialMinX, UI_Popup_Cheat::kSpecialMaxX),
                            UI_Popup_Cheat::kSpecialY, 0});
  plat::Runtime::Current().popups().Hide(CheatManager::kPopup);
}

}  // namespace

void UI_Popup_Cheat::Awake() {
  // Looked up once and kept for Get_Cheat_Apple; with no active Rooms object it stays null and
  // that step is skipped.
  plat::GameObject* rooms = plat::Runtime::Current().FindActive("Rooms");
  Room_Waterpark = rooms ? rooms->Find("Room_Waterpark") : nullptr;
}

// ---- pages ----

void UI_Popup_Cheat::Select_Cheat_Page(int id) {
  plat::GameObject* pages[] = {Cheat_Menu_01, Cheat_Menu_02, Cheat_Menu_03, Cheat_Menu_04};
  // An id outside 0 to 3 returns before anything changes. With id 2 the third page goes on, the
  // other three go off, and the sub-menus are hidden too, so one page shows at a time.
  if (id < 0 || id > 3) return;
  if (Cheat_Menu) Cheat_Menu->SetActive(true);
  for (int i = 0; i < 4; ++i)
    if (pages[i]) pages[i]->SetActive(i == id);
  for (plat::GameObject* sub : {Cheat_Menu_Money, Cheat_Menu_Special, Cheat_Menu_BusinessLv})
    if (sub) sub->SetActive(false);
}

// A null area turns Cheat_Menu off, since the comparison is made only when Cheat_Menu exists and
// then can't match. A null shown hides all three sub-menus in the same way. Cheat_Menu_Page uses
// the second, the other three callers the first.
void UI_Popup_Cheat::Show_Pages(plat::GameObject* area, plat::GameObject* shown) {
  if (Cheat_Menu) Cheat_Menu->SetActive(area == Cheat_Menu);
  for (plat::GameObject* sub : {Cheat_Menu_Money, Cheat_Menu_Special, Cheat_Menu_BusinessLv})
    if (sub) sub->SetActive(sub == shown);
}

void UI_Popup_Cheat::Cheat_Menu_Page() { Show_Pages(Cheat_Menu, nullptr); }
void UI_Popup_Cheat::Cheat_Money() { Show_Pages(nullptr, Cheat_Menu_Money); }
void UI_Popup_Cheat::Cheat_SpecialGuest() { Show_Pages(nullptr, Cheat_Menu_Special); }
void UI_Popup_Cheat::Cheat_BusinessStaffLvEditor() { Show_Pages(nullptr, Cheat_Menu_BusinessLv); }

// ---- number fields ----

std::optional<int> UI_Popup_Cheat::Take_Number(plat::GameObject* field, const std::string& what, int min, int max) {
  // Text that doesn't parse is refused without a message; a parsed number outside min to max gets
  // one and stays in the field. With limits 1 to 100, 250 is reported and kept, while 40 is
  // returned and the field emptied, so a second tap can't use it again.
  auto number = plat::ParseInt32(Text_Of(field));
  if (!number) return std::nullopt;
  if (*number < min || *number > max) {
    Message(what + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return std::nullopt;
  }
  Set_Text(field, "");
  return number;
}

void UI_Popup_Cheat::Get_Cheat_Apple() {
  // An empty keyword setting turns this branch off; without the first test an empty field would
  // match it and open the water park.
  std::string keyword = plat::Env::Current().settings.GetString(kKeywordSetting);
  if (!keyword.empty() && Text_Of(cheat_apple) == keyword) {
    if (ScreenControl::instance) ScreenControl::instance->Cheat_Pool = true;
    if (Room_Waterpark) Room_Waterpark->SetActive(true);
    Set_Text(cheat_apple, "");
    return;
  }
  // n is tested before *n is read, so a refused entry never reaches ResourcesManager.
  if (auto n = Take_Number(cheat_apple, "Apples", 1, kMaxGrant); n && ResourcesManager::instance)
    ResourcesManager::instance->Update_Apple("+", *n, 1);
}

void UI_Popup_Cheat::Get_Cheat_Honor() {
  if (auto n = Take_Number(cheat_honor, "Honor", 1, kMaxHonorGrant); n && ResourcesManager::instance)
    ResourcesManager::instance->Update_Honor("+", *n, 1);
}

void UI_Popup_Cheat::Get_Cheat_Churu() {
  if (auto n = Take_Number(cheat_churu, "Churu", 1, kMaxGrant); n && ResourcesManager::instance)
    ResourcesManager::instance->Update_Churu("+", *n, 1);
}

void UI_Popup_Cheat::Get_Cheat_Wool() {
  if (auto n = Take_Number(cheat_wool, "Wool", 1, kMaxGrant); n && ResourcesManager::instance)
    ResourcesManager::instance->Update_Wool("+", *n);
}

void UI_Popup_Cheat::Set_Business_Level(int row, plat::GameObject* field) {
  // The limits come from CalcurationBusinessStaff, so the accepted entries follow if its level
  // range changes.
  auto lv = Take_Number(field, "Business staff level", CalcurationBusinessStaff::kFirstLevel,
                        CalcurationBusinessStaff::kTopLevel);
  if (lv && Json_Staff_Business::instance) Json_Staff_Business::instance->Cheat_Set_Level(row, *lv);
}

// ---- special guests ----

void UI_Popup_Cheat::Spawn_Cheat_Humanbird() {
  Spawn_Special<Guest_Special_HumanBird>(&Pooling_Guest::Get_Special_HumanBird, kFigureHumanBird);
}
void UI_Popup_Cheat::Spawn_Cheat_EmeperorNyang() {
  Spawn_Special<Guest_Special_EmperorNyang>(&Pooling_Guest::Get_Special_EmperorNyang, kFigureEmperorNyang);
}
void UI_Popup_Cheat::Spawn_Cheat_Hotdog() {
  Spawn_Special<Guest_Special_Hotdog>(&Pooling_Guest::Get_Special_Hotdog, kFigureHotdog);
}
void UI_Popup_Cheat::Spawn_Cheat_Giraffe() {
  Spawn_Special<Guest_Special_Giraffe>(&Pooling_Guest::Get_Special_Giraffe, kFigureGiraffe);
}
void UI_Popup_Cheat::Spawn_Cheat_Polibear() {
  Spawn_Special<Guest_Special_Polibear>(&Pooling_Guest::Get_Special_Polibear, kFigurePolibear);
}

// The ship brings the rabbit, so both must be out of the shop; only the ship is placed.
void UI_Popup_Cheat::Spawn_Cheat_Spacerabbit() {
  auto* pool = Pooling_Guest::instance;
  plat::GameObject* ship = pool ? pool->Get_Special_SpaceShip() : nullptr;
  if (ship && pool->Get_Special_SpaceRabbit())
    if (auto data = Special_Row(kFigureSpaceship)) Invite_At<Guest_Special_Spaceship>(ship, data, kSpaceshipAt);
  plat::Runtime::Current().popups().Hide(CheatManager::kPopup);
}

// ---- tables ----

void UI_Popup_Cheat::Daily_Complete() {
  auto* daily = Json_Daily_Quest::instance;
  if (!daily) return;
  // A row with a maximum of 10 gets a count of 10. Check_Complete then works on the full counts,
  // and the save comes last so that it writes the finished state.
  for (auto& row : daily->List_Daily_Quest) row->Daily_Quest_Count = int(row->Daily_Quest_Max_Count);
  daily->Check_Complete();
  daily->Save_Json_Daily_Quest();
}

void UI_Popup_Cheat::Achievement_Complete() {
  auto* achievements = Json_Achievement_Quest::instance;
  if (!achievements) return;
  for (auto& row : achievements->List_Achievement_Quest)
    row->Achievement_Quest_Count = int(row->Achievement_Quest_Max_Count);
  achievements->Check_Complete();
  achievements->Save_Json_Achievement_Quest();
}

void UI_Popup_Cheat::Waterpark_Spawn() {
  if (WaterparkManager::instance) WaterparkManager::instance->Spawn_TestGuest();
}

void UI_Popup_Cheat::Waterpark_Release() {
  if (WaterparkManager::instance) WaterparkManager::instance->Off_TestGuest();
}

void UI_Popup_Cheat::Get_All_Dictionary() {
  if (Json_Staff_Business::instance) Json_Staff_Business::instance->Cheat_GetAll();
  if (Json_Dictionary_Staff_Massage::instance) Json_Dictionary_Staff_Massage::instance->Cheat_GetAll();
  if (Json_Dictionary_Staff_Hair::instance) Json_Dictionary_Staff_Hair::instance->Cheat_GetAll();
  if (auto* guests = Json_Guest::instance) {
    for (auto& row : guests->List_Guest_Normal)
      if (row->Guest_Type == 0) {
        // Only rows of type 0 are marked; the special guests, type 1, keep their state.
        row->Guest_Get = 1;
        row->Guest_Open = 1;
      }
    guests->Save_Json_Guest();
  }
}

void UI_Popup_Cheat::Cheat_Get_Report() {
  auto* reports = Json_Report::instance;
  if (!reports) return;
  // Read once, so all reports carry the same time; with no TimeManager it is an empty string.
  std::string now = TimeManager::instance ? TimeManager::instance->GetNowTime() : std::string();
  for (auto& row : reports->List_Report) {
    row->Report_Get = 1;
    row->Report_Day = now;
  }
  reports->Save_Json_Report();
}

void UI_Popup_Cheat::Remove_Wating_Guest() {
  auto* line = WaitingManager::instance;
  if (!line) return;
  // Guests are sent out while the list still names them; emptying it first would lose the way to
  // reach them. Entries without a guest or a behaviour are passed over.
  for (plat::GameObject* guest : line->List_Waiting)
    if (auto* behaviour = guest ? guest->GetComponent<Guest_BehaviourTree>() : nullptr) behaviour->Exit_Guest();
  line->List_Waiting = {};
}

void UI_Popup_Cheat::Cheat_Daytime() {
  if (GameManager::instance) GameManager::instance->ChangeNightTime(1);
}

void UI_Popup_Cheat::Cheat_Nighttime() {
  if (GameManager::instance) GameManager::instance->ChangeNightTime(0);
}

void UI_Popup_Cheat::Cheat_CreateTrash() {
  if (ItemManager::instance) ItemManager::instance->Create_Trash_CurrentTime();
}

void UI_Popup_Cheat::Cheat_GetAll_Massage_Object() {
  if (Json_MassageObject::instance) Json_MassageObject::instance->Cheat_GetAll();
}

void UI_Popup_Cheat::Cheat_GetAll_Hair_Object() {
  if (HairManager::instance) HairManager::instance->Cheat_HairOpen();
  if (Json_Hair_Object::instance) Json_Hair_Object::instance->Cheat_GetAll();
}

void UI_Popup_Cheat::Cheat_GetAll_Restroom_Object() {
  if (Json_Rest_Object::instance) Json_Rest_Object::instance->Cheat_GetAll();
}

void UI_Popup_Cheat::Cheat_GetAll_MassageSkill() {
  if (Json_Skill_Massage::instance) Json_Skill_Massage::instance->GetAll_Skill();
}

void UI_Popup_Cheat::Cheat_AD_OnOff() {
  auto* ads = ADManager::instance;
  if (!ads) return;
  // The flag lives in ADManager; the label only mirrors it, and the log line is written even when
  // there is no label.
  ads->Cheat_Ad = !ads->Cheat_Ad;
  const std::string text = ads->Cheat_Ad ? "Show AD : True" : "Show AD : False";
  if (Cheat_Ad_Text && Cheat_Ad_Text->label) Cheat_Ad_Text->label->text = text;
  plat::Log::Info(text);
}

// The two staff tables are handled apart, so one being absent doesn't stop the other from being
// cleared and saved.
void UI_Popup_Cheat::Cheat_AllStaff_ClearTired() {
  if (auto* massage = Json_Staff_Massage::instance) {
    for (auto& row : massage->List_Massage_Staff) row->Staff_Massage_tired = 0;
    massage->Save_Json_Staff_Massage();
  }
  if (auto* hair = Json_Staff_Hair::instance) {
    for (auto& row : hair->List_Staff_Hair) row->Staff_Hair_tired = 0;
    hair->Save_Json_Staff_Hair();
  }
  plat::Log::Info("Clear Tired");
}

void UI_Popup_Cheat::Cheat_AllStaff_MaxTired() {
  if (auto* massage = Json_Staff_Massage::instance) {
    // Tiredness is filled to the row's own hp, so 80 hp gives a tired value of 80;
    // Cheat_AllStaff_ClearTired puts it back to 0.
    for (auto& row : massage->List_Massage_Staff) row->Staff_Massage_tired = int(row->Staff_Massage_hp);
    massage->Save_Json_Staff_Massage();
  }
  if (auto* hair = Json_Staff_Hair::instance) {
    for (auto& row : hair->List_Staff_Hair) row->Staff_Hair_tired = int(row->Staff_Hair_hp);
    hair->Save_Json_Staff_Hair();
  }
  plat::Log::Info("Max Tired");
}

void UI_Popup_Cheat::Cheat_Data_Reset() {
  auto& rt = plat::Runtime::Current();
  // The time scale is 0 while the tables and prefs are cleared, and goes back to 1 before the load
  // so that scene 0 is not asked for with time stopped.
  rt.timeScale = 0;
  // The save-all's tables, in the loader's order: the guide quests and attendance are kept.
  const auto& saveAll = SaveAllOrder();
  // The outer loop sets the order and the find sets the membership; a key with no registered table
  // is skipped.
  for (const std::string& key : TableLoadOrder())
    if (std::find(saveAll.begin(), saveAll.end(), key) != saveAll.end())
      if (SavedTable* table = TableRegistry::Find(key)) table->ResetToShipped();
  plat::Env::Current().prefs->DeleteAll();
  rt.timeScale = 1;
  rt.LoadScene(0);
}

// ---- the game ----

void UI_Popup_Cheat::Toggle_FrameCheck() {
  isFramecheck = !isFramecheck;
  if (GameManager::instance && GameManager::instance->FrameCheck)
    GameManager::instance->FrameCheck->SetActive(isFramecheck);
}

void UI_Popup_Cheat::Force_Restart() {
  if (GameManager::instance) GameManager::instance->GameDataSaveWithRestart();
}

// In place of a crash: everything is saved first, and the app ends only once
// the writes have had time to land, so no test of it costs the player data.
void UI_Popup_Cheat::Force_Quit() {
  // Needs a GameManager as well as the developer setting, because both the save and the coroutine
  // run on it.
  if (!UI_Option::Developer_Enabled() || !GameManager::instance) return;
  GameManager::instance->GameDataSave();
  // The wait is started on GameManager rather than on this popup, so it isn't tied to the popup's
  // own coroutines.
  GameManager::instance->StartCoroutine(Quit_After_Saves(), "Force_Quit");
}

plat::Co UI_Popup_Cheat::Quit_After_Saves() {
  // Counted in real time, so a changed timeScale doesn't stretch the wait.
  co_await plat::WaitRealtime(kQuitSettleSeconds);
  plat::Log::Info("Developer quit after saving");
  plat::Runtime::Current().Quit();
}
