/*
 * Writes each hire step once as a template and supplies the two kinds as structs of member
 * pointers and small accessors. The functions in hire_kinds choose the instantiation by class
 * name; an unknown name gives -1, false or no candidate. Between a roll and the drawing of the
 * card, the candidate and its class are held by EmployeeManager, and Current_Candidate reads them
 * from there.
 */
#include "screens/UI_Staff_Employee_Kinds.h"

#include <memory>
#include <vector>

#include "screens/StaffKind.h"
#include "shop/EmployeeManager.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"

namespace {

// Adds to the shared staff kind what only hiring needs. The templates below reach columns through
// these pointers, as in `row.get()->*Kind::kRowGet`, so a name used there must exist in both kind
// structs.
struct Massage_Kind : MassageStaffKind {
  using Row = Data_Dictionary_Staff_Massage;
  static constexpr auto kCooltime = &Place::Staff_Massage_inven_cooltime;
  static constexpr auto kRowType = &Row::Dictionary_Staff_Massage_Type;
  static constexpr auto kRowGet = &Row::Dictionary_Staff_Massage_Get;
  // The order here is the order in Hire_Candidate::greetings. That array has three slots and is
  // filled by this list's length, so a fourth entry would write past its end.
  static constexpr std::array kGreetings = {&Row::Dictionary_Staff_Massage_Employ_00,
                                            &Row::Dictionary_Staff_Massage_Employ_01,
                                            &Row::Dictionary_Staff_Massage_Employ_02};

  static List<Row>* Dictionary() {
    // Null while the table does not exist; Candidate_Of then leaves the greetings and the unmet
    // mark at their defaults.
    auto* table = Json_Dictionary_Staff_Massage::instance;
    return table ? &table->List_Dictionary_Staff_Massage : nullptr;
  }
  static std::shared_ptr<Staff> Candidate(EmployeeManager& hire) { return hire.Employee_Data_Massage; }
  static void Roll(EmployeeManager& hire, int position, std::shared_ptr<Place> place) {
    hire.Employee_Staff_Massage(hire_kinds::kMassage, position, std::move(place));
  }
};

// The hair counterpart: same member names, hair columns and hair calls.
struct Hair_Kind : HairStaffKind {
  using Row = Data_Dictionary_Staff_Hair;
  static constexpr auto kCooltime = &Place::Staff_Hair_inven_cooltime;
  static constexpr auto kRowType = &Row::Dictionary_Staff_Hair_Type;
  static constexpr auto kRowGet = &Row::Dictionary_Staff_Hair_Get;
  static constexpr std::array kGreetings = {&Row::Dictionary_Staff_Hair_Employ_00,
                                            &Row::Dictionary_Staff_Hair_Employ_01,
                                            &Row::Dictionary_Staff_Hair_Employ_02};

  static List<Row>* Dictionary() {
    auto* table = Json_Dictionary_Staff_Hair::instance;
    return table ? &table->List_Dictionary_Staff_Hair : nullptr;
  }
  static std::shared_ptr<Staff> Candidate(EmployeeManager& hire) { return hire.Employee_Data_Hair; }
  static void Roll(EmployeeManager& hire, int position, std::shared_ptr<Place> place) {
    hire.Employee_Staff_Hair(hire_kinds::kHair, position, std::move(place));
  }
};

template <typename Kind>
int Free_Position(int named) {
  const List<typename Kind::Place>* places = Kind::Places();
  const List<typename Kind::Staff>* records = Kind::Staff_List();
  if (!places || !records) return -1;
  // One position must suit both lists: the place holds -1 for its staff and the record is not
  // hired. With 6 places and 5 records, position 5 does not fit, as it has no record.
  auto fits = [&](size_t p) {
    return p < places->size() && p < records->size() && int((*places)[p].get()->*Kind::place_staff) == -1 &&
           int((*records)[p].get()->*Kind::get) == 0;
  };
  // A named place is taken or refused, not swapped for another: if 3 is named and occupied the
  // answer is -1 even with 4 free. Its cool-down is not looked at here.
  if (named >= 0) return fits(size_t(named)) ? named : -1;
  // If place 0 still has 12 on its cool-down and place 1 has 0 and is empty with a free record,
  // the answer is 1.
  for (size_t p = 0; p < places->size(); ++p)
    if (double((*places)[p].get()->*Kind::kCooltime) <= 0 && fits(p)) return int(p);
  return -1;
}

template <typename Kind>
bool Roll(int position) {
  auto* hire = EmployeeManager::instance;
  List<typename Kind::Place>* places = Kind::Places();
  // The range is tested before the place is indexed, and a negative position is ruled out before
  // the cast to size_t would turn it into a huge number.
  if (!hire || !places || position < 0 || size_t(position) >= places->size()) return false;
  Kind::Roll(*hire, position, (*places)[size_t(position)]);
  // The roll itself returns nothing, so its outcome is read from the candidate pointer held
  // afterwards.
  return Kind::Candidate(*hire) != nullptr;
}

// Copies what the card shows into a plain struct, so the card needs to know neither the kind nor
// its tables.
template <typename Kind>
std::optional<Hire_Candidate> Candidate_Of(EmployeeManager& hire) {
  auto staff = Kind::Candidate(hire);
  if (!staff) return std::nullopt;
  Hire_Candidate c;
  c.type = staff.get()->*Kind::type;
  c.grade = staff.get()->*Kind::stat;
  c.textPrefix = Kind::kKeyPrefix;
  // A type outside the portrait list leaves the portrait empty.
  if (const auto* portraits = Kind::Portraits(); portraits && c.type >= 0 && size_t(c.type) < portraits->size())
    c.portrait = (*portraits)[size_t(c.type)];
  // Greetings are taken from the row at position `type`, whereas the unmet mark compares each
  // row's type column.
  if (const List<typename Kind::Row>* rows = Kind::Dictionary()) {
    if (c.type >= 0 && size_t(c.type) < rows->size())
      for (size_t i = 0; i < Kind::kGreetings.size(); ++i)
        c.greetings[i] = std::string((*rows)[size_t(c.type)].get()->*Kind::kGreetings[i]);
    // A single matching row with a Get of 0 is enough for the mark, so the search stops there.
    for (const auto& row : *rows)
      if (int(row.get()->*Kind::kRowType) == c.type && int(row.get()->*Kind::kRowGet) == 0) {
        c.unmet = true;
        break;
      }
  }
  return c;
}

}  // namespace

namespace hire_kinds {

int Free_Position(const std::string& staff_class, int named) {
  // The leading `::` reaches the template outside this namespace; without it the name would find
  // only the function being defined.
  if (staff_class == kMassage) return ::Free_Position<Massage_Kind>(named);
  if (staff_class == kHair) return ::Free_Position<Hair_Kind>(named);
  return -1;
}

bool Roll(const std::string& staff_class, int position) {
  if (staff_class == kMassage) return ::Roll<Massage_Kind>(position);
  if (staff_class == kHair) return ::Roll<Hair_Kind>(position);
  return false;
}

std::optional<Hire_Candidate> Current_Candidate() {
  auto* hire = EmployeeManager::instance;
  if (!hire) return std::nullopt;
  // The class comes from EmployeeManager, not from the caller, so the card draws the kind that was
  // last rolled there.
  if (hire->staff_class == kMassage) return Candidate_Of<Massage_Kind>(*hire);
  if (hire->staff_class == kHair) return Candidate_Of<Hair_Kind>(*hire);
  return std::nullopt;
}

}  // namespace hire_kinds
