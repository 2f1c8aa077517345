/*
 * Gives a reward apple its two legs: a hop out of the counter, or from its own place if there is
 * no counter, then the flight to the apple icon.
 */
#include "shop/Data_CounterReward_Apple.h"

#include "core/ItemManager.h"
#include "shop/MassageManager.h"

void Data_CounterReward_Apple::Get_Counter_Apple() {
  plat::GameObject* counter = MassageManager::instance ? MassageManager::instance->Object_Counter : nullptr;
  Hop_From(counter ? counter->WorldPosition() : gameObject()->WorldPosition(), 1.0f, 0.5f);
}

void Data_CounterReward_Apple::Get_Counter_Reward() {
  Fly_To(ItemManager::instance ? ItemManager::instance->UI_Apple_Icon : nullptr, kPunch);
}
