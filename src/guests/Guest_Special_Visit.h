#pragma once
// What every special guest offers its inviter: the catalogue row it comes as,
// and the start of its visit. The visits themselves (stories, actions, walks)
// belong to each special guest; until a guest has its own, it looks in and
// leaves at once, so its pool object is free for the next invitation.
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/singleton.h"
#include "playerdata/Json_Guest.h"

template <typename T>
class Guest_Special_Visit : public plat::SceneSingleton<T> {
 public:
  std::shared_ptr<Data_Guest> data_special;

  void Invite_Special_Guest() {
    plat::Log::Info("Special guest " + std::to_string(data_special ? int(data_special->index) : -1) +
                    " looked in and left");
    this->gameObject()->SetActive(false);
  }
};
