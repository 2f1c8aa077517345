#pragma once
// Massage and hair hiring are one flow over two sets of tables: this is the
// one place that tells them apart, for the hire popup and its result card.
#include <array>
#include <optional>
#include <string>

// What the result card shows of the candidate that waits to be kept.
struct Hire_Candidate {
  int type = 0;
  int grade = 0;
  std::string textPrefix;                // "Staff_Massage_" or "Staff_Hair_"
  std::string portrait;                  // empty when the look has no portrait
  std::array<std::string, 3> greetings;  // text keys; empty when the look has no dictionary row
  bool unmet = false;                    // a dictionary row of the look is not met yet
};

namespace hire_kinds {

inline constexpr const char* kMassage = "Massage";
inline constexpr const char* kHair = "Hair";

// The position a hire fills, shared by the place and the staff record so that
// neither can point at the other's neighbour: the named place when it is
// empty and its record is free, else (named -1) the first place off its
// cool-down that is empty with a free record; -1 when there is none.
int Free_Position(const std::string& staff_class, int named);
// Rolls a candidate for that position through EmployeeManager; false when no candidate came of it.
bool Roll(const std::string& staff_class, int position);
// The candidate EmployeeManager holds now, by its class; none when no roll waits.
std::optional<Hire_Candidate> Current_Candidate();

}  // namespace hire_kinds
