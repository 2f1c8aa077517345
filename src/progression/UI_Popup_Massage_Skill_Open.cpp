#include "progression/UI_Popup_Massage_Skill_Open.h"

// The notice mark comes with the skill-board issue.
void UI_Popup_Massage_Skill_Open::Check_Open_Skill() {}
