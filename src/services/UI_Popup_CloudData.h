#pragma once
// The options screen's cloud-data popup: shows the snapshot's honor and date
// and uploads a new snapshot on request.
#include <string>

#include "platform/singleton.h"

class UI_Popup_CloudData : public plat::SceneSingleton<UI_Popup_CloudData> {
 public:
  int cloud_honor = 0;     // the snapshot's honor as shown
  std::string cloud_date;  // the snapshot's date as shown, or "Not Cloud Data"

  void Start() override { GetCloudData(); }
  void GetCloudData();
  void Complete_CloudDate() { GetCloudData(); }
  void Upload_CloudData();
  void SetValue_CloudData(int honor, const std::string& date);
};
