#pragma once
// A small card about one massage or hair staff member: portrait, name and a
// line of text. The rest speech and the farewell card are such cards.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct Data_Staff_Massage;
struct Data_Staff_Hair;

class UI_Staff_Card : public plat::Behaviour {
 public:
  int staff_type = 0;  // 0 massage, 1 hair
  plat::GameObject* Icon = nullptr;
  plat::GameObject* Name = nullptr;
  plat::GameObject* Content = nullptr;
  std::shared_ptr<Data_Staff_Massage> data_staff_massage;
  std::vector<std::string> massage_icon;  // portraits by look; the room's when left empty
  std::shared_ptr<Data_Staff_Hair> data_staff_hair;
  std::vector<std::string> hair_icon;

  std::string Get_Massage_Name() const;
  std::string Get_Hair_Name() const;

 protected:
  // The look of the card's member; -1 when the card has no member of its type.
  int Look() const;
  // Shows the member's portrait and the texts of the two keys; an unknown
  // staff type leaves the portrait and shows no name.
  void Fill(const std::string& content_key);
};
