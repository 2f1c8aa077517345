#pragma once
// Tells the player that the data folder's database cannot be used, why and
// where it is: a notice over the title at each of its visits, closed by its button.
#include <string>

#include "platform/runtime.h"

inline constexpr const char* kDataFolderNotice = "Popup_DataFolderProblem";

void ShowDataFolderProblem(plat::Runtime& rt, const std::string& problem);
