#pragma once
// Where a water-park guest may walk next from each place: entry k of a
// place's route list leads to the k-th move here. The scene's routes and the
// guests' walks both read this one table.
#include <vector>

#include "guests/PathManager.h"

enum class Waterpark_Position { Base = 0, Chair_01, Chair_02, Deco_01, Deco_02, Bottom, Bottom_Tree, WaterPool };

// How a guest gets into the water at the end of a pool route.
enum class Pool_Entry { None, Left, Right, Down, Diving, Slide };

struct Waterpark_Move {
  Waterpark_Position to;  // WaterPool for a pool entry
  Pool_Entry entry = Pool_Entry::None;
  bool Into_Pool() const { return entry != Pool_Entry::None; }
};

// The route lists are walked from a place, or from the pool on the way out.
enum class Waterpark_From { Base, Chair_01, Chair_02, Deco_01, Deco_02, Bottom, Bottom_Tree, Pool_Exit };
constexpr int kWaterparkFromCount = 8;

const std::vector<Waterpark_Move>& Waterpark_Moves(Waterpark_From from);
PathManager::Routes* Waterpark_Routes(PathManager& paths, Waterpark_From from);
// The walking step of a place (WaterPool has none).
Waterpark_From Waterpark_Step_Of(Waterpark_Position at);
const char* Waterpark_Name(Waterpark_From from);
const char* Waterpark_Name(Waterpark_Position at);
