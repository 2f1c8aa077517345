#include "services/UI_Popup_CloudData.h"

#include "playerdata/PlayfabCloudSave.h"

void UI_Popup_CloudData::GetCloudData() {
  if (PlayfabCloudSave::instance) PlayfabCloudSave::instance->OnGetCloudData();
}

void UI_Popup_CloudData::Upload_CloudData() {
  if (PlayfabCloudSave::instance) PlayfabCloudSave::instance->CloudUpdate();
}

void UI_Popup_CloudData::SetValue_CloudData(int honor, const std::string& date) {
  cloud_honor = honor;
  cloud_date = date;
}
