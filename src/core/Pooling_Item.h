#pragma once
// Every item the game drops into the rooms or flies to the HUD, made once when
// the main scene starts. An object is in use exactly while it is active.
#include <functional>
#include <string>
#include <vector>

#include "platform/singleton.h"

class Pooling_Item : public plat::SceneSingleton<Pooling_Item> {
 public:
  // Builds one pooled object's parts and component (set where the scene is built).
  using Template = std::function<void(plat::GameObject& item)>;

  static constexpr int kPickupCount = 200;
  static constexpr int kTrashCount = 30;
  static constexpr int kHonorByEmperorCount = 100;
  static constexpr int kCounterRewardCount = 30;
  static constexpr int kMinigameRewardCount = 20;
  static constexpr int kQuestRewardCount = 10;
  static constexpr int kOfflineSaleWigCount = 250;
  static constexpr int kTrainAdventureCount = 30;

  Template Item_Apple;
  plat::GameObject* Panel_Apple = nullptr;
  std::vector<plat::GameObject*> List_Item_Apple;
  Template Item_Wool;
  plat::GameObject* Panel_Wool = nullptr;
  std::vector<plat::GameObject*> List_Item_Wool;
  Template Item_Honor;
  plat::GameObject* Panel_Honor = nullptr;
  std::vector<plat::GameObject*> List_Item_Honor;
  Template Item_Churu;
  plat::GameObject* Panel_Churu = nullptr;
  std::vector<plat::GameObject*> List_Item_Churu;
  Template Item_Trash;
  plat::GameObject* Panel_Trash = nullptr;
  std::vector<plat::GameObject*> List_Item_Trash;
  Template Item_AppleByEmperor;
  plat::GameObject* Panel_AppleByEmperor = nullptr;
  std::vector<plat::GameObject*> List_Item_AppleByEmperor;
  Template Item_HonorByEmperor;
  plat::GameObject* Panel_HonorByEmperor = nullptr;
  std::vector<plat::GameObject*> List_Item_HonorByEmperor;
  Template Item_CounterReward_Apple;
  plat::GameObject* Panel_CounterReward_Apple = nullptr;
  std::vector<plat::GameObject*> List_Item_CounterReward_Apple;
  Template Item_MinigameReward_Apple;
  plat::GameObject* Panel_MinigameReward_Apple = nullptr;
  std::vector<plat::GameObject*> List_Item_MinigameReward_Apple;
  Template Item_Quest_Apple;
  plat::GameObject* Panel_Quest_Apple = nullptr;
  std::vector<plat::GameObject*> List_Item_Quest_Apple;
  Template Item_Quest_Honor;
  plat::GameObject* Panel_Quest_Honor = nullptr;
  std::vector<plat::GameObject*> List_Item_Quest_Honor;
  Template Item_Quest_Churu;
  plat::GameObject* Panel_Quest_Churu = nullptr;
  std::vector<plat::GameObject*> List_Item_Quest_Churu;
  Template Item_Quest_Wool;
  plat::GameObject* Panel_Quest_Wool = nullptr;
  std::vector<plat::GameObject*> List_Item_Quest_Wool;
  Template Item_AppleOfflineSaleWig;
  plat::GameObject* Panel_AppleOfflineSaleWig = nullptr;
  std::vector<plat::GameObject*> List_Item_AppleOfflineSaleWig;
  Template Item_TrainAdventure;
  plat::GameObject* Panel_TrainAdventure_Item = nullptr;
  std::vector<plat::GameObject*> List_Item_TrainAdventure;

  Pooling_Item();
  void Start() override;

  // Each hands out the first idle object of its pool. The pools of items that
  // carry a payment grow by one rather than hand out nothing, so that no
  // payment is lost however many items lie uncollected; the others give
  // nothing when every object is in use.
  plat::GameObject* GetPooled_Item_Apple();
  plat::GameObject* GetPooled_Item_Wool();
  plat::GameObject* GetPooled_Item_Honor();
  plat::GameObject* GetPooled_Item_Churu();
  plat::GameObject* GetPooled_Item_Trash();
  plat::GameObject* GetPooled_Item_AppleByEmperor();
  plat::GameObject* GetPooled_Item_HonorByEmperor();
  plat::GameObject* GetPooled_Item_CounterReward_Apple();
  plat::GameObject* GetPooled_Item_Minigame_Apple();
  plat::GameObject* GetPooled_Item_Quest_Apple();
  plat::GameObject* GetPooled_Item_Quest_Honor();
  plat::GameObject* GetPooled_Item_Quest_Churu();
  plat::GameObject* GetPooled_Item_Quest_Wool();
  plat::GameObject* GetPooled_Item_AppleOfflineSaleWig();
  plat::GameObject* GetPooled_Item_TrainAdventure();

  // How far into one of the lists above objects have ever been handed out. Each is handed
  // out as the first idle one, so every object in use lies before this mark and a search
  // for items in use can stop there.
  size_t Reach(const std::vector<plat::GameObject*>& list) const;

 private:
  struct Pool {
    std::string name;
    Template* item;
    plat::GameObject** panel;
    std::vector<plat::GameObject*>* list;
    int size;
    plat::Vec3 scale;
    bool grows;
    size_t reach = 0;
  };
  enum Kind {
    Apple,
    Wool,
    Honor,
    Churu,
    Trash,
    AppleByEmperor,
    HonorByEmperor,
    CounterReward_Apple,
    MinigameReward_Apple,
    Quest_Apple,
    Quest_Honor,
    Quest_Churu,
    Quest_Wool,
    AppleOfflineSaleWig,
    TrainAdventure
  };
  plat::GameObject* Make(const Pool& pool);
  plat::GameObject* Hand_Out(Kind kind);

  std::vector<Pool> pools_;  // by kind, which is also the order of filling
};
