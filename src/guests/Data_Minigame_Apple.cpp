#include "guests/Data_Minigame_Apple.h"

#include "core/ItemManager.h"
#include "guests/Guest_Special_Spacerabbit.h"

void Data_Minigame_Apple::Get_Minigame_Apple() {
  // The apples burst from the rabbit, which is still there while its ship comes.
  auto* rabbit = Guest_Special_Spacerabbit::instance;
  Hop_From(rabbit ? rabbit->gameObject()->WorldPosition() : gameObject()->WorldPosition(), kScale, 0.5f);
}

void Data_Minigame_Apple::Get_Minigame_Reward() {
  Fly_To(ItemManager::instance ? ItemManager::instance->UI_Apple_Icon : nullptr, kPunch);
}
