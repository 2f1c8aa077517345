#pragma once
// The card that shows a newly granted report.
#include <memory>

#include "platform/object.h"

struct Data_Report;

class UI_Report_Result : public plat::Behaviour {
 public:
  std::shared_ptr<Data_Report> data_report;  // set before each Open_Report_Result
  plat::GameObject* Text_Content = nullptr;

  void Open_Report_Result();
};
