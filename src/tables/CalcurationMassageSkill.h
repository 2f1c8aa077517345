#pragma once
// Tip, experience cap and base massage length of a massage skill by its id
// (1000 to 1027) and level; any other id gives 0.

namespace Calcuration_Data_Massage_Skill {

class CalcurationMassageSkill {
 public:
  static int CalcurationMassageSkill_Tip(int skill_id, int lv);
  static int CalcurationMassageSkill_MaxExp(int skill_id, int lv);
  // Seconds, before the staff member's and the guest's speed shares.
  static double CalcurationMassageSkill_MassageTime(int skill_id, int lv);
};

}  // namespace Calcuration_Data_Massage_Skill
