#include "guests/Data_Minigame_Apple.h"

#include "core/ItemManager.h"

void Data_Minigame_Apple::Get_Minigame_Apple() {
  Hop_From(from ? from->WorldPosition() : gameObject()->WorldPosition(), kScale, 0.5f);
}

void Data_Minigame_Apple::Get_Minigame_Reward() {
  Fly_To(ItemManager::instance ? ItemManager::instance->UI_Apple_Icon : nullptr, kPunch);
}
