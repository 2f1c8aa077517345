/*
 * Holds the water park's walking table and the lookups that go with it. A guest's place is turned
 * into a step, the step selects a row of moves and the matching route list, and one index is then
 * used in both. The enums, the table's rows and the name list are tied together by order alone, so
 * a new place must be added to all of them at the same position.
 */
#include "guests/Waterpark_Moves.h"

namespace {
using P = Waterpark_Position;
using E = Pool_Entry;
constexpr Waterpark_Move Pool(E entry) { return {P::WaterPool, entry}; }
}  // namespace

const std::vector<Waterpark_Move>& Waterpark_Moves(Waterpark_From from) {
  // Rows follow Waterpark_From, and the order inside a row must match the scene's route list: from
  // Base, entry 6 leads into the pool from the left. A forgotten last row would still compile and
  // be empty.
  static const std::vector<Waterpark_Move> kMoves[kWaterparkFromCount] = {
      {{P::Chair_01}, {P::Chair_02}, {P::Deco_01}, {P::Bottom_Tree}, {P::Bottom}, {P::Deco_02}, Pool(E::Left)},
      {{P::Chair_02},
       {P::Deco_01},
       {P::Deco_02},
       {P::Base},
       {P::Bottom_Tree},
       {P::Bottom},
       Pool(E::Down),
       Pool(E::Slide)},
      {{P::Chair_01},
       {P::Deco_01},
       {P::Deco_02},
       {P::Base},
       {P::Bottom_Tree},
       {P::Bottom},
       Pool(E::Down),
       Pool(E::Slide)},
      {{P::Chair_02},
       {P::Chair_01},
       {P::Base},
       {P::Deco_02},
       {P::Bottom},
       {P::Bottom_Tree},
       Pool(E::Right),
       Pool(E::Diving)},
      {{P::Deco_01},
       {P::Chair_02},
       {P::Chair_01},
       {P::Bottom},
       {P::Bottom_Tree},
       {P::Base},
       Pool(E::Right),
       Pool(E::Diving)},
      {{P::Deco_02}, {P::Deco_01}, {P::Chair_02}, {P::Chair_01}, {P::Bottom_Tree}, {P::Base}},
      {{P::Bottom}, {P::Deco_02}, {P::Deco_01}, {P::Chair_02}, {P::Chair_01}, {P::Base}, Pool(E::Left)},
      {{P::Base}, {P::Chair_01}, {P::Bottom_Tree}, {P::Deco_01}, {P::Deco_02}, {P::Bottom}},
  };
  // The step is used as an index without a range check, so it must be a real enumerator.
  return kMoves[int(from)];
}

// The pointer leads to the path manager's own list, not a copy, so changes through it reach the
// scene's routes. Null comes back only for a value outside the enum.
PathManager::Routes* Waterpark_Routes(PathManager& paths, Waterpark_From from) {
  switch (from) {
    case Waterpark_From::Base: return &paths.List_Waterpark_Base_Path;
    case Waterpark_From::Chair_01: return &paths.List_Waterpark_Chair_01_Path;
    case Waterpark_From::Chair_02: return &paths.List_Waterpark_Chair_02_Path;
    case Waterpark_From::Deco_01: return &paths.List_Waterpark_Deco_01_Path;
    case Waterpark_From::Deco_02: return &paths.List_Waterpark_Deco_02_Path;
    case Waterpark_From::Bottom: return &paths.List_Waterpark_Bottom_Path;
    case Waterpark_From::Bottom_Tree: return &paths.List_Waterpark_Bottom_Tree_Path;
    case Waterpark_From::Pool_Exit: return &paths.List_Waterpark_Pool_Exit_Path;
  }
  return nullptr;
}

Waterpark_From Waterpark_Step_Of(Waterpark_Position at) {
  // The places and their steps share their order; the pool's walks start from its exit.
  return at == P::WaterPool ? Waterpark_From::Pool_Exit : Waterpark_From(int(at));
}

const char* Waterpark_Name(Waterpark_From from) {
  static const char* const kNames[kWaterparkFromCount] = {"Base",    "Chair_01", "Chair_02",    "Deco_01",
                                                          "Deco_02", "Bottom",   "Bottom_Tree", "Pool_Exit"};
  return kNames[int(from)];
}

const char* Waterpark_Name(Waterpark_Position at) {
  // The pool is handled first because its number, 7, is Pool_Exit's in the other enum and would
  // give that name.
  return at == P::WaterPool ? "WaterPool" : Waterpark_Name(Waterpark_From(int(at)));
}
