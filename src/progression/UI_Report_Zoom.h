#pragma once
// One card of the report book shown large, in its frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct Data_Report;

class UI_Report_Zoom : public plat::Behaviour {
 public:
  std::shared_ptr<Data_Report> data_report;
  std::vector<std::string> Report_grade;  // frame sprites by grade
  plat::GameObject* Report_Background = nullptr;
  plat::GameObject* Report_Icon = nullptr;

  void Report_Zoom();
};
