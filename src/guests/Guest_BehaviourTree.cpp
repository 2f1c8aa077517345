#include "guests/Guest_BehaviourTree.h"

// Walking in and choosing a service come with the guest issue; an invited
// guest stands where it was placed until then.
void Guest_BehaviourTree::Invite_Guest() {}
void Guest_BehaviourTree::Invite_Guest_Tutorial() {}
