#pragma once
// Work states of massage and hair staff: 0 idle, 1 working, 2 resting.

// No service survives a restart, so a member read back working is idle; a
// resting member stays resting, because the cushions keep their own countdown.
inline int StaffWorkAfterLoad(int work) { return work == 2 ? 2 : 0; }
