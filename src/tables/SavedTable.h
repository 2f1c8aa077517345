#pragma once
// What the loader, the save-all and the snapshot need of every saved table,
// whatever its rows.
#include <functional>
#include <string>

#include "platform/json.h"

enum class TableState {
  NotLoaded,  // nothing read yet: saving would overwrite the player's value
  Loading,
  Loaded,
  Failed,  // the read failed or the saved value was unusable; saves are skipped
};

class SavedTable {
 public:
  using ReadDone = std::function<void(bool ok)>;
  virtual ~SavedTable() = default;

  virtual const std::string& Key() const = 0;
  // Reads the table's key; `done` reports once: true when the back-end answered
  // with a usable value (or none), false when the read failed or the saved
  // value cannot be read (it is logged, and the table then never saves over it).
  virtual void ReadFromBackend(ReadDone done) = 0;
  // Shipped rows become the player's saved value.
  virtual void ResetToShipped() = 0;
  // Rebuilds from the snapshot and saves; false when the snapshot has no list for this table.
  virtual bool RestoreFromCloud(const plat::Json& cloudJson) = 0;
  virtual void SaveTable() = 0;
  // Adds this table's list to a snapshot under its "Cloud_" name.
  virtual void WriteCloud(plat::Json& snapshot) const = 0;
  virtual TableState state() const = 0;

  // True when the last read was answered with a saved value that cannot be
  // read (as opposed to a read that failed): the player's record is damaged.
  bool unreadable() const { return unreadable_; }

 protected:
  bool unreadable_ = false;
};
