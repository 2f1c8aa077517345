#pragma once
// The facility detail popups of the three rooms: the items of one category,
// the selected one's picture, texts and value lines, and Buy, Equip or
// Equipped; short of apples by the right amount, a rewarded video buys the
// item for every apple the player holds. The rooms' popups are one
// implementation; what differs between them is a table in the source.
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "screens/UI_Facility_Categories.h"

namespace facility {

inline constexpr const char* kDetailPopups[kRooms] = {"UI-Popup_Facility_Info_Massage", "UI-Popup_Facility_Info_Hair",
                                                      "UI-Popup_Facility_Info_Restroom"};

// The item a rewarded video was asked for, fixed when the player took the offer.
struct Offer {
  Room room = kMassage;
  std::string key;
  int number = 0;
  int itemId = 0;
};

// Whether a shortfall of `gap` apples at this honor lies in the room's offer band.
bool In_Offer_Band(Room room, double honor, int gap);

}  // namespace facility

class UI_Facility_Menu_Detail : public plat::Behaviour {
 public:
  static constexpr double kOfferDelaySeconds = 0.5;
  static constexpr const char* kAppleMessageKey = "Popup_Apple_Message_00";

  int cur_Index = 0;
  int cur_number = 0;
  std::string Detail_Menu;
  std::vector<std::string> Detail_Item_Sprites;
  plat::GameObject* Detail_Item_Name = nullptr;
  plat::GameObject* Detail_Item_Content = nullptr;
  plat::GameObject* Detail_Item_Special = nullptr;  // massage only
  plat::GameObject* Detail_Icon = nullptr;
  std::vector<std::string> Sprites_Field_Icon;  // rest room: 0 apple, 1 time
  int Value_Price = 0;
  plat::GameObject* Text_Price = nullptr;
  int Field_01_Value = 0, Field_02_Value = 0, Field_03_Value = 0;
  plat::GameObject *Field_01_Value_Text = nullptr, *Field_01_Text = nullptr, *Field_01_Icon = nullptr;
  plat::GameObject *Field_02_Value_Text = nullptr, *Field_02_Text = nullptr, *Field_02_Icon = nullptr;
  plat::GameObject *Field_03_Value_Text = nullptr, *Field_03_Text = nullptr, *Field_03_Icon = nullptr;
  plat::GameObject* Field_NeedHonor = nullptr;
  std::vector<plat::GameObject*> Detail_Item_List;
  float Detail_Item_Step = 0;  // pixels between two cells' centres; the shown cells are centred
  plat::GameObject* Button_Buy = nullptr;
  plat::GameObject* Button_Equip = nullptr;
  plat::GameObject* Button_Equiped = nullptr;
  plat::GameObject* AD_Object = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Set_Detail(int id);
  void Select_Detail_Item(int index, int number);
  void Check_Selected();
  void Button_Check();
  void Button_BuyAndEquip();
  void Buy_Detail_item();
  bool Check_First_Buy() const;
  int Get_ObjectNumber() const;
  std::vector<facility::Item> Get_JsonData() const;
  void Text_IconPos_Apple(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value);
  void Text_IconPos_Honor(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value);
  void Text_IconPos_Time(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value);
  void Check_AD();
  void Active_AD();
  void View_Ad();
  // The dispatcher's grant of an offer: pays with every apple held and grants
  // the offered item, whether or not its popup is still open.
  static void View_Ad_Complete(const facility::Offer& offer);
  void Hide_Popup();

  facility::Room room() const { return room_; }
  // The open popup of a room; null when none is.
  static UI_Facility_Menu_Detail* Current(facility::Room room);
  // A purchase's grant, whatever paid for it: owned and equipped, the room's
  // object built on a category's first purchase, honor and counts.
  static void Grant_Item(const facility::Category& category, int number);

 protected:
  explicit UI_Facility_Menu_Detail(facility::Room room) : room_(room) {}
  virtual bool Claim_Instance() = 0;
  virtual void Release_Instance() = 0;

 private:
  const facility::Category* Shown_Category() const { return facility::Category_Of(Detail_Menu); }
  void Fill_Line(int line, const std::string& labelKey, int value, const std::string& text);
  void Value_Line(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value, float a, float b,
                  bool valueOnIconRow);
  void Withdraw_AD();
  static void Close_Screens();
  plat::Co Delay_Active_AD();

  facility::Room room_;
  bool duplicate_ = false;
  bool filled_ = false;
};

// Each room's popup keeps its own `instance`: the open copy.
template <typename Self, facility::Room R>
class UI_Facility_Menu_Detail_Of : public UI_Facility_Menu_Detail {
 public:
  static inline Self* instance = nullptr;
  UI_Facility_Menu_Detail_Of() : UI_Facility_Menu_Detail(R) {}

 protected:
  bool Claim_Instance() override {
    // A copy whose hiding has not finished yet gives way to the new one.
    if (instance && instance != this && !instance->gameObject()->destroyPending()) return false;
    instance = static_cast<Self*>(this);
    return true;
  }
  void Release_Instance() override {
    if (instance == this) instance = nullptr;
  }
};

class UI_Facility_Menu_Detail_Massage
    : public UI_Facility_Menu_Detail_Of<UI_Facility_Menu_Detail_Massage, facility::kMassage> {};
class UI_Facility_Menu_Detail_Hair : public UI_Facility_Menu_Detail_Of<UI_Facility_Menu_Detail_Hair, facility::kHair> {
};
class UI_Facility_Menu_Detail_Restroom
    : public UI_Facility_Menu_Detail_Of<UI_Facility_Menu_Detail_Restroom, facility::kRest> {};

// An item cell: selects its item in its room's open popup.
class UI_Facility_Menu_Detail_Item : public plat::Behaviour {
 public:
  int id = 0;
  plat::GameObject* icon = nullptr;
  int num = 0;
  plat::GameObject* Selected = nullptr;

  void Select_Item();
  void Check_Selected();

 protected:
  explicit UI_Facility_Menu_Detail_Item(facility::Room room) : room_(room) {}

 private:
  facility::Room room_;
};

class UI_Facility_Menu_Detail_Massage_Item : public UI_Facility_Menu_Detail_Item {
 public:
  UI_Facility_Menu_Detail_Massage_Item() : UI_Facility_Menu_Detail_Item(facility::kMassage) {}
};
class UI_Facility_Menu_Detail_Hair_Item : public UI_Facility_Menu_Detail_Item {
 public:
  UI_Facility_Menu_Detail_Hair_Item() : UI_Facility_Menu_Detail_Item(facility::kHair) {}
};
class UI_Facility_Menu_Detail_Restroom_Item : public UI_Facility_Menu_Detail_Item {
 public:
  UI_Facility_Menu_Detail_Restroom_Item() : UI_Facility_Menu_Detail_Item(facility::kRest) {}
};
