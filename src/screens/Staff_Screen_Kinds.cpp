/*
 * Finds the dictionary's text keys for a staff look and builds the records a dismissal leaves
 * behind. Both kinds share two lookup templates that take the dictionary's columns as member
 * pointers, and each kind supplies its own table and columns. A missing table, a look without a
 * row or an unknown line number all end as an empty key, which Text_Of turns into empty text, so
 * the two can be chained without checks between them.
 */
#include "screens/Staff_Screen_Kinds.h"

#include "playerdata/Json_TextData.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"

namespace {

// The look is used directly as the row's position in the list, so the dictionary's order has to
// follow the look numbers.
template <typename Row>
std::string Dictionary_Key(List<Row>* rows, int type, MaskedString Row::*field) {
  auto row = Row_At(rows, type);
  return row ? std::string((*row).*field) : std::string();
}

template <typename Row>
std::string Rest_Line(List<Row>* rows, int type, int line, MaskedString Row::*line_0, MaskedString Row::*line_1,
                      MaskedString Row::*line_2) {
  switch (line) {
    case 0: return Dictionary_Key(rows, type, line_0);
    case 1: return Dictionary_Key(rows, type, line_1);
    case 2: return Dictionary_Key(rows, type, line_2);
    default: return {};
  }
}

}  // namespace

// An empty key is answered here and never reaches the text table.
std::string Text_Of(const std::string& key) {
  if (key.empty() || !Json_TextData::instance) return {};
  return Json_TextData::instance->GetTextData(key);
}

// ---- Massage ----

namespace {
// Null without the table, which Row_At accepts and answers with no row.
List<Data_Dictionary_Staff_Massage>* Massage_Dictionary() {
  auto* table = Json_Dictionary_Staff_Massage::instance;
  return table ? &table->List_Dictionary_Staff_Massage : nullptr;
}
List<Data_Dictionary_Staff_Hair>* Hair_Dictionary() {
  auto* table = Json_Dictionary_Staff_Hair::instance;
  return table ? &table->List_Dictionary_Staff_Hair : nullptr;
}
}  // namespace

std::string Massage_Staff_Kind::Name_Key(int type) {
  return Dictionary_Key(Massage_Dictionary(), type, &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Name);
}

std::string Massage_Staff_Kind::Rest_Line_Key(int type, int line) {
  using D = Data_Dictionary_Staff_Massage;
  return Rest_Line(Massage_Dictionary(), type, line, &D::Dictionary_Staff_Massage_Rest_00,
                   &D::Dictionary_Staff_Massage_Rest_01, &D::Dictionary_Staff_Massage_Rest_02);
}

// The arguments go by position, so they must keep step with the record's constructor. Training and
// the four field entries carry over from the dismissed member. The rest is reset, and not all to
// zero: several values become -1, unlike in the hair blank.
Data_Staff_Massage Massage_Staff_Kind::Blank_Staff(const Data_Staff_Massage& dismissed, int index) {
  return Data_Staff_Massage(index, 0, -1, 0, 0, 0, 0, 0, 0.0, dismissed.Staff_Massage_training, -1.0, -1, -1, -1,
                            dismissed.Staff_Massage_field_01, dismissed.Staff_Massage_field_02,
                            dismissed.Staff_Massage_field_03, dismissed.Staff_Massage_field_04);
}

Data_Massage_Inven Massage_Staff_Kind::Free_Place(int index) { return Data_Massage_Inven(index, 0, 0.0, -1); }

// Each kind forwards to its own cushion method, so shared code can seat either kind without
// knowing which it has.
void Massage_Staff_Kind::Seat(Data_Rest_Cushion& cushion, int staff_slot) { cushion.Rest_Staff_Massage(staff_slot); }

// ---- Hair ----

std::string Hair_Staff_Kind::Name_Key(int type) {
  return Dictionary_Key(Hair_Dictionary(), type, &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Name);
}

std::string Hair_Staff_Kind::Rest_Line_Key(int type, int line) {
  using D = Data_Dictionary_Staff_Hair;
  return Rest_Line(Hair_Dictionary(), type, line, &D::Dictionary_Staff_Hair_Rest_00, &D::Dictionary_Staff_Hair_Rest_01,
                   &D::Dictionary_Staff_Hair_Rest_02);
}

// Fills the blank by name instead of by position, so a field added to the record needs its own
// line here. The dismissed record is only read; the caller has to store the result in the table.
Data_Staff_Hair Hair_Staff_Kind::Blank_Staff(const Data_Staff_Hair& dismissed, int index) {
  Data_Staff_Hair blank;
  blank.index = index;
  blank.Staff_Hair_type = 0;
  blank.Staff_Hair_stat = 0;
  blank.Staff_Hair_inven = 0;
  blank.Staff_Hair_lv = 0;
  blank.Staff_Hair_get = 0;
  blank.Staff_Hair_work = 0;
  blank.Staff_Hair_tired = 0;
  blank.Staff_Hair_time = 0.0;
  // Training outlives the member, as do the four field entries below; everything above is reset.
  blank.Staff_Hair_training = int(dismissed.Staff_Hair_training);
  blank.Staff_Hair_speed = 0.0;
  blank.Staff_Hair_tip = 0;
  blank.Staff_Hair_material = 0;
  blank.Staff_Hair_honor = 0;
  blank.Staff_Hair_hp = 0;
  blank.Staff_Hair_field_01 = std::string(dismissed.Staff_Hair_field_01);
  blank.Staff_Hair_field_02 = std::string(dismissed.Staff_Hair_field_02);
  blank.Staff_Hair_field_03 = std::string(dismissed.Staff_Hair_field_03);
  blank.Staff_Hair_field_04 = std::string(dismissed.Staff_Hair_field_04);
  return blank;
}

// Uses the same values as a freed massage place, so both rooms give up a place alike.
Data_Hair_Inven Hair_Staff_Kind::Free_Place(int index) { return Data_Hair_Inven(index, 0, 0.0, -1); }

void Hair_Staff_Kind::Seat(Data_Rest_Cushion& cushion, int staff_slot) { cushion.Rest_Staff_Hair(staff_slot); }
