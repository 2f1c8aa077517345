#include "app/common/table_objects.h"

// One line per table, in load order.
void AddTableManagers(plat::GameObject& holder) {
  (void)holder;
}
