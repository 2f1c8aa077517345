#pragma once
// One offer of the store's apple or wool tab: a free offer for a rewarded
// video (position 0, a daily count and a cool-down), paid packs whose first
// purchase gives double (1 to 3) and a daily limited offer (4). The two tabs
// draw alike; what differs is the resource, the video placement and what the
// limited offer shows once it is used up.
#include <functional>
#include <memory>
#include <string>

#include "platform/object.h"
#include "tables/TableRecord.h"

struct Data_Store;

class UI_Store_Item : public plat::Behaviour {
 public:
  enum Kind { BoosterPack = 0, AdOffer = 1, PaidPack = 2, DailyOffer = 3 };

  int id = 0;  // the position in the tab, set in the scene
  std::shared_ptr<Data_Store> data_store;
  plat::GameObject* Store_Price = nullptr;
  plat::GameObject* Store_Value = nullptr;
  plat::GameObject* First_Buy = nullptr;
  plat::GameObject* Prev_Store_Value = nullptr;
  plat::GameObject* Btn_Buy = nullptr;
  plat::GameObject* AD_Count = nullptr;
  int value = 0;
  bool isOpen = false;

  void Refresh_item();
  virtual void Buy_Item() = 0;
  static void Purchase_Failed();
  // This offer's grant as it shows now. It holds nothing of the popup, so a
  // video or a purchase sheet that outlives the store still pays it.
  std::function<void()> Offer_Grant() const;
  int Get_Ad_Value() const { return value; }
  void FixedUpdate() override;

  // What offers of kinds 1 and 3 give on day `day` of the day counter.
  // Apples on the first day: the row's own amount (the formula gives none).
  virtual int Day_Value(int day) const = 0;

 protected:
  using Tab_Grant = void (*)(int id, int value);
  virtual Tab_Grant Grant_Of_Tab() const = 0;
  virtual List<Data_Store>* Rows() const = 0;
  // The limited offer, still to be had (`left`) or used up for today.
  virtual void Draw_Daily_Offer(bool left) = 0;

  void Show_Buy_Button(bool on);
  void Enable_Buy_Button(bool on);

 private:
  void Draw_Ad_Offer();
  void Draw_Paid_Pack();
  std::string shownCooltime_;
};

class UI_Store_Item_Apple : public UI_Store_Item {
 public:
  void Buy_Item() override;
  int Day_Value(int day) const override;

 protected:
  Tab_Grant Grant_Of_Tab() const override;
  List<Data_Store>* Rows() const override;
  void Draw_Daily_Offer(bool left) override;
};

class UI_Store_Item_Wool : public UI_Store_Item {
 public:
  void Buy_Item() override;
  int Day_Value(int day) const override;

 protected:
  Tab_Grant Grant_Of_Tab() const override;
  List<Data_Store>* Rows() const override;
  void Draw_Daily_Offer(bool left) override;
};
