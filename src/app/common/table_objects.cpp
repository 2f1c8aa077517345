/*
 * Hangs one child object per table manager under the holder it is given, each child carrying a
 * single manager component. AddTableManagers is a flat list of calls to the Add template, which
 * makes the child and puts the component on it. Nothing is returned or kept here, so the managers
 * live as long as the holder's children do. The calls run from top to bottom, so moving a line
 * changes the order in which the managers come into being.
 */
#include "app/common/table_objects.h"

#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Attendance.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_GuideQuest.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_Special_Story.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Cushion.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Salestand_Item.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Business.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"

namespace {
// Each table on its own object: a duplicate manager destroys only its own object.
template <typename Table>
void Add(plat::GameObject& holder, const char* name) {
  // The table type appears in no parameter, so each call has to spell it out in angle brackets.
  // The child's name is a separate string that the compiler does not check against the type: a new
  // table needs its include, its type and its name written together.
  holder.AddChild(name)->AddComponent<Table>();
}
}  // namespace

// One line per table, in load order.
void AddTableManagers(plat::GameObject& holder) {
  Add<Json_UserData>(holder, "Json_UserData");
  Add<Json_Tutorial>(holder, "Json_Tutorial");
  Add<Json_Report>(holder, "Json_Report");
  Add<Json_MassageObject>(holder, "Json_MassageObject");
  Add<Json_Hair_Object>(holder, "Json_Hair_Object");
  Add<Json_Rest_Object>(holder, "Json_Rest_Object");
  Add<Json_Hair_Wig>(holder, "Json_Hair_Wig");
  Add<Json_Salestand_Item>(holder, "Json_Salestand_Item");
  Add<Json_Staff_Business>(holder, "Json_Staff_Business");
  Add<Json_Staff_Massage>(holder, "Json_Staff_Massage");
  Add<Json_Staff_Hair>(holder, "Json_Staff_Hair");
  Add<Json_Skill_Massage>(holder, "Json_Skill_Massage");
  Add<Json_Rest_Cushion>(holder, "Json_Rest_Cushion");
  Add<Json_Staff_Massage_Inven>(holder, "Json_Staff_Massage_Inven");
  Add<Json_Staff_Hair_Inven>(holder, "Json_Staff_Hair_Inven");
  Add<Json_Guest>(holder, "Json_Guest");
  Add<Json_Dictionary_Staff_Hair>(holder, "Json_Dictionary_Staff_Hair");
  Add<Json_Dictionary_Staff_Massage>(holder, "Json_Dictionary_Staff_Massage");
  Add<Json_Achievement_Quest>(holder, "Json_Achievement_Quest");
  Add<Json_Daily_Quest>(holder, "Json_Daily_Quest");
  Add<Json_Special_Story>(holder, "Json_Special_Story");
  Add<Json_Store>(holder, "Json_Store");
  Add<Json_GuideQuest>(holder, "Json_GuideQuest");
  Add<Json_Attendance>(holder, "Json_Attendance");
}
