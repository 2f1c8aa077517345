#pragma once
// The report book: every earned card, newest first, with the count of earned
// cards out of all, opened from the rest room's computer.
#include <functional>
#include <memory>
#include <vector>

#include "platform/singleton.h"

struct Data_Report;

class UI_Report : public plat::SceneSingleton<UI_Report> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Report";

  plat::GameObject* Report_StoreName = nullptr;
  // Makes one card's row (with its UI_Report_Item) under the panel.
  std::function<plat::GameObject*(plat::GameObject& panel)> Report_Template;
  plat::GameObject* panel_report = nullptr;
  std::vector<plat::ObjRef> List_Report;
  // The blank card after the last one.
  std::function<plat::GameObject*(plat::GameObject& panel)> Report_Empty;
  plat::GameObject* Report_Count = nullptr;
  std::vector<std::shared_ptr<Data_Report>> List_Get_Report;
  int shown_count = 0;  // earned cards on the open book

  void Open_Report();
  void Close_Report();
};
