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

// One line per table, in load order.
void AddTableManagers(plat::GameObject& holder) {
  holder.AddComponent<Json_UserData>();
  holder.AddComponent<Json_Tutorial>();
  holder.AddComponent<Json_Report>();
  holder.AddComponent<Json_MassageObject>();
  holder.AddComponent<Json_Hair_Object>();
  holder.AddComponent<Json_Rest_Object>();
  holder.AddComponent<Json_Hair_Wig>();
  holder.AddComponent<Json_Salestand_Item>();
  holder.AddComponent<Json_Staff_Business>();
  holder.AddComponent<Json_Staff_Massage>();
  holder.AddComponent<Json_Staff_Hair>();
  holder.AddComponent<Json_Skill_Massage>();
  holder.AddComponent<Json_Rest_Cushion>();
  holder.AddComponent<Json_Staff_Massage_Inven>();
  holder.AddComponent<Json_Staff_Hair_Inven>();
  holder.AddComponent<Json_Guest>();
  holder.AddComponent<Json_Dictionary_Staff_Hair>();
  holder.AddComponent<Json_Dictionary_Staff_Massage>();
  holder.AddComponent<Json_Achievement_Quest>();
  holder.AddComponent<Json_Daily_Quest>();
  holder.AddComponent<Json_Special_Story>();
  holder.AddComponent<Json_Store>();
  holder.AddComponent<Json_GuideQuest>();
  holder.AddComponent<Json_Attendance>();
}
