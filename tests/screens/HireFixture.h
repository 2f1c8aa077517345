#pragma once
// A returning player in the main scene with the hiring screens at hand: churu
// to set, places and staff records to arrange, the banner's text to read.
#include <string>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "playerdata/Json_TextData.h"
#include "support/GameFixture.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"

class HireFixture : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    for (const std::string& shown : rt.popups().VisibleNames()) rt.popups().Hide(shown);
    Empty_Staff();
    RunFor(1);
  }

  static int Churu() { return ResourcesManager::instance->Value_Churu; }
  static void Set_Churu(int value) { ResourcesManager::instance->Update_Churu("+", value - Churu(), 0); }
  static int Apples() { return ResourcesManager::instance->Value_Apple; }
  static void Set_Apples(int value) { ResourcesManager::instance->Update_Apple("+", value - Apples(), 0); }
  // Every place empty and off its cool-down, every staff record free.
  static void Empty_Staff() {
    for (auto& place : Json_Staff_Massage_Inven::instance->List_Massage_Inven)
      place->Staff_Massage_inven_index = -1, place->Staff_Massage_inven_cooltime = 0;
    for (auto& place : Json_Staff_Hair_Inven::instance->List_Hair_Inven)
      place->Staff_Hair_inven_index = -1, place->Staff_Hair_inven_cooltime = 0;
    for (auto& staff : Json_Staff_Massage::instance->List_Massage_Staff) staff->Staff_Massage_get = 0;
    for (auto& staff : Json_Staff_Hair::instance->List_Staff_Hair) staff->Staff_Hair_get = 0;
  }
  static std::string Banner() { return GameManager::instance->SystemMessage->Find("Text_Message")->label->text; }
  static std::string Text(const std::string& key) { return Json_TextData::instance->GetTextData(key); }
  bool Shown(const std::string& popup) { return rt.popups().IsVisible(popup); }
};
