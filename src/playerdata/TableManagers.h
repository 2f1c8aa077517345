#pragma once
// The table managers: one list gives the tables, the order the loader reads
// them in, the order the save-all writes them in and the snapshot's list order.
#include <string>
#include <vector>

#include "platform/object.h"

// Puts every table manager on its own child of `holder`, in load order; the
// loader keeps the holder for the whole run.
void AddTableManagers(plat::GameObject& holder);

// The saved tables' keys in load order.
const std::vector<std::string>& TableLoadOrder();
// The keys the periodic save-all writes, in its own order; the guide quests and
// attendance are not among them (they save themselves when they change).
const std::vector<std::string>& SaveAllOrder();
// The snapshot's lists ("Cloud_..."): the save-all's tables in its order, then the others.
const std::vector<std::string>& CloudListOrder();
