#include "shop/Data_Hair_Chair.h"

#include "guests/Guest_BehaviourTree.h"
#include "guests/WaitingManager.h"
#include "platform/random.h"

void Data_Hair_Chair::Prepare_Hair_Cut() { Behaviour_Skill_Id = plat::Random::Range(0, 3); }

// The service timers come with the hair room.
void Data_Hair_Chair::Working_Hair_Cut(const std::shared_ptr<Data_Staff_Hair>&) {}
void Data_Hair_Chair::Working_Hair_PermShampoo() {}

void Data_Hair_Chair::Cancle_Hair() {
  plat::GameObject* guest = Guest;
  Guest = nullptr;
  isEmpty = true;
  if (auto* tree = guest ? guest->GetComponent<Guest_BehaviourTree>() : nullptr) tree->Cancled_Hair();
  if (WaitingManager::instance && !WaitingManager::instance->List_Waiting.empty()) WaitingManager::instance->Next_Guest();
}
