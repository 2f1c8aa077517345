/*
 * Decides which guests may visit and records the ones the player has met. Check_Open_Guest goes
 * through the closed rows, adds up the results of the Check_Require methods, and opens and saves a
 * row whose sum is high enough. Those methods read the live tables of the user, skills, objects,
 * wigs and reports through their instances, and a table that is absent adds 0. Get_Guest marks a
 * guest as met, saves, and then tells the report hook when a particular pair has been met.
 */
#include "playerdata/Json_Guest.h"

#include "playerdata/Json_Report.h"
#include "playerdata/Json_UserData.h"
#include "playerdata/PlayerDataHooks.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/ObjectBands.h"

namespace {

// Kinds at these positions, both met, advance the report of a meeting.
constexpr size_t kPairFirst = 14;
// Both constants are positions in List_Guest_Normal counted from 0, not values of a row's index,
// so reordering the table would change which guests form the pair.
constexpr size_t kPairSecond = 15;
constexpr int kReportPairMet = 25;

// Rows of a table's list with this index whose flag is 1; none without the table.
template <typename Rec>
int CountFlagged(const List<Rec>* list, int id, MaskedInt Rec::*flag) {
  if (!list) return 0;
  int n = 0;
  // The whole condition is evaluated first and adds 1 or 0. An id that is not in the list gives 0,
  // so a requirement naming it is not met. The flag is passed as a member pointer, which lets one
  // loop serve skills, wigs and reports.
  for (const auto& row : *list) n += row->index == id && (*row).*flag == 1;
  return n;
}

}  // namespace

// Long runs of parameters share a type, so two swapped arguments would still compile and land in
// the wrong members; callers must keep this exact order.
Data_Guest::Data_Guest(int id, int size, int type, int sprite_num, int massage_01, int massage_02, int massage_03,
                       double add_money, double time, int require_honor, int require_massage_01, int require_massage_02,
                       int require_object_01, int require_object_02, int require_wig_01, int require_wig_02,
                       int require_report, int open, int get, int notice, int story, const std::string& name,
                       const std::string& content, const std::string& field_01, const std::string& field_02,
                       const std::string& field_03, const std::string& field_04, const std::string& field_05,
                       const std::string& field_06, const std::string& field_07, const std::string& field_08)
    : index(id),
      Guest_Size(size),
      Guest_Type(type),
      Guest_Sprite_Num(sprite_num),
      Guest_Massage_01(massage_01),
      Guest_Massage_02(massage_02),
      Guest_Massage_03(massage_03),
      Guest_Add_Money(add_money),
      Guest_Time(time),
      Guest_Require_Honor(require_honor),
      Guest_Require_Massage_01(require_massage_01),
      Guest_Require_Massage_02(require_massage_02),
      Guest_Require_Object_01(require_object_01),
      Guest_Require_Object_02(require_object_02),
      Guest_Require_Wig_01(require_wig_01),
      Guest_Require_Wig_02(require_wig_02),
      Guest_Require_Report(require_report),
      Guest_Open(open),
      Guest_Get(get),
      Guest_Notice(notice),
      Guest_Story(story),
      Guest_Name(name),
      Guest_Content(content),
      Guest_Field_01(field_01),
      Guest_Field_02(field_02),
      Guest_Field_03(field_03),
      Guest_Field_04(field_04),
      Guest_Field_05(field_05),
      Guest_Field_06(field_06),
      Guest_Field_07(field_07),
      Guest_Field_08(field_08) {}

// The local alias D only shortens the member pointers. The list is created once and lives until
// the program ends, so the returned reference stays valid.
const FieldList<Data_Guest>& Data_Guest::Fields() {
  using D = Data_Guest;
  static const FieldList<D> fields = {
      {"index", &D::index, true},
      {"Guest_Size", &D::Guest_Size},
      {"Guest_Type", &D::Guest_Type},
      {"Guest_Sprite_Num", &D::Guest_Sprite_Num},
      {"Guest_Massage_01", &D::Guest_Massage_01},
      {"Guest_Massage_02", &D::Guest_Massage_02},
      {"Guest_Massage_03", &D::Guest_Massage_03},
      {"Guest_Add_Money", &D::Guest_Add_Money},
      {"Guest_Time", &D::Guest_Time},
      {"Guest_Require_Honor", &D::Guest_Require_Honor},
      {"Guest_Require_Massage_01", &D::Guest_Require_Massage_01},
      {"Guest_Require_Massage_02", &D::Guest_Require_Massage_02},
      {"Guest_Require_Object_01", &D::Guest_Require_Object_01},
      {"Guest_Require_Object_02", &D::Guest_Require_Object_02},
      {"Guest_Require_Wig_01", &D::Guest_Require_Wig_01},
      {"Guest_Require_Wig_02", &D::Guest_Require_Wig_02},
      {"Guest_Require_Report", &D::Guest_Require_Report},
      {"Guest_Open", &D::Guest_Open, true},
      {"Guest_Get", &D::Guest_Get, true},
      {"Guest_Notice", &D::Guest_Notice, true},
      {"Guest_Story", &D::Guest_Story, true},
      {"Guest_Name", &D::Guest_Name},
      {"Guest_Content", &D::Guest_Content},
      {"Guest_Field_01", &D::Guest_Field_01},
      {"Guest_Field_02", &D::Guest_Field_02},
      {"Guest_Field_03", &D::Guest_Field_03},
      {"Guest_Field_04", &D::Guest_Field_04},
      {"Guest_Field_05", &D::Guest_Field_05},
      {"Guest_Field_06", &D::Guest_Field_06},
      {"Guest_Field_07", &D::Guest_Field_07},
      {"Guest_Field_08", &D::Guest_Field_08},
  };
  return fields;
}

TableInfo Json_Guest::Info() {
  return {"00_Json/JsonData_13_Guest",
          "Guest",
          "Guest",
          "Successfully updated Guest data",
          "Got error setting user data Ancestor to Guest",
          "Guest",
          TableFamily::MatchByIndex};
}

void Json_Guest::Check_Open_Guest() {
  for (auto& row : List_Guest_Normal) {
    // Open rows are passed over, so this method never closes a guest whose requirements are no
    // longer met.
    if (row->Guest_Open != 0) continue;
    // Eight results are added. A requirement id of 0 counts as 1, so a row that asks only for
    // honor starts with 7 from its unused requirements and gets the last point from the honor
    // check.
    const int passed =
        Check_Require_Honor(row->Guest_Require_Honor) + Check_Require_MassageSkill(row->Guest_Require_Massage_01) +
        Check_Require_MassageSkill(row->Guest_Require_Massage_02) + Check_Require_Object(row->Guest_Require_Object_01) +
        Check_Require_Object(row->Guest_Require_Object_02) + Check_Require_Wig(row->Guest_Require_Wig_01) +
        Check_Require_Wig(row->Guest_Require_Wig_02) + Check_Require_Report(row->Guest_Require_Report);
    // The row needs a sum of 8 or more: with seven results of 1 and one of 0 the sum is 7 and the
    // guest stays closed until a later call.
    if (passed > 7) {
      plat::Log::Info("Open Guest Id : " + std::to_string(int(row->index)));
      row->Guest_Open = 1;
      // Saves inside the loop, once for each row opened, so two guests opening in one pass cause
      // two saves. A pass that opens nobody does not save.
      Save_Json_Guest();
    }
  }
}

int Json_Guest::Check_Require_Honor(int honor) const {
  auto* user = Json_UserData::instance;
  // Unlike the other checks, a requirement of 0 gets no shortcut here: without a user record the
  // result is 0 even for a row that asks for no honor.
  if (!user || !user->UserData) return 0;
  return double(user->UserData->UserData_Honor) >= honor ? 1 : 0;
}

int Json_Guest::Check_Require_MassageSkill(int skill_id) const {
  // An id of 0 means the row has no such requirement, and it must count as 1 or the sum in
  // Check_Open_Guest would fall short.
  if (skill_id == 0) return 1;
  auto* skills = Json_Skill_Massage::instance;
  return CountFlagged(skills ? &skills->List_Skill_Massage : nullptr, skill_id, &Data_Skill_Massage::Skill_massage_get);
}

int Json_Guest::Check_Require_Object(int object_id) const {
  if (object_id == 0) return 1;
  // What the player owns now: the total lists follow confirmed writes, so a
  // purchase would open nothing until its write came back.
  switch (object_band::RoomOf(object_id)) {
    // The id alone selects the room, and only that room's table is asked. A null instance gives 0,
    // as if nothing were owned.
    case object_band::Room::Massage:
      return Json_MassageObject::instance ? Json_MassageObject::instance->Count_Owned_Object(object_id) : 0;
    case object_band::Room::Hair:
      return Json_Hair_Object::instance ? Json_Hair_Object::instance->Count_Owned_Object(object_id) : 0;
    case object_band::Room::Rest:
      return Json_Rest_Object::instance ? Json_Rest_Object::instance->Count_Owned_Object(object_id) : 0;
    case object_band::Room::None: break;
  }
  // Reached when the id belongs to none of the three rooms; the requirement then counts as not
  // met.
  return 0;
}

int Json_Guest::Check_Require_Wig(int wig_id) const {
  if (wig_id == 0) return 1;
  auto* wigs = Json_Hair_Wig::instance;
  // The pointer to the list is taken only when the table exists; otherwise CountFlagged receives
  // null and returns 0.
  return CountFlagged(wigs ? &wigs->List_Hair_Wig : nullptr, wig_id, &Data_Wig::Hair_Wig_Get);
}

int Json_Guest::Check_Require_Report(int report_id) const {
  if (report_id == 0) return 1;
  auto* reports = Json_Report::instance;
  // Looks at the report's Report_Get flag, so a report that is listed but not yet obtained gives
  // 0.
  return CountFlagged(reports ? &reports->List_Report : nullptr, report_id, &Data_Report::Report_Get);
}

void Json_Guest::Get_Guest(int id) {
  for (auto& row : List_Guest_Normal) {
    if (row->index == id) {
      // Only the first row with this id is marked. An id that matches no row changes nothing, yet
      // the save and the pair test below still run.
      row->Guest_Get = 1;
      break;
    }
  }
  Save_Json_Guest();
  // A size above 15 makes both positions valid, so the test must come before the two lookups. The
  // order of meeting does not matter, because the flags are read and not the id just passed in.
  // Once both are 1, each further call reports the pair again. The hook itself is tested last, as
  // it may be unset.
  if (List_Guest_Normal.size() > kPairSecond && List_Guest_Normal[kPairFirst]->Guest_Get == 1 &&
      List_Guest_Normal[kPairSecond]->Guest_Get == 1 && PlayerDataHooks::Get().reportMet)
    PlayerDataHooks::Get().reportMet(kReportPairMet);
}
