#include "guests/Guest_BehaviourTree.h"

// Walking in and choosing a service come with the guest issue; an invited
// guest stands where it was placed until then.
void Guest_BehaviourTree::Invite_Guest() {}
void Guest_BehaviourTree::Invite_Guest_Tutorial() {}

// Paying and leaving come with the guest issue; until then the guest is done.
void Guest_BehaviourTree::Complete_Massage() { GS = Guest_State::None; }
void Guest_BehaviourTree::Cancled() { GS = Guest_State::None; }
