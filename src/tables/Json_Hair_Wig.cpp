/*
 * Describes the wig rows to the shared JsonTable base and answers whether any wig is still being
 * crafted. The answer comes from the time left in the working list, not from the Hair_Wig_Crafting
 * flag, so code that starts or ends a batch must keep the time right.
 */
#include "tables/Json_Hair_Wig.h"

#include "tables/SavedRanges.h"

const FieldList<Data_Wig>& Data_Wig::Fields() {
  using R = Data_Wig;
  // Progress, stock and crafting state carry a saved range; needed honor, price and texts have
  // none.
  static const FieldList<R> fields = {
      {"index", &R::index, true},
      {"Hair_Wig_Lv", &R::Hair_Wig_Lv, true, saved_range::kOpenLevel},
      {"Hair_Wig_Value", &R::Hair_Wig_Value, true, saved_range::kCount},
      {"Hair_Wig_Open", &R::Hair_Wig_Open, true, saved_range::kYesNo},
      {"Hair_Wig_Need_Honor", &R::Hair_Wig_Need_Honor},
      {"Hair_Wig_Buy", &R::Hair_Wig_Buy},
      {"Hair_Wig_Crafting", &R::Hair_Wig_Crafting, true, saved_range::kYesNo},
      {"Hair_Wig_Stand", &R::Hair_Wig_Stand, true, saved_range::kStandSlot},
      {"Hair_Wig_Craft_Time", &R::Hair_Wig_Craft_Time, true, saved_range::kCount},
      {"Hair_Wig_Exp", &R::Hair_Wig_Exp, true, saved_range::kCount},
      {"Hair_Wig_Get", &R::Hair_Wig_Get, true, saved_range::kYesNo},
      {"Hair_Wig_Expected_Value", &R::Hair_Wig_Expected_Value, true, saved_range::kBatch},
      {"Hair_Wig_name", &R::Hair_Wig_name},
      {"Hair_Wig_content", &R::Hair_Wig_content},
      {"Hair_Wig_field_01", &R::Hair_Wig_field_01},
      {"Hair_Wig_field_02", &R::Hair_Wig_field_02},
      {"Hair_Wig_field_03", &R::Hair_Wig_field_03},
      {"Hair_Wig_field_04", &R::Hair_Wig_field_04},
      {"Hair_Wig_field_05", &R::Hair_Wig_field_05},
  };
  return fields;
}

TableInfo Json_Hair_Wig::Info() {
  return {"00_Json/JsonData_09_Hair_Wig",
          "Hair_Wig",
          "Hair_Wig",
          "Successfully updated hair_wig data",
          "Got error setting user data Ancestor to hair_wig",
          "Hair Wig",
          TableFamily::MatchByIndex};
}

bool Json_Hair_Wig::Check_Wig_Crafting() const {
  // Asked every step; idle wigs hold exactly 0, which is recognised without unmasking.
  const MaskedDouble idle = 0.0;
  // A time that is not exactly 0 still gets the plain comparison, so a negative one counts as
  // idle. Times 0, 0 and 12.5 return true at the third row; an empty list returns false.
  for (const auto& row : List_Hair_Wig)
    if (!row->Hair_Wig_Craft_Time.SameAs(idle) && row->Hair_Wig_Craft_Time > 0.0) return true;
  return false;
}
