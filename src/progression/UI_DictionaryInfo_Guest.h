#pragma once
// The dictionary's card of one guest kind. Its layout comes with the dictionary.
#include <memory>

#include "platform/object.h"

struct Data_Guest;

class UI_DictionaryInfo_Guest : public plat::Behaviour {
 public:
  std::shared_ptr<Data_Guest> guest_data;
  void Show_Info();
};
