#pragma once
// A returning player whose hair shop and sale stand are open and bought, with
// the wig chapters of the tutorial done, every wig kind unlearned and empty,
// every stand slot empty, and the honor and apples to do anything.
#include <string>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/UI_SystemMessage.h"
#include "platform/popup.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "shop/HairManager.h"
#include "support/GameFixture.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_Salestand_Item.h"

class StandScreensTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    HairManager::instance->Cheat_HairOpen();
    HairManager::instance->Buy_Salestand();
    auto* tutorial = Json_Tutorial::instance;
    tutorial->Complete_Tutorial_Craft_Wig();
    tutorial->Complete_Tutorial_Sale_Wig();
    tutorial->Complete_Tutorial_Salestand_Complete();
    for (auto& wig : Wigs()) {
      wig->Hair_Wig_Get = 0;
      wig->Hair_Wig_Open = 0;
      wig->Hair_Wig_Value = 0;
      wig->Hair_Wig_Craft_Time = 0.0;
      wig->Hair_Wig_Expected_Value = 0;
    }
    for (auto& slot : Slots()) {
      slot->Salestand_Item_Index = -1;
      slot->Salestand_Item_Value = 0;
    }
    Set_Apples(10000000);
    Set_Honor(100000);
    ResourcesManager::instance->Value_Wool = 100000;
    User().UserData_Wool = 100000;
  }

  static List<Data_Wig>& Wigs() { return Json_Hair_Wig::instance->List_Hair_Wig; }
  static List<Data_Salestand>& Slots() { return Json_Salestand_Item::instance->List_Salestand_Item; }
  static Data_User& User() { return *Json_UserData::instance->UserData; }
  static void Set_Apples(int n) {
    ResourcesManager::instance->Value_Apple = n;
    User().UserData_Apple = n;
  }
  static void Set_Honor(double h) {
    ResourcesManager::instance->Value_Honor = h;
    User().UserData_Honor = h;
  }
  // A wig kind (by its row) learned with that much stock.
  static void Learned(int row, int stock) {
    Data_Wig& wig = *Wigs()[size_t(row)];
    wig.Hair_Wig_Open = 1;
    wig.Hair_Wig_Get = 1;
    wig.Hair_Wig_Lv = 1;
    wig.Hair_Wig_Value = stock;
  }
  static void Stock_Slot(int slot, int wig, int count) {
    Slots()[size_t(slot)]->Salestand_Item_Index = wig;
    Slots()[size_t(slot)]->Salestand_Item_Value = count;
  }
  // The system message banner's text, cleared by Forget_Message.
  static std::string Message() {
    auto* banner = GameManager::instance->SystemMessage->GetComponent<UI_SystemMessage>();
    return banner && banner->message && banner->message->label ? banner->message->label->text : std::string();
  }
  static void Forget_Message() {
    auto* banner = GameManager::instance->SystemMessage->GetComponent<UI_SystemMessage>();
    if (banner && banner->message && banner->message->label) banner->message->label->text.clear();
  }
  static std::string Text(const std::string& key) { return Json_TextData::instance->GetTextData(key); }
  bool Visible(const char* popup) { return rt.popups().IsVisible(popup); }
  // Taps the hair room's stand, which opens its popup.
  bool Open_Stand() {
    if (!player.Tap("Hair_SaleStand")) return false;
    RunFor(0.1);
    return Visible("UI-Popup_Salestand");
  }
};
