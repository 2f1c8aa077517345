#pragma once
// The report book.
#include "platform/singleton.h"

class UI_Report : public plat::SceneSingleton<UI_Report> {
 public:
  int shown_count = 0;  // granted reports on the open page

  void Open_Report();
};
