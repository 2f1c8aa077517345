#pragma once
#include "guests/Guest_Special_Visit.h"

class Data_MassageTable;

// The giraffe, the one special guest that can stand in the waiting line.
class Guest_Special_Giraffe : public Guest_Special_Visit<Guest_Special_Giraffe> {
 public:
  static constexpr int kBlowHits = 4;

  Data_MassageTable* Target_Table = nullptr;  // the table it lies on
  int Tap_Count = 0;      // 20 wake it
  bool isAction = false;  // it lies on a table

  // Takes a free massage table or joins the line again; the giraffe's own walk comes with its visit.
  void Move_Special_Guest();
  void Polibear_Attack() { Tap_Count += kBlowHits; }
};
