#pragma once
// The walking routes through the rooms. Each list holds route objects (each
// with a Data_Path); per-table and per-chair lists are indexed by the place's
// number, and the others are alternatives or a single route at element 0.
#include <vector>

#include "platform/singleton.h"

class PathManager : public plat::SceneSingleton<PathManager> {
 public:
  using Routes = std::vector<plat::GameObject*>;

  Routes List_Shop_Enter_Path;
  Routes List_Table_Enter_Path;
  Routes List_Table_Exit_Path;
  Routes List_TablePath;
  Routes List_TableOutPath_01;
  Routes List_TableOutPath_02;
  Routes List_TableOutPath_03;
  Routes List_TableOutPath_04;
  Routes List_TableOutPath_05;
  Routes List_TableOutPath_06;
  Routes List_Hair_Enter_Path;
  Routes List_Hair_Exit_Path;
  Routes List_Hair_DoorExit_Path;
  Routes List_Hair_Cut_Path;
  Routes List_Hair_Cut_OutPath;
  Routes List_Salestand_Exit_Path;
  Routes List_Salestand_Zigzag_Path;
  Routes List_TableToSalestand_Path;
  Routes List_HairCutToSalestand_Path;
  Routes List_Special_Path_Humanbird;
  Routes List_Special_Path_EmperorNyang;
  Routes List_Special_Path_EmperorNyang_Loop;
  Routes List_Special_Path_Spaceship;
  Routes List_Special_Path_Polibear;
  Routes List_Special_Path_Cricket;
  Routes List_Special_Door_Exit;
  Routes List_Waterpark_Base_Path;
  Routes List_Waterpark_Chair_01_Path;
  Routes List_Waterpark_Chair_02_Path;
  Routes List_Waterpark_Deco_01_Path;
  Routes List_Waterpark_Deco_02_Path;
  Routes List_Waterpark_Bottom_Path;
  Routes List_Waterpark_Bottom_Tree_Path;
  Routes List_Waterpark_Pool_Exit_Path;

  // The away-routes of massage table 0 to 5; null for another number.
  Routes* TableOutPaths(int table_num);
  const Routes* TableOutPaths(int table_num) const { return const_cast<PathManager*>(this)->TableOutPaths(table_num); }
};
