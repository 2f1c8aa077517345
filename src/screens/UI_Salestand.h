#pragma once
// The sale stand's popup: a row of stand slots and a grid of wig kinds. With a
// slot selected, a learned wig in stock goes onto it, five at a time; with
// none, a wig opens its detail. Wig kinds unlock here by honor.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/singleton.h"
#include "tables/Json_Hair_Wig.h"

class UI_Salestand_Item_Stand;
class UI_Salestand_Item_Sale;

class UI_Salestand : public plat::SceneSingleton<UI_Salestand> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Salestand";
  static constexpr int kWigIdBase = 100;
  static constexpr int kPlaceAtOnce = 5;
  static constexpr int kTutorialSalestandComplete = 200;

  std::vector<UI_Salestand_Item_Stand*> List_Stand_Item;
  UI_Salestand_Item_Stand* Select_Stand_Item = nullptr;
  int select_id = -1;
  bool isSelect = false;
  std::shared_ptr<Data_Wig> data_wig;
  // The wig cell's template: makes cell k under the grid.
  std::function<UI_Salestand_Item_Sale*(plat::GameObject& grid, int k)> Item_Sale;
  plat::GameObject* Grid = nullptr;
  std::vector<UI_Salestand_Item_Sale*> List_Sale_Item;
  std::vector<std::string> Sprite_Wig;  // entry k shows wig kind 100 + k
  bool loadBanner = false;

  void Initialize_SaleStand();
  void Show_Banner();
  void Hide_Banner();
  void Refresh_Wig();

  void Select_Salestand(int id);
  void Check_SelectStand();
  void Entry_StandItem(const std::shared_ptr<Data_Wig>& wig);
  void Entry_Item();
  void Entry_Cancle();

  // The picture of a wig kind, empty for a kind without one.
  std::string Wig_Picture(int wig_index) const;

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override { Hide_Banner(); }
};
