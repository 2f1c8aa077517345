/*
 * Stamps out a staff dictionary record type for whatever prefix is passed as Kind and gives the
 * tables of such records two shared operations on the Get flag. The two halves meet in kGet: each
 * record names its own Get field there, so the table template reaches it without knowing the
 * prefix. The record's Fields() list is what reading, comparing and saving in tables/TableRecord.h
 * walk, and only its entries marked true enter the save record. Changes made through the template
 * go to the rows first and are then saved by the base table.
 */
#pragma once
// The massage and hair staff dictionaries are one table under two field
// prefixes: the record is written once here and stamped out per prefix, and
// the tables share their operations through StaffDictionaryTable.
#include "tables/JsonTable.h"
#include "tables/SavedRanges.h"

// A Kind of Hair turns "Dictionary_Staff_" #Kind "_Get" into the field name
// Dictionary_Staff_Hair_Get, which is also the key in the save text. A new field needs both a
// member and a list entry, or reading and saving pass it by. Only index, Get and Notice are saved;
// the texts are not. A saved Get of 2 lies outside 0 to 1, so the row keeps the value it already
// held. The list is static because SavedFields keeps pointers into it. A line comment inside the
// body would swallow the rest of the macro, and the user supplies the closing semicolon.
#define SNUG_STAFF_DICTIONARY_RECORD(Kind)                                                                        \
  struct Data_Dictionary_Staff_##Kind {                                                                           \
    MaskedInt index;                                                                                              \
    MaskedInt Dictionary_Staff_##Kind##_Type;                                                                     \
    MaskedInt Dictionary_Staff_##Kind##_Get;                                                                      \
    MaskedInt Dictionary_Staff_##Kind##_Notice;                                                                   \
    MaskedString Dictionary_Staff_##Kind##_Name;                                                                  \
    MaskedString Dictionary_Staff_##Kind##_Content;                                                               \
    MaskedString Dictionary_Staff_##Kind##_Employ_00;                                                             \
    MaskedString Dictionary_Staff_##Kind##_Employ_01;                                                             \
    MaskedString Dictionary_Staff_##Kind##_Employ_02;                                                             \
    MaskedString Dictionary_Staff_##Kind##_Rest_00;                                                               \
    MaskedString Dictionary_Staff_##Kind##_Rest_01;                                                               \
    MaskedString Dictionary_Staff_##Kind##_Rest_02;                                                               \
    MaskedString Dictionary_Staff_##Kind##_Work_00;                                                               \
    MaskedString Dictionary_Staff_##Kind##_Work_01;                                                               \
    MaskedString Dictionary_Staff_##Kind##_Work_02;                                                               \
                                                                                                                  \
    static const FieldList<Data_Dictionary_Staff_##Kind>& Fields() {                                              \
      using R = Data_Dictionary_Staff_##Kind;                                                                     \
      static const FieldList<R> fields = {                                                                        \
          {"index", &R::index, true},                                                                             \
          {"Dictionary_Staff_" #Kind "_Type", &R::Dictionary_Staff_##Kind##_Type},                                \
          {"Dictionary_Staff_" #Kind "_Get", &R::Dictionary_Staff_##Kind##_Get, true, saved_range::kYesNo},       \
          {"Dictionary_Staff_" #Kind "_Notice", &R::Dictionary_Staff_##Kind##_Notice, true, saved_range::kYesNo}, \
          {"Dictionary_Staff_" #Kind "_Name", &R::Dictionary_Staff_##Kind##_Name},                                \
          {"Dictionary_Staff_" #Kind "_Content", &R::Dictionary_Staff_##Kind##_Content},                          \
          {"Dictionary_Staff_" #Kind "_Employ_00", &R::Dictionary_Staff_##Kind##_Employ_00},                      \
          {"Dictionary_Staff_" #Kind "_Employ_01", &R::Dictionary_Staff_##Kind##_Employ_01},                      \
          {"Dictionary_Staff_" #Kind "_Employ_02", &R::Dictionary_Staff_##Kind##_Employ_02},                      \
          {"Dictionary_Staff_" #Kind "_Rest_00", &R::Dictionary_Staff_##Kind##_Rest_00},                          \
          {"Dictionary_Staff_" #Kind "_Rest_01", &R::Dictionary_Staff_##Kind##_Rest_01},                          \
          {"Dictionary_Staff_" #Kind "_Rest_02", &R::Dictionary_Staff_##Kind##_Rest_02},                          \
          {"Dictionary_Staff_" #Kind "_Work_00", &R::Dictionary_Staff_##Kind##_Work_00},                          \
          {"Dictionary_Staff_" #Kind "_Work_01", &R::Dictionary_Staff_##Kind##_Work_01},                          \
          {"Dictionary_Staff_" #Kind "_Work_02", &R::Dictionary_Staff_##Kind##_Work_02},                          \
      };                                                                                                          \
      return fields;                                                                                              \
    }                                                                                                             \
    static constexpr auto kGet = &Data_Dictionary_Staff_##Kind::Dictionary_Staff_##Kind##_Get;                    \
  }

// One entry per staff look; `Get` is 1 once a staff member of the look was hired.
template <typename Derived, typename Rec>
class StaffDictionaryTable : public JsonTable<Derived, Rec> {
 protected:
  // Passing the member pointer kGet lets one body serve every prefix; this-> is needed because the
  // base class depends on the template parameters.
  int CountMet() const { return this->CountRows(Rec::kGet, 1); }
  // Marks the whole dictionary as met. Notice is left as it was, and a row whose Get is already 1
  // simply gets 1 again.
  void MeetAll() {
    // The row is dereferenced first because .* applies to the record itself, not to the pointer
    // that holds it.
    for (auto& row : this->AllRows()) (*row).*Rec::kGet = 1;
    // Comes after the loop, so one save request covers all the changed rows.
    this->Save();
  }
};
