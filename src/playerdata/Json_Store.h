#pragma once
// The store's offers and the player's counts and clocks for each: the
// seven-day booster pack, the apple packs and the wool packs.
#include <memory>
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_Store {
  MaskedInt index;  // 100 the booster pack, 110 to 119 apples, 120 to 129 wool
  MaskedInt Shop_Kind;
  MaskedInt Shop_Money_Value;
  MaskedString Shop_Price;  // text key of the price label
  MaskedInt Shop_Buy_Count;
  MaskedInt Shop_Buy_Max_Count;
  MaskedDouble Shop_Remaintime;  // booster run time, or the ad offer's cool-down
  MaskedDouble Shop_Cooltime;

  Data_Store() = default;
  Data_Store(int id, int kind, int value, const std::string& price, int count, int max_count, double remaintime,
             double cooltime);

  static const FieldList<Data_Store>& Fields();
};

using SaveData_Store = SaveRecord<Data_Store>;

class Json_Store : public JsonTable<Json_Store, Data_Store> {
 public:
  static constexpr int kBoosterPackIndex = 100;

  // The booster pack is a list of one so that the shape files, merges and saves it like the offers.
  List<Data_Store> List_Data_BoosterPack;
  List<Data_Store> List_Data_Store_Apple;
  List<Data_Store> List_Data_Store_Wool;
  List<Data_Store> Local_Data_BoosterPack;
  List<Data_Store> Local_List_Data_Apple;
  List<Data_Store> Local_List_Data_Wool;

  static TableInfo Info();
  std::vector<List<Data_Store>*> Lists() {
    return {&List_Data_BoosterPack, &List_Data_Store_Apple, &List_Data_Store_Wool};
  }
  std::vector<List<Data_Store>*> MergeLists() {
    return {&Local_Data_BoosterPack, &Local_List_Data_Apple, &Local_List_Data_Wool};
  }
  int CategoryOf(const Data_Store& row) const;

  // The booster pack offer; a detached default (and a log line) when the shipped table has none.
  std::shared_ptr<Data_Store> Data_BoosterPack();

  void Parsing_Json_Store() { Reset(); }
  void Save_Json_Store() { Save(); }
  void Load_Json_Store() { Load(localJson); }

 private:
  std::shared_ptr<Data_Store> missingBooster_;
};
