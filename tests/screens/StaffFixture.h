#pragma once
// A returning player with staff bound to their places, the staff screens
// registered, and helpers to open them and read what they show.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/json.h"
#include "platform/popup.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "screens/UI_Staff.h"
#include "screens/UI_Staff_Detail.h"
#include "screens/UI_Staff_Info.h"
#include "screens/UI_Staff_Training.h"
#include "services/ADManager.h"
#include "shop/RestRoomFixture.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage_Inven.h"

class StaffFixture : public RestRoomFixture {
 protected:
  void SetUp() override {
    RestRoomFixture::SetUp();
    if (HasFatalFailure()) return;
    Bind_Massage(0);
    Bind_Hair(0);
  }
  // The place of that number holds the staff slot of the same number.
  void Bind_Massage(int n) {
    Json_Staff_Massage_Inven::instance->List_Massage_Inven[size_t(n)]->Staff_Massage_inven_index = n;
    Json_Staff_Massage_Inven::instance->Save_Json_Massage_Inven();
  }
  void Bind_Hair(int n) {
    Json_Staff_Hair_Inven::instance->List_Hair_Inven[size_t(n)]->Staff_Hair_inven_index = n;
    Json_Staff_Hair_Inven::instance->Save_Json_Hair_Inven();
  }
  // A member seated on a cushion as the rest room seats them, with that much rest left.
  void Rest_Massage_On(int cushion, int slot, double seconds) {
    Cushion(cushion)->Rest_Staff_Massage(slot);
    Row(cushion).Cushion_time = seconds;
    Massage(slot).Staff_Massage_time = seconds;
  }
  void Set_Churu(int churu) { ResourcesManager::instance->Value_Churu = churu; }
  int Churu() { return ResourcesManager::instance->Value_Churu; }
  Data_User& User() { return *Json_UserData::instance->UserData; }

  UI_Staff_Massage_Detail* Open_Massage_Detail(int place) {
    auto* detail = UI_Staff_Massage_Detail::Open(place);
    RunFor(0.05);
    return detail;
  }
  UI_Staff_Hair_Detail* Open_Hair_Detail(int place) {
    auto* detail = UI_Staff_Hair_Detail::Open(place);
    RunFor(0.05);
    return detail;
  }
  UI_Staff* Open_Staff_Popup() {
    player.Tap("Btn_Staff");
    RunFor(0.05);
    return UI_Staff::instance;
  }
  bool Shown(const std::string& popup) { return rt.popups().IsVisible(popup); }
  static std::string Text(const std::string& key) { return Json_TextData::instance->GetTextData(key); }
  std::string Message() { return GameManager::instance->SystemMessage->Find("Text_Message")->label->text; }
  bool Said(const std::string& key) {
    return GameManager::instance->Canvas_SystemMessage->activeSelf() && Message() == Text(key);
  }
  static std::string Label_Of(plat::GameObject* obj) { return obj && obj->label ? obj->label->text : "<none>"; }
  // A field of a staff row as the back-end holds it; -1 when it is not saved.
  double Saved_Staff_Field(const char* key, int row, const std::string& field) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), key);
    auto json = rec ? plat::ParseJson(rec->value) : std::nullopt;
    if (!json || !json->is_array() || row >= int(json->size())) return -1;
    const auto& r = (*json)[size_t(row)];
    return r.contains(field) ? r[field].get<double>() : -1;
  }
};
