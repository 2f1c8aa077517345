#pragma once
// One earned card in the report book: its frame, picture, text and date, and
// the honor badge that pays the card's honor once.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct Data_Report;

class UI_Report_Item : public plat::Behaviour {
 public:
  static constexpr const char* kZoomPopup = "UI-Popup_Report_Zoom";

  std::shared_ptr<Data_Report> data_report;
  std::vector<std::string> Report_grade;  // frame sprites by grade
  plat::GameObject* Report_Icon = nullptr;
  plat::GameObject* Report_Text = nullptr;
  plat::GameObject* Report_Date = nullptr;
  plat::GameObject* Report_Honor = nullptr;
  plat::GameObject* Report_Honor_Value = nullptr;

  void Create_Report();
  void Open_Item();
  void GetReport_Honor();
  void Get_Honor();

  // "yyyy/MM/dd" of the day the card was earned; empty when it cannot be read.
  static std::string Day_Text(const std::string& day);
  // The card's picture and text, shared with the result card and the zoom.
  static std::string Picture_Of(const Data_Report& report);
  static std::string Frame_Of(const Data_Report& report, const std::vector<std::string>& frames);
  static std::string Content_Of(const Data_Report& report);
};
