#pragma once
#include "platform/singleton.h"

// The massage room: its tables and its counter.
class MassageManager : public plat::SceneSingleton<MassageManager> {
 public:
  plat::GameObject* Object_Counter = nullptr;  // carries a Data_Counter
  void Initialize_MassageRoom();
};
