/*
 * Holds the balances of apples, churu, wool and honor and turns them into HUD text. The three
 * whole-number resources share one update path, while honor has its own because it is a double.
 * Either path works out the new amount first and refuses it before anything is touched, then
 * stores it, counts quests, copies it to the user record, saves and redraws. Load_Data goes the
 * other way, from the record to the balances and labels, and has to run before updates so that
 * they start from the recorded amounts.
 */
#include "core/ResourcesManager.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>

#include "core/GameManager.h"
#include "core/ScreenControl.h"
#include "core/SoundManager.h"
#include "core/TextManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_UserData.h"
#include "progression/UI_Popup_Massage_Skill_Open.h"
#include "progression/UI_Quest.h"
#include "services/UI_Store.h"
#include "shop/ReportManager.h"

namespace {
// The new amount of an update, or none when the update takes more than is held.
std::optional<int32_t> Apply(int32_t held, const std::string& type, int value) {
  // The sum is done in 64 bits, where two ints cannot overflow: 2147483000 + 1000 gives
  // 2147484000, which is then cut to 2147483647. A type other than "+" or "-" leaves the amount as
  // it is.
  int64_t result = held;
  if (type == "+")
    result += value;
  else if (type == "-")
    result -= value;
  // Only a step further below zero is refused. A balance of -50 can still be credited 20 and
  // become -30, while taking 20 from 10 fails.
  if (result < 0 && result < held) return std::nullopt;
  if (result > std::numeric_limits<int32_t>::max()) {
    plat::Log::Error("An amount would pass " + std::to_string(std::numeric_limits<int32_t>::max()) +
                     "; it stops there");
    result = std::numeric_limits<int32_t>::max();
  }
  return int32_t(result);
}
}  // namespace

MaskedInt& ResourcesManager::Held(Kind kind) {
  switch (kind) {
    case Kind::Apple: return Value_Apple;
    case Kind::Churu: return Value_Churu;
    default: return Value_Wool;
  }
}

plat::GameObject* ResourcesManager::Label(Kind kind) const {
  switch (kind) {
    case Kind::Apple: return Text_Apple;
    case Kind::Churu: return Text_Churu;
    default: return Text_Wool;
  }
}

// Returns false before any balance, quest, record or label has changed, so a caller can use the
// result to decide whether a purchase went through.
bool ResourcesManager::Update_Count(Kind kind, const std::string& type, int value, int quest, bool save) {
  MaskedInt& held = Held(kind);
  auto result = Apply(held, type, value);
  if (!result) {
    plat::Log::Error("Refused to take " + std::to_string(value) + " from " + std::to_string(int(held)) + " held");
    return false;
  }
  held = *result;
  if (quest == 1) Count_Quests(kind, value);
  // The copy comes before the save so that the record already holds the new amount. It is made
  // without a save too, so the next save of the record includes it.
  Copy_To_Record(kind);
  if (save) Save_Record();
  // Checked on saved apple updates only. An unsaved credit that reaches 2000000 leaves the report
  // to the next saved one that ends at or above it.
  if (kind == Kind::Apple && save && int(Value_Apple) >= kReportAppleThreshold && ReportManager::instance)
    ReportManager::instance->Get_Report(kReportAppleMillionaire);
  Show(Label(kind), Count_Text(int(held)));
  return true;
}

bool ResourcesManager::Update_Apple(const std::string& type, int value, int quest) {
  return Update_Count(Kind::Apple, type, value, quest, true);
}
bool ResourcesManager::Update_Apple_DontSave(const std::string& type, int value, int quest) {
  return Update_Count(Kind::Apple, type, value, quest, false);
}
bool ResourcesManager::Update_Churu(const std::string& type, int value, int quest) {
  return Update_Count(Kind::Churu, type, value, quest, true);
}
bool ResourcesManager::Update_Churu_DontSave(const std::string& type, int value, int quest) {
  return Update_Count(Kind::Churu, type, value, quest, false);
}
bool ResourcesManager::Update_Wool(const std::string& type, int value) {
  return Update_Count(Kind::Wool, type, value, 0, true);
}
bool ResourcesManager::Update_Wool_DontSave(const std::string& type, int value) {
  return Update_Count(Kind::Wool, type, value, 0, false);
}

// Follows the same refusal rule as the whole-number resources but has no upper limit, and it
// always saves. The guest and skill checks come last, when the new honor is already stored.
bool ResourcesManager::Update_Honor(const std::string& type, double value, int quest) {
  double held = Value_Honor;
  double result = held;
  if (type == "+")
    result += value;
  else if (type == "-")
    result -= value;
  if (result < 0 && result < held) {
    plat::Log::Error("Refused to take " + Honor_Text(value) + " honor from " + Honor_Text(held) + " held");
    return false;
  }
  Value_Honor = result;
  if (quest == 1) Count_Honor_Quest(value);
  Copy_Honor_To_Record();
  Save_Record();
  Show(Text_Honor, Shown_Honor(Value_Honor));
  Check_Honor_Unlocks();
  if (UI_Popup_Massage_Skill_Open::instance) UI_Popup_Massage_Skill_Open::instance->Check_Open_Skill();
  return true;
}

std::string ResourcesManager::Honor_Text(double honor) {
  if (!std::isfinite(honor)) return {};
  // Whole numbers past the 64-bit range are written from the floating value itself.
  long double tenths = std::floor(std::fabs(static_cast<long double>(honor)) * 10.0L + 0.5L);
  if (tenths < 1) return {};
  long double whole = std::floor(tenths / 10);
  int tenth = int(tenths - whole * 10);
  std::string text = honor < 0 ? "-" : "";
  // A zero whole part is left out, so 0.5 reads ".5".
  if (whole > 0) {
    // The value comes from a double, which has at most 309 digits before the point, so the buffer
    // has ample room.
    char digits[5000];
    std::snprintf(digits, sizeof digits, "%.0Lf", whole);
    text += digits;
  }
  if (tenth > 0) text += "." + std::to_string(tenth);
  return text;
}

namespace {
// A million and more in a few characters: tenths of the largest unit that fits, cut, not rounded.
std::optional<std::string> Shortened(double amount) {
  if (!std::isfinite(amount) || std::fabs(amount) < ResourcesManager::kShortenFrom) return std::nullopt;
  static constexpr struct {
    double size;
    const char* suffix;
  } kUnits[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}};
  const double magnitude = std::fabs(amount);
  // Units run from largest to smallest, so the first that fits is the right one. The smallest
  // equals kShortenFrom, so any amount that got this far finds a unit.
  for (const auto& unit : kUnits) {
    if (magnitude < unit.size) continue;
    // The floor cuts the rest: 4987654 is 49 tenths of a million and reads "4.9M". A zero tenth is
    // dropped, so 1000000 reads "1M". The sign is added afterwards, so negative amounts are cut
    // toward zero.
    const long double tenths = std::floor(static_cast<long double>(magnitude) * 10.0L / unit.size);
    const long double whole = std::floor(tenths / 10);
    const int tenth = int(tenths - whole * 10);
    char digits[5000];
    std::snprintf(digits, sizeof digits, "%.0Lf", whole);
    std::string text = std::string(amount < 0 ? "-" : "") + digits;
    if (tenth > 0) text += "." + std::to_string(tenth);
    return text + unit.suffix;
  }
  return std::nullopt;
}
}  // namespace

std::string ResourcesManager::Count_Text(double amount) {
  if (auto shortened = Shortened(amount)) return *shortened;
  // Only amounts below a million in size get here, so the cast cannot overflow; it drops any
  // fraction.
  return std::isfinite(amount) ? std::to_string(static_cast<long long>(amount)) : std::string();
}

std::string ResourcesManager::Shown_Honor(double honor) {
  if (auto shortened = Shortened(honor)) return *shortened;
  return Honor_Text(honor);
}

void ResourcesManager::Show(plat::GameObject* label, const std::string& text) {
  if (!label) return;
  if (!label->label) label->label.emplace();
  label->label->text = text;
  TextManager::TextValueSize(*label->label);
}

// Without a user record the balances keep their values and the labels are drawn from those.
void ResourcesManager::Load_Data() {
  Load_From_Record();
  Show(Text_Apple, Count_Text(int(Value_Apple)));
  Show(Text_Honor, Shown_Honor(Value_Honor));
  Show(Text_Churu, Count_Text(int(Value_Churu)));
  Show(Text_Wool, Count_Text(int(Value_Wool)));
  CounterReward_Apple = 0;
}

// Worked out afresh on each fixed step, so the wool display follows room changes and the store or
// quest screen without being told.
void ResourcesManager::FixedUpdate() {
  if (!UI_Wool) return;
  bool hairRoom = ScreenControl::instance && ScreenControl::instance->Room_Num == 2;
  UI_Wool->SetActive(hairRoom || UI_Store::instance || UI_Quest::instance);
}

void ResourcesManager::Popup_Open_Store() {
  auto& popups = plat::Runtime::Current().popups();
  if (popups.IsAnyVisible()) {
    for (const auto& name : popups.VisibleNames()) {
      // An attendance popup ends the call before the sound and the store; a report result is left
      // open beneath the store.
      if (name == "UI-Popup_Attendance") return;
      if (name != "UI-Popup_Report_Result") popups.Hide(name);
    }
  }
  // Played before the readiness check, so the touch is heard even while the game is still
  // initializing.
  SoundManager::Play(SoundManager::Touch);
  if (!GameManager::instance || !GameManager::instance->isGameInitialize) return;
  plat::GameObject* store = popups.Get("UI-Popup_Store");
  if (!store) return;
  popups.Show(store);
  if (auto* ui = store->GetComponentInChildren<UI_Store>()) ui->Open_Store();
}

void ResourcesManager::SortLayer_Resources(int layer) { gameObject()->sortingOrder = layer; }

// Only apples feed quests; a churu update may ask for counting, but nothing is counted.
void ResourcesManager::Count_Quests(Kind kind, int value) {
  if (kind != Kind::Apple) return;
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementApples, value);
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailyApples, value);
}

void ResourcesManager::Count_Honor_Quest(double value) {
  // Achievements count in whole numbers, so a gain of 2.9 honor counts as 2 and one of 0.7 as 0.
  if (Json_Achievement_Quest::instance)
    Json_Achievement_Quest::instance->Count_Achievement(kAchievementHonor, int(std::trunc(value)));
}
namespace {
// Null when either the manager or its data is absent, so callers need a single check.
Data_User* Record() {
  auto* user = Json_UserData::instance;
  return user ? user->UserData.get() : nullptr;
}
}  // namespace

void ResourcesManager::Copy_To_Record(Kind kind) {
  Data_User* rec = Record();
  if (!rec) return;
  switch (kind) {
    case Kind::Apple: rec->UserData_Apple = int(Value_Apple); break;
    case Kind::Churu: rec->UserData_Churu = int(Value_Churu); break;
    case Kind::Wool: rec->UserData_Wool = int(Value_Wool); break;
  }
}

void ResourcesManager::Copy_Honor_To_Record() {
  if (Data_User* rec = Record()) rec->UserData_Honor = double(Value_Honor);
}

void ResourcesManager::Save_Record() {
  if (Json_UserData::instance) Json_UserData::instance->Save_Json_UserData();
}

void ResourcesManager::Load_From_Record() {
  Data_User* rec = Record();
  if (!rec) {
    plat::Log::Error("No user record to load the resources from");
    return;
  }
  Value_Apple = int(rec->UserData_Apple);
  Value_Honor = double(rec->UserData_Honor);
  Value_Churu = int(rec->UserData_Churu);
  Value_Wool = int(rec->UserData_Wool);
}
void ResourcesManager::Check_Honor_Unlocks() {
  if (Json_Guest::instance) Json_Guest::instance->Check_Open_Guest();
}
