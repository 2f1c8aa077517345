#pragma once
#include "guests/Guest_Special_Visit.h"

class Data_MassageTable;

// The hot dog. Its own visit is still to come; here is what the polar bear's
// guard reads of it and its blows count on.
class Guest_Special_Hotdog : public Guest_Special_Visit<Guest_Special_Hotdog> {
 public:
  static constexpr int kBlowHits = 4;

  Data_MassageTable* target_table = nullptr;  // the table it bumps or walks to; none before its first search
  int Tap_Count = 0;
  bool isActive = false;  // in the shop and searching

  void Polibear_Attack() { Tap_Count += kBlowHits; }
};
