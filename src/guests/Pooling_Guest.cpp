/*
 * Builds every guest object once in Start and afterwards only looks them up. There is no list of
 * used objects: activeSelf alone decides, so a guest is taken by activating it and given back by
 * deactivating it. A caller must activate what it got before asking again, or it gets the same
 * object twice.
 */
#include "guests/Pooling_Guest.h"

#include <string>

#include "guests/Guest_BehaviourTree.h"
#include "platform/runtime.h"

plat::GameObject* Pooling_Guest::Make(plat::GameObject* parent, const std::string& name, const Template& build) {
  plat::GameObject* obj = parent->AddChild(name);
  {
    // Built whole before anything wakes, as a copy of a template would be.
    plat::BuildScope scope(plat::Runtime::Current());
    // An unset template leaves a bare object; calling an empty std::function would throw.
    if (build) build(*obj);
  }
  // Every object starts out free. This comes after the scope has closed, when the guest is
  // complete.
  obj->SetActive(false);
  return obj;
}

void Pooling_Guest::Start() {
  List_Guest.clear();
  plat::GameObject* guests = Panel_Guest ? Panel_Guest : gameObject();
  for (int i = 0; i < kGuestCount; ++i)
    List_Guest.push_back(Make(guests, "Guest_" + std::to_string(i), Guest_Template));

  plat::GameObject* specials = Panel_Special ? Panel_Special : gameObject();
  struct Special {
    // A reference to the pool's own member, so the assignment in the loop fills that member even
    // though the entry itself is const and temporary.
    plat::GameObject*& object;
    const Template& build;
    const char* name;
  };
  for (const Special& s : {Special{Special_Guest_HumanBird, Template_HumanBird, "Special_Guest_HumanBird"},
                           Special{Special_Guest_EmperorNyang, Template_EmperorNyang, "Special_Guest_EmperorNyang"},
                           Special{Special_Guest_Hotdog, Template_Hotdog, "Special_Guest_Hotdog"},
                           Special{Special_Guest_Giraffe, Template_Giraffe, "Special_Guest_Giraffe"},
                           Special{Special_Guest_SpaceShip, Template_SpaceShip, "Special_Guest_SpaceShip"},
                           Special{Special_Guest_SpaceRabbit, Template_SpaceRabbit, "Special_Guest_SpaceRabbit"},
                           Special{Special_Guest_Polibear, Template_Polibear, "Special_Guest_Polibear"},
                           Special{Special_Guest_Cricket, Template_Cricket, "Special_Guest_Cricket"}}) {
    s.object = Make(specials, s.name, s.build);
  }
}

plat::GameObject* Pooling_Guest::GetPooled_Guest() const {
  for (plat::GameObject* g : List_Guest)
    if (!g->activeSelf()) return g;
  return nullptr;
}

// A guest still in auto_Delay is skipped even if its state fits. Creation order decides between
// several: with Guest_3 and Guest_7 both prepared, Guest_3 is returned until its state changes.
plat::GameObject* Pooling_Guest::Get_Guest() const {
  for (plat::GameObject* g : List_Guest) {
    if (!g->activeSelf()) continue;
    auto* tree = g->GetComponent<Guest_BehaviourTree>();
    if (!tree || tree->auto_Delay) continue;
    if (tree->GS == Guest_State::Massage_Prepared || tree->GS == Guest_State::Hair_Prepared) return g;
  }
  return nullptr;
}

// Null means either in the shop or not made yet; the caller cannot tell which.
plat::GameObject* Pooling_Guest::Free(plat::GameObject* special) {
  return special && !special->activeSelf() ? special : nullptr;
}

bool Pooling_Guest::Check_Active_Cricket() const {
  return Special_Guest_Cricket && Special_Guest_Cricket->activeInHierarchy();
}
