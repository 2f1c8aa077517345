/*
 * Picks a day cell's background and check mark from its record's claimed flag and from curAttend,
 * which wins over the flag.
 */
#include "progression/UI_Item_Attendance.h"

#include "playerdata/Json_Attendance.h"
#include "progression/Quest_Row.h"

void UI_Item_Attendance::Check_Attend() {
  // A missing record reads as -1 and ends with background 2 and no check mark.
  const int got = attendData ? int(attendData->Attend_Reward_Get) : -1;
  int sprite = 2;
  bool checked = false;
  if (got == 0 && !curAttend)
    sprite = 0;
  else if (curAttend)
    sprite = 2;
  else if (got == 1)
    sprite = 1, checked = true;
  quest_row::Set_Sprite(Attend_BG, quest_row::Entry(Sprite_Attend_BG, sprite));
  if (AttendCheck) AttendCheck->SetActive(checked);
}
