/*
 * Gives the guest behaviour sources one guarded way into the singleton tables and room managers,
 * beside the constants they have in common. The lookups read through static instance pointers,
 * check that the instance exists and, where they take an index, check its range, then answer null,
 * false or an empty list instead of failing. A caller therefore tests the result, not the
 * singleton. Nothing here keeps state of its own, so a result reflects the tables as they stand at
 * the moment of the call.
 */
#pragma once
// What the files of the guest's behaviour share: the tables it reads, its timings and
// report ids. Internal to src/guests/Guest_BehaviourTree*.cpp.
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

namespace guest_tree {
using Calcuration_Data_Hair::CalcurationWig;
using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;
using plat::GameObject;
using plat::Vec3;

// Being inline, these constants have one definition across all the sources that include the
// header, so none of them needs a matching .cpp entry.
inline constexpr double kSeatCheckSeconds = 0.15;
inline constexpr double kSitDownSeconds = 0.5;
inline constexpr double kPayDelaySeconds = 0.3;
inline constexpr double kAngrySeconds = 1.0;
inline constexpr double kAutoDelaySeconds = 10.0;
inline constexpr double kStrollSpeed = 0.7;
inline constexpr int kSoundPrepareGuest = 33;
inline constexpr int kSoundGetDictionary = 32;
inline constexpr int kHairServiceExtraApples = 500;

// Report ids asked by a guest's life.
inline constexpr int kReportCancel = 8, kReportHairService = 10, kReportDictionary = 11, kReportService = 12,
                     kReportCancelChance = 13, kReportHairChance = 16, kReportSkills = 18, kReportTrio = 21,
                     kReportWigBought = 26, kReportHairStaff = 28, kReportKind1035 = 31, kReportKind1036 = 33,
                     kReportTwins = 48, kReportWigSale = 46;
inline constexpr int kAchievementGuestKinds = 3;

// Null means the guest table is not loaded, which differs from a loaded but empty list.
inline const List<Data_Guest>* Guests() {
  return Json_Guest::instance ? &Json_Guest::instance->List_Guest_Normal : nullptr;
}

// Any position outside the list, -1 included, counts as not met, as does a missing table. Only a
// Guest_Get of exactly 1 counts as met. The entry itself is dereferenced unchecked, so the list
// must hold no null records.
inline bool Guest_Met(int position) {
  const auto* guests = Guests();
  return guests && position >= 0 && position < int(guests->size()) && (*guests)[position]->Guest_Get == 1;
}

// The argument is a pointer to a member, so the caller names a lesson group without touching the
// instance, which may not exist yet. Without the table a lesson counts as not done.
inline bool Tutorial_Done(List<Data_Tutorial> Json_Tutorial::*group) {
  return Json_Tutorial::instance && Json_Tutorial::IsDone(Json_Tutorial::instance->*group);
}

// The shared pointer is returned by value, so the caller's copy keeps the record alive even if the
// list changes afterwards.
inline std::shared_ptr<Data_Skill_Massage> Skill_At(int position) {
  if (!Json_Skill_Massage::instance) return nullptr;
  const auto& skills = Json_Skill_Massage::instance->List_Skill_Massage;
  return position >= 0 && position < int(skills.size()) ? skills[position] : nullptr;
}

// table_num counts from 0 while the list names count from 01: 0 gives List_Massage_Table_01, 5
// gives List_Massage_Table_06, and 6 or -1 gives null. A seventh table needs both a new array
// entry and a higher bound.
inline const List<Data_MassageObject>* Table_Objects(int table_num) {
  auto* t = Json_MassageObject::instance;
  if (!t) return nullptr;
  const List<Data_MassageObject>* lists[] = {&t->List_Massage_Table_01, &t->List_Massage_Table_02,
                                             &t->List_Massage_Table_03, &t->List_Massage_Table_04,
                                             &t->List_Massage_Table_05, &t->List_Massage_Table_06};
  return table_num >= 0 && table_num < 6 ? lists[table_num] : nullptr;
}

// Same offset as for the tables: chair 3 reads List_Hair_Chair_04, and 4 is already out of range.
inline const List<Data_HairObject>* Chair_Objects(int chair_num) {
  auto* t = Json_Hair_Object::instance;
  if (!t) return nullptr;
  const List<Data_HairObject>* lists[] = {&t->List_Hair_Chair_01, &t->List_Hair_Chair_02, &t->List_Hair_Chair_03,
                                          &t->List_Hair_Chair_04};
  return chair_num >= 0 && chair_num < 4 ? lists[chair_num] : nullptr;
}

// Returns a copy of the list, so a caller can loop over it while the manager's own list changes.
// Adding to or removing from the copy does not reach the manager, though the objects pointed to
// are the same.
inline std::vector<GameObject*> Massage_Tables() {
  return MassageManager::instance ? MassageManager::instance->List_Massage : std::vector<GameObject*>{};
}

inline std::vector<GameObject*> Hair_Chairs() {
  return HairManager::instance ? HairManager::instance->List_Hair_Chair : std::vector<GameObject*>{};
}

inline void Sound(int id) { SoundManager::Play(id); }
}  // namespace guest_tree
