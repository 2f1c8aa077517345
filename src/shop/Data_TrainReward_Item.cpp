#include "shop/Data_TrainReward_Item.h"

#include "core/ItemManager.h"

void Data_TrainReward_Item::Get_Train_Item() {
  if (reward >= 0 && reward < 3) gameObject()->sprite = item_sprites[size_t(reward)];
  Hop_From(from ? from->WorldPosition() : gameObject()->WorldPosition(), kScale, 0.3f);
}

void Data_TrainReward_Item::Get_Train_Reward() {
  auto* items = ItemManager::instance;
  struct Target {
    plat::GameObject* icon;
    float punch;
  };
  Target target = !items        ? Target{nullptr, 0}
                  : reward == 0 ? Target{items->UI_Apple_Icon, 0.8f}
                  : reward == 1 ? Target{items->UI_Churu_Icon, 1.0f}
                  : reward == 2 ? Target{items->UI_Wool_Icon, 0.85f}
                                : Target{nullptr, 0};
  // An unknown kind does not fly; it still lands so the reward is not held up.
  Fly_To(target.icon, target.punch);
}
