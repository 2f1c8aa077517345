/*
 * Looks a skill's constants up by id and puts the level into straight-line formulas for tip,
 * experience cap and massage length. Find checks the id for all three, and its null becomes a
 * result of 0. The level is used as given, with no clamp.
 */
#include "tables/CalcurationMassageSkill.h"

#include <cstdint>

namespace Calcuration_Data_Massage_Skill {
namespace {

constexpr int kFirstSkill = 1000;
constexpr int kLastSkill = 1027;

// Massage length: integral forms are k * lv + c in integers; fractional
// forms are k * (lv - 1) + c in doubles.
struct SkillConstants {
  int tipA;
  int tipB;
  // Chooses the formula for the length; a row with false needs whole timeK and timeC, as their
  // fractions would be cut off.
  bool fractional;
  double timeK;
  double timeC;
};

constexpr SkillConstants kSkills[] = {
    {170, -70, false, 3, 17},     {200, -80, false, 3, 24},      {240, -100, false, 4, 28},
    {300, -135, false, 4, 36},    {350, -170, false, 5, 41},     {400, -190, false, 5, 50},
    {430, -180, true, 5.5, 63.0}, {250, -100, false, 4, 11},     {470, -90, false, 4, 51},
    {480, -30, true, 4.5, 60.0},  {500, 30, false, 5, 67},       {510, 160, false, 5, 74},
    {520, 370, true, 5.5, 86.0},  {530, 550, true, 5.5, 92.0},   {540, -90, false, 4, 41},
    {550, 700, false, 6, 79},     {580, 1170, false, 6, 89},     {610, 1290, false, 6, 106},
    {630, 1470, false, 6, 121},   {650, 1850, true, 6.5, 139.0}, {700, 2320, true, 6.5, 151.0},
    {720, 1280, false, 4, 96},    {750, 3700, true, 6.5, 146.0}, {800, 4320, false, 7, 147},
    {850, 5550, false, 7, 158},   {900, 7000, false, 8, 172},    {970, 8530, false, 5, 50},
    {1050, 10250, false, 5, 55},
};
// Find indexes by id without a further check, so the table must hold exactly one row per id of the
// range, in id order.
static_assert(sizeof(kSkills) / sizeof(kSkills[0]) == kLastSkill - kFirstSkill + 1);

const SkillConstants* Find(int skill_id) {
  if (skill_id < kFirstSkill || skill_id > kLastSkill) return nullptr;
  return &kSkills[skill_id - kFirstSkill];
}

// 32-bit results wrap as the integer arithmetic they stand for, never overflow.
int Linear32(int a, int lv, int b) { return static_cast<int32_t>(int64_t(a) * lv + b); }

}  // namespace

int CalcurationMassageSkill::CalcurationMassageSkill_Tip(int skill_id, int lv) {
  const auto* s = Find(skill_id);
  // Skill 1000 gives 170 * 1 - 70 = 100 at level 1 and 270 at level 2.
  return s ? Linear32(s->tipA, lv, s->tipB) : 0;
}

int CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(int skill_id, int lv) {
  // The table serves here just to check the id; skill 1000 at level 1 needs 20 + 10 = 30.
  return Find(skill_id) ? Linear32(20, lv, skill_id - 990) : 0;
}

double CalcurationMassageSkill::CalcurationMassageSkill_MassageTime(int skill_id, int lv) {
  const auto* s = Find(skill_id);
  if (!s) return 0.0;
  // Here timeC is the length at level 1: skill 1006 takes 63 at level 1 and 68.5 at level 2. In
  // the integral form level 1 already adds timeK, so skill 1000 starts at 3 + 17 = 20.
  if (s->fractional) return s->timeK * double(lv - 1) + s->timeC;
  return double(Linear32(int(s->timeK), lv, int(s->timeC)));
}

}  // namespace Calcuration_Data_Massage_Skill
