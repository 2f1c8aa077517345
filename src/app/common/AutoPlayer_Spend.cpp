// What the automatic player spends on: the rooms' places, the hair shop, staff
// and their training, and a tired member's rest, each through the screens a
// person would use.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/AutoPlayer.h"
#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/UIManager.h"
#include "platform/popup.h"
#include "progression/UI_Popup_Massage_Skill.h"
#include "progression/UI_Popup_Massage_Skill_Info.h"
#include "playerdata/Json_UserData.h"
#include "screens/StaffKind.h"
#include "screens/Staff_Screen_Kinds.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Facility_Categories.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "screens/UI_Staff.h"
#include "screens/UI_Staff_Detail.h"
#include "screens/UI_Staff_Employee.h"
#include "screens/UI_Staff_Employee_Kinds.h"
#include "screens/UI_Staff_Employee_Result.h"
#include "screens/UI_Staff_Rest.h"
#include "screens/UI_Staff_Training.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/RestManager.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Skill_Massage.h"
#include "platform/screen_capture.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/TutorialManager.h"
#include "services/ToolAdsManager.h"

namespace {

constexpr const char* kStaffPopup = UI_Staff::kPopup;
constexpr const char* kHireResultPopup = UI_Staff_Employee_Result::kPopup;
constexpr const char* kSkillBoard = "Skill_Board";

// A room's categories, taken once: the category list is fixed.
const std::vector<const facility::Category*>& Room_Categories(facility::Room room) {
  static const std::array<std::vector<const facility::Category*>, facility::kRooms> rooms = [] {
    std::array<std::vector<const facility::Category*>, facility::kRooms> all;
    for (int r = 0; r < facility::kRooms; ++r) all[size_t(r)] = facility::Categories_Of(facility::Room(r));
    return all;
  }();
  return rooms[size_t(room)];
}

int Apples() { return ResourcesManager::instance ? int(ResourcesManager::instance->Value_Apple) : 0; }
double Honor() { return ResourcesManager::instance ? double(ResourcesManager::instance->Value_Honor) : 0; }
int Churu() { return ResourcesManager::instance ? int(ResourcesManager::instance->Value_Churu) : 0; }
bool Hair_Open() { return room::User() && int(room::User()->UserData_Hair_Open) == 1; }

// What buying a category's first item takes; the detail of a category with
// nothing bought opens on that item.
struct Purchase {
  const facility::Category* category = nullptr;
  int price = 0;
  int needHonor = 0;
};
std::optional<Purchase> First_Item_If_Unowned(const facility::Category& category) {
  const auto& items = AutoPlayer::Catalogue(category);
  if (items.empty()) return std::nullopt;
  for (const auto& item : items)
    if (item.get && *item.get == 1) return std::nullopt;
  return Purchase{&category, items.front().price, items.front().needHonor};
}
bool Affordable(const Purchase& p) { return p.price <= Apples() && p.needHonor <= Honor(); }
bool Is_Place(const facility::Category& c) {
  return c.place == facility::Place::Table || c.place == facility::Place::Chair || c.place == facility::Place::Cushion;
}

// The room's next place (its lowest-numbered unbought table, chair or cushion); none when all are bought.
std::optional<Purchase> Next_Place_Of(facility::Room room) {
  for (const facility::Category* category : Room_Categories(room))
    if (Is_Place(*category))
      if (auto p = First_Item_If_Unowned(*category)) return p;
  return std::nullopt;
}

plat::GameObject* Place_Spot(const facility::Category& place) {
  const std::vector<plat::GameObject*>* spots = nullptr;
  switch (place.room) {
    case facility::kMassage:
      spots = MassageManager::instance ? &MassageManager::instance->List_Massage : nullptr;
      break;
    case facility::kHair: spots = HairManager::instance ? &HairManager::instance->List_Hair_Chair : nullptr; break;
    case facility::kRest: spots = RestManager::instance ? &RestManager::instance->List_Cushions : nullptr; break;
  }
  if (!spots || place.placeNumber < 0 || place.placeNumber >= int(spots->size())) return nullptr;
  return (*spots)[size_t(place.placeNumber)];
}

// A member is rested once past this share of what they can carry: just under
// the next rest bracket (0.61), whose rest is twice as long, and a sixth of a
// worn-out member's; about as much tiredness goes a minute, so the rooms stand still far less.
constexpr double kRestFill = 0.55;

// The place of the most tired idle hired member past the rest fill; -1 when nobody is.
template <typename Kind>
int First_Tired_Place() {
  const auto* places = Kind::Places();
  if (!places) return -1;
  int best = -1;
  double most = 0;
  for (int p = 0; p < int(places->size()); ++p) {
    auto staff = Staff_Of_Place<Kind>(p);
    if (!staff || int(Kind::Get(*staff)) != 1 || int(Kind::Work(*staff)) != kStaffIdle) continue;
    const int hp = Kind::Hp(*staff);
    const double fill = hp > 0 ? double(int(Kind::Tired(*staff))) / hp : 0;
    if (fill >= kRestFill && fill > most) best = p, most = fill;
  }
  return best;
}

// The place of a hired member whose next training the churu pays for; -1 when none.
template <typename Kind, typename DetailKind>
int Trainable_Place(int churu) {
  const auto* places = Kind::Places();
  if (!places) return -1;
  for (int p = 0; p < int(places->size()); ++p) {
    auto staff = Staff_Of_Place<Kind>(p);
    // A resting member's detail offers no training.
    if (!staff || int(Kind::Get(*staff)) != 1 || int(Kind::Work(*staff)) == kStaffResting) continue;
    if ((*staff).*DetailKind::training >= UI_Staff_Massage_Detail::kMaxTraining) continue;
    if (!Trainable_Grade((*staff).*DetailKind::stat)) continue;
    if (churu >= DetailKind::Upgrade_Price((*staff).*DetailKind::lv)) return p;
  }
  return -1;
}

}  // namespace

const std::vector<facility::Item>& AutoPlayer::Catalogue(const facility::Category& category) {
  // Kept while the main scene that was current when they were read stands; a scene built
  // again (a restart, loaded cloud data) may have loaded new tables.
  // A flat list searched in order: a few dozen categories, read thousands of times an hour.
  static plat::ObjRef scene;
  static std::vector<std::pair<const facility::Category*, std::vector<facility::Item>>> rows;
  plat::GameObject* now = MassageManager::instance ? MassageManager::instance->gameObject() : nullptr;
  if (!now) {
    static const std::vector<facility::Item> none;
    return none;
  }
  if (scene.get() != now) {
    scene = now->Ref();
    rows.clear();
  }
  auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& entry) { return entry.first == &category; });
  if (at == rows.end()) at = rows.insert(rows.end(), {&category, {}});
  // A category whose table was not loaded yet is asked again next time.
  if (at->second.empty()) at->second = facility::Items(category);
  return at->second;
}

namespace {
constexpr const char* kFacilityPopup = UI_Facility::kPopup;
constexpr const char* kFacilityTabs[facility::kRooms] = {"Btn_Massage", "Btn_Hair", "Btn_Restroom"};
const facility::Room kRooms[] = {facility::kMassage, facility::kHair, facility::kRest};
}  // namespace

namespace {
bool No_Hair_Chair() {
  for (const facility::Category* category : Room_Categories(facility::kHair))
    if (category->place == facility::Place::Chair && !First_Item_If_Unowned(*category)) return false;
  return true;
}
}  // namespace

bool AutoPlayer::Buy_Next_Place() {
  if (!Ready(kBuy)) return false;
  std::optional<Purchase> best;
  for (facility::Room room : kRooms) {
    if (room == facility::kHair && !Hair_Open()) continue;
    auto place = Next_Place_Of(room);
    if (!place || !Affordable(*place)) continue;
    // The hair shop's first chair is what lets it earn; every other place waits on the next room's savings.
    const bool first_chair = room == facility::kHair && No_Hair_Chair();
    if (!first_chair && Apples() - Room_Savings() < place->price) continue;
    if (!best || place->price < best->price) best = place;
  }
  if (!best) return false;
  const facility::Category& place = *best->category;
  return Start(kBuy, {Tap_Object(Place_Spot(place)), Tap_In(facility::kDetailPopups[place.room], "Button_Buy"),
                      Done("buy place")});
}

namespace {
// The apples beyond what the next room and the cheapest next place the honor
// already allows will cost: the rest is saved for them.
int Spare_Apples() {
  int saving = 0;
  for (facility::Room room : kRooms) {
    if (room == facility::kHair && !Hair_Open()) continue;
    if (auto place = Next_Place_Of(room); place && place->needHonor <= Honor())
      saving = saving == 0 ? place->price : std::min(saving, place->price);
  }
  return Apples() - saving - AutoPlayer::Room_Savings();
}
}  // namespace

namespace {
// A category's next item: after the highest one bought, or a furnishing's first
// while none is; places and the stand are bought first through their own spots.
struct Next_Item {
  const facility::Category* category = nullptr;
  int number = 0;
  int price = 0;
  int needHonor = 0;
};
std::optional<Next_Item> Next_Item_Of(const facility::Category& category) {
  const auto& items = AutoPlayer::Catalogue(category);
  int owned = -1;
  for (int k = 0; k < int(items.size()); ++k)
    if (items[size_t(k)].get && *items[size_t(k)].get == 1) owned = k;
  if (owned < 0 && category.place != facility::Place::None) return std::nullopt;
  const int next = owned + 1;
  if (next >= int(items.size())) return std::nullopt;
  return Next_Item{&category, next, items[size_t(next)].price, items[size_t(next)].needHonor};
}
}  // namespace

bool AutoPlayer::Upgrade_Facility() {
  if (!Ready(kUpgrade) || !UIManager::instance) return false;
  std::optional<Next_Item> best;
  for (facility::Room room : kRooms) {
    if (room == facility::kHair && !Hair_Open()) continue;
    for (const facility::Category* category : Room_Categories(room)) {
      auto item = Next_Item_Of(*category);
      if (item && item->needHonor <= Honor() && (!best || item->price < best->price)) best = item;
    }
  }
  // The cheapest next item waits for the spare apples rather than a dearer one being bought past it.
  if (!best || Spare_Apples() < best->price) return false;
  const facility::Category& category = *best->category;
  const std::string detail = facility::kDetailPopups[category.room];
  return Start(kUpgrade,
               {Tap_Object(UIManager::instance->Btn_Facility), Tap_In(kFacilityPopup, kFacilityTabs[category.room]),
                Tap_In(kFacilityPopup, std::string("Icon_") + category.key),
                Tap_In(detail, "Item_" + std::to_string(best->number)), Tap_In(detail, "Button_Buy"),
                Done(best->number == 0 ? "buy furnishing" : "upgrade facility")});
}

bool AutoPlayer::Open_Hair_Shop() {
  if (!Ready(kHairShop) || Hair_Open() || !HairManager::instance) return false;
  if (Apples() < HairManager::kShopApples || Honor() < HairManager::kShopHonor) return false;
  return Start(kHairShop, {Tap_Object(HairManager::instance->Hairshop_Buy)});
}

namespace {
// The staff popup's tab and row prefix of a hire kind.
struct Staff_Page {
  const char* tab;
  const char* row;
  const char* hireButton;
};
constexpr Staff_Page kMassagePage{"Btn_Massage", "Row_Massage_", "Btn_Employee_Massage"};
constexpr Staff_Page kHairPage{"Btn_Hair", "Row_Hair_", "Btn_Employee_Hair"};
}  // namespace

bool AutoPlayer::Hire_Staff() {
  if (!Ready(kHire) || !UIManager::instance || Churu() < UI_Staff_Employee::kPrice) return false;
  const Staff_Page* page = &kMassagePage;
  int place = hire_kinds::Free_Position(hire_kinds::kMassage, -1);
  if (place < 0 && Hair_Open()) {
    page = &kHairPage;
    place = hire_kinds::Free_Position(hire_kinds::kHair, -1);
  }
  if (place < 0) return false;
  const std::string select = UI_Staff_Employee::kPopup;
  std::vector<Step> steps = {Tap_Object(UIManager::instance->Btn_Staff),
                             Tap_In(kStaffPopup, page->tab),
                             Tap_In(kStaffPopup, page->row + std::to_string(place)),
                             Take_Gift(),
                             Tap_In(select, page->hireButton),
                             Repick_Lesser()};
  // Once, and only where there is a screen to capture, the new member's card is shared.
  if (!shared_ && plat::ScreenCapture::Available()) {
    shared_ = true;
    steps.push_back(Tap_If_Shown(kHireResultPopup, "Btn_Share"));
    steps.push_back(Done("share"));
  }
  steps.push_back(Tap_In(kHireResultPopup, "Btn_Pick"));
  steps.push_back(Done("hire staff"));
  return Start(kHire, std::move(steps));
}

AutoPlayer::Step AutoPlayer::Take_Gift() {
  return [this] {
    const Outcome tapped = Try_Tap(UI_Staff_Employee::kPopup, "Get_Churu", true);
    if (tapped == Outcome::Tapped) Note("daily gift");
    return tapped;
  };
}

AutoPlayer::Step AutoPlayer::Repick_Lesser() {
  // The grade a keen player keeps: the one with the best tip; another is drawn again once, by the card's video.
  constexpr int kBestGrade = 3;
  return [this, asked = false]() mutable {
    if (ToolAdsManager::instance && ToolAdsManager::instance->IsVideoInFlight()) return Outcome::Again;
    plat::GameObject* card = rt_.popups().Visible(kHireResultPopup);
    if (!card) return Outcome::Waiting;
    const auto candidate = hire_kinds::Current_Candidate();
    plat::GameObject* repick = First_Pressable(card, "Btn_Repick");
    // Tutorial hires keep their newcomer.
    if (asked || !candidate || candidate->grade == kBestGrade || !repick ||
        TutorialManager::Undone(&Json_Tutorial::Tutorial_EmployeeStaff))
      return Outcome::Skipped;
    asked = true;
    Note("repick hire");
    Tap(repick);
    return Outcome::Again;
  };
}

bool AutoPlayer::Take_Churu_Gift() {
  if (!Ready(kGift) || !UIManager::instance) return false;
  const Data_User* user = room::User();
  if (!user || int(user->UserData_Free_Employee) != 0) return false;
  // The hire popup opens from an empty row only: the massage room's, else the hair room's.
  const Staff_Page* page = &kMassagePage;
  int place = hire_kinds::Free_Position(hire_kinds::kMassage, -1);
  if (place < 0 && Hair_Open()) {
    page = &kHairPage;
    place = hire_kinds::Free_Position(hire_kinds::kHair, -1);
  }
  if (place < 0) return false;
  return Start(kGift, {Tap_Object(UIManager::instance->Btn_Staff), Tap_In(kStaffPopup, page->tab),
                       Tap_In(kStaffPopup, page->row + std::to_string(place)), Take_Gift()});
}

bool AutoPlayer::Train_Staff() {
  if (!Ready(kTrain) || !UIManager::instance) return false;
  // Churu goes to hiring first while a place is free.
  if (hire_kinds::Free_Position(hire_kinds::kMassage, -1) >= 0) return false;
  const int churu = Churu();
  const Staff_Page* page = &kMassagePage;
  const char* detail = MassageStaffKind::kDetailPopup;
  const char* confirm = MassageStaffKind::kTrainingPopup;
  const char* result = MassageStaffKind::kResultPopup;
  int place = Trainable_Place<Massage_Staff_Kind, MassageStaffKind>(churu);
  if (place < 0 && Hair_Open()) {
    page = &kHairPage;
    detail = HairStaffKind::kDetailPopup, confirm = HairStaffKind::kTrainingPopup, result = HairStaffKind::kResultPopup;
    place = Trainable_Place<Hair_Staff_Kind, HairStaffKind>(churu);
  }
  if (place < 0) return false;
  return Start(kTrain, {Tap_Object(UIManager::instance->Btn_Staff), Tap_In(kStaffPopup, page->tab),
                        Tap_In(kStaffPopup, page->row + std::to_string(place)), Tap_In(detail, "Btn_Training"),
                        // A player who ticked "don't ask again" gets no confirm.
                        Tap_If_Shown(confirm, "Btn_Confirm"), Tap_In(result, "Btn_Confirm")});
}

const AutoPlayer::CushionSpot* AutoPlayer::Free_Cushion() {
  for (const CushionSpot& spot : Cushions()) {
    plat::GameObject* obj = spot.object.get();
    if (!obj || !obj->activeInHierarchy() || obj->destroyPending()) continue;
    if (spot.cushion->isEnable && spot.cushion->isEmpty) return &spot;
  }
  return nullptr;
}

bool AutoPlayer::Rest_Tired_Staff() {
  // The chooser opens only from a tap on the cushion, which the tutorial and stories hold back.
  if (auto* gm = GameManager::instance; gm && (gm->isTutorial || gm->isStory)) return false;
  if (!Ready(kRest)) return false;
  // The few cushions before the whole staff: most beats none is free.
  const CushionSpot* cushion = Free_Cushion();
  if (!cushion) return false;
  const int massage = First_Tired_Place<Massage_Staff_Kind>();
  const int hair = massage < 0 ? First_Tired_Place<Hair_Staff_Kind>() : -1;
  if (massage < 0 && hair < 0) return false;
  const std::string chooser = UI_Staff_Rest::kPopup;
  std::vector<Step> steps = {Tap_Object(cushion->object.get())};
  if (massage >= 0) {
    const std::string row = "Massage_Row_" + std::to_string(massage);
    steps.push_back(Tap_In(chooser, row));
    steps.push_back(Tap_In(chooser, row + "/Btn_Rest"));
  } else {
    const std::string row = "Hair_Row_" + std::to_string(hair);
    steps.push_back(Tap_In(chooser, "Btn_Hair"));
    steps.push_back(Tap_In(chooser, row));
    steps.push_back(Tap_In(chooser, row + "/Btn_Rest"));
  }
  return Start(kRest, std::move(steps));
}

bool AutoPlayer::Skill_Board_Found() {
  // The board is looked for once per scene.
  if (!skillBoard_) {
    plat::GameObject* found = rt_.FindActive(kSkillBoard);
    if (!found) return false;
    skillBoard_ = found->Ref();
  }
  return true;
}

bool AutoPlayer::Learn_Skill() {
  if (!Ready(kSkill) || !Json_Skill_Massage::instance) return false;
  // The next skill in the board's order, on whichever page it stands.
  const auto& skills = Json_Skill_Massage::instance->List_Skill_Massage;
  int next = -1;
  for (int k = 0; k < int(skills.size()) && next < 0; ++k)
    if (int(skills[size_t(k)]->Skill_massage_get) != 1) next = k;
  if (next < 0) return false;
  const Data_Skill_Massage& skill = *skills[size_t(next)];
  if (Honor() < int(skill.Skill_massage_honor) || Spare_Apples() < int(skill.Skill_massage_buy)) return false;
  if (!Skill_Board_Found()) return false;
  return Start(kSkill, {Tap_Object(skillBoard_.get()),
                        Tap_Paged(UI_Popup_Massage_Skill::kPopup, "Scroll_Skill/Skill_" + std::to_string(next)),
                        Tap_In(UI_Popup_Massage_Skill_Info::kPopup, "Btn_Learn"), Done("learn skill")});
}

bool AutoPlayer::Level_Skill() {
  if (!Ready(kSkillLevel) || !Json_Skill_Massage::instance) return false;
  const auto& skills = Json_Skill_Massage::instance->List_Skill_Massage;
  int full = -1;
  for (int k = 0; k < int(skills.size()) && full < 0; ++k) {
    const Data_Skill_Massage& skill = *skills[size_t(k)];
    if (int(skill.Skill_massage_get) == 1 &&
        UI_Massage_Skill::Full(skill.Skill_massage_exp, skill.index, skill.Skill_massage_lv))
      full = k;
  }
  if (full < 0 || !Skill_Board_Found()) return false;
  return Start(kSkillLevel, {Tap_Object(skillBoard_.get()),
                             Tap_Paged(UI_Popup_Massage_Skill::kPopup, "Scroll_Skill/Skill_" + std::to_string(full)),
                             Tap_In(UI_Popup_Massage_Skill_Info::kPopup, "Btn_Upgrade"), Done("level skill")});
}
