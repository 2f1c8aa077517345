/*
 * Fills a staff card by choosing, from staff_type, which record, portrait list and name key to
 * use. Fill does the work for derived cards: Look gives the portrait's index and the name getters
 * give the text key, which is empty when the record is null.
 */
#include "screens/UI_Staff_Card.h"

#include "screens/Staff_Screen_Kinds.h"

std::string UI_Staff_Card::Get_Massage_Name() const {
  return data_staff_massage ? Massage_Staff_Kind::Name_Key(data_staff_massage->Staff_Massage_type) : std::string();
}

std::string UI_Staff_Card::Get_Hair_Name() const {
  return data_staff_hair ? Hair_Staff_Kind::Name_Key(data_staff_hair->Staff_Hair_type) : std::string();
}

int UI_Staff_Card::Look() const {
  if (staff_type == Hair_Staff_Kind::kType) return data_staff_hair ? int(data_staff_hair->Staff_Hair_type) : -1;
  if (staff_type == Massage_Staff_Kind::kType)
    return data_staff_massage ? int(data_staff_massage->Staff_Massage_type) : -1;
  return -1;
}

void UI_Staff_Card::Fill(const std::string& content_key) {
  std::vector<std::string>* looks = nullptr;
  const std::vector<std::string>* room = nullptr;
  std::string name_key;
  if (staff_type == Hair_Staff_Kind::kType) {
    looks = &hair_icon, room = Hair_Staff_Kind::Portraits(), name_key = Get_Hair_Name();
  } else if (staff_type == Massage_Staff_Kind::kType) {
    looks = &massage_icon, room = Massage_Staff_Kind::Portraits(), name_key = Get_Massage_Name();
  }
  if (looks) {
    // Copied just while the card's own list is empty, so portraits set on the card win over the
    // room's.
    if (looks->empty() && room) *looks = *room;
    const int type = Look();
    // The lower bound also catches the -1 that Look returns for a missing record.
    if (Icon && Icon->image && type >= 0 && type < int(looks->size())) Icon->image->sprite = (*looks)[size_t(type)];
  }
  if (Name && Name->label) Name->label->text = Text_Of(name_key);
  if (Content && Content->label) Content->label->text = Text_Of(content_key);
}
