#pragma once
// What the sale-stand, wig and hair-shop screens share: the touch sound, a
// system message by text key, and the tutorial chapters they read.
#include <string>

#include "platform/object.h"
#include "playerdata/Json_Tutorial.h"

namespace stand_screens {

void Touch();
void Message(const std::string& key);
// Whether a tutorial chapter is completed; false while the table is missing.
bool Done(List<Data_Tutorial> Json_Tutorial::*group);
// The tutorial's hole overlay and guide hand go once a taught action is done.
void Hide_Tutorial_Spotlight();
bool In_Tutorial();

}  // namespace stand_screens
