#pragma once
// The options screen's cloud-data popup: shows the snapshot's honor and date
// and uploads the running game as a new snapshot when that loses nothing.
// A snapshot with more honor than the game is never replaced on its own: the
// player chooses between keeping this game (uploading it over the snapshot)
// and taking the snapshot (the game starts again with it).
#include <array>
#include <map>
#include <string>

#include "platform/backend.h"
#include "platform/singleton.h"

class UI_Popup_CloudData : public plat::SceneSingleton<UI_Popup_CloudData> {
 public:
  static constexpr const char* kPopup = "UI-Popup_CloudData";
  static constexpr const char* kNoSnapshot = "Not Cloud Data";
  static constexpr double kUploadAge = 300;  // seconds a snapshot stands before it may be replaced

  plat::GameObject* Btn_Upload = nullptr;
  std::array<std::string, 2> sprite_Upload;  // 0 may upload, 1 may not
  plat::GameObject* T_Upload = nullptr;
  plat::GameObject* T_Cloud_Date = nullptr;
  double Value_Cloud_Honor = 0;
  plat::GameObject* T_Cloud_Honor = nullptr;
  // The choice offered while the snapshot holds more honor than the game.
  plat::GameObject* Btn_KeepDevice = nullptr;
  plat::GameObject* Btn_TakeCloud = nullptr;

  void Start() override { GetCloudData(); }
  void GetCloudData();
  void SetValue_CloudData(int honor, const std::string& date);
  void Upload_CloudData();
  void Complete_CloudDate() { GetCloudData(); }
  void Keep_Device();
  void Take_Cloud();

  bool Choice_Offered() const { return choice_; }

 private:
  void Show_Upload(bool on, const std::string& key);
  void Offer_Choice(bool on);
  void Restore(const std::map<std::string, plat::UserDataRecord>& result);
  bool choice_ = false;
};
