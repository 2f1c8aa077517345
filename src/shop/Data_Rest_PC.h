#pragma once
// The rest room's computer: opens the report book; five openings within a
// minute of the first grant a report.
#include "platform/object.h"

class Data_Rest_PC : public plat::Behaviour {
 public:
  static constexpr float kWindowSeconds = 60;
  static constexpr int kOpeningsForReport = 5;
  static constexpr int kReportPC = 38;
  static constexpr int kSoundOpen = 7;
  static constexpr const char* kReportPopup = "UI-Popup_Report";

  int Count_Pc = 0;
  float Count_Time = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void Release();
};
