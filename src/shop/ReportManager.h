#pragma once
#include "platform/singleton.h"

// Grants report cards for milestones reached anywhere in the game.
class ReportManager : public plat::SceneSingleton<ReportManager> {
 public:
  void Get_Report(int id);
};
