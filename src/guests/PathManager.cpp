/*
 * Gives each massage table its own away-routes; numbers start at 0 and list names at 01, so table
 * 2 gets List_TableOutPath_03.
 */
#include "guests/PathManager.h"

PathManager::Routes* PathManager::TableOutPaths(int table_num) {
  switch (table_num) {
    case 0: return &List_TableOutPath_01;
    case 1: return &List_TableOutPath_02;
    case 2: return &List_TableOutPath_03;
    case 3: return &List_TableOutPath_04;
    case 4: return &List_TableOutPath_05;
    case 5: return &List_TableOutPath_06;
    default: return nullptr;
  }
}
