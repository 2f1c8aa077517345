#include "progression/UI_Popup_Attendance.h"

// The attendance calendar comes with the attendance issue.
void UI_Popup_Attendance::Check_Attendance() {}
