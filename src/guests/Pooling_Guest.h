#pragma once
// Every guest object of the shop, made once when the main scene starts: fifty
// normal guests and one object of each special guest. An object is free while
// it is inactive.
#include <functional>
#include <vector>

#include "platform/singleton.h"

class Pooling_Guest : public plat::SceneSingleton<Pooling_Guest> {
 public:
  static constexpr int kGuestCount = 50;
  // Builds one guest's objects and behaviour under the given object.
  using Template = std::function<void(plat::GameObject&)>;

  Template Guest_Template;
  plat::GameObject* Panel_Guest = nullptr;
  std::vector<plat::GameObject*> List_Guest;  // in creation order: the search order of every look-up
  plat::GameObject* Panel_Special = nullptr;
  Template Template_HumanBird, Template_EmperorNyang, Template_Hotdog, Template_Giraffe, Template_SpaceShip,
      Template_SpaceRabbit, Template_Polibear, Template_Cricket;
  plat::GameObject* Special_Guest_HumanBird = nullptr;
  plat::GameObject* Special_Guest_EmperorNyang = nullptr;
  plat::GameObject* Special_Guest_Hotdog = nullptr;
  plat::GameObject* Special_Guest_Giraffe = nullptr;
  plat::GameObject* Special_Guest_SpaceShip = nullptr;
  plat::GameObject* Special_Guest_SpaceRabbit = nullptr;
  plat::GameObject* Special_Guest_Polibear = nullptr;
  plat::GameObject* Special_Guest_Cricket = nullptr;

  void Start() override;

  // The first normal guest not in use, or none.
  plat::GameObject* GetPooled_Guest() const;
  // The first seated guest the service staff may serve now, or none.
  plat::GameObject* Get_Guest() const;

  // Each special guest's object while it is not in the shop, else none.
  plat::GameObject* Get_Special_HumanBird() const { return Free(Special_Guest_HumanBird); }
  plat::GameObject* Get_Special_EmperorNyang() const { return Free(Special_Guest_EmperorNyang); }
  plat::GameObject* Get_Special_Hotdog() const { return Free(Special_Guest_Hotdog); }
  plat::GameObject* Get_Special_Giraffe() const { return Free(Special_Guest_Giraffe); }
  plat::GameObject* Get_Special_SpaceShip() const { return Free(Special_Guest_SpaceShip); }
  plat::GameObject* Get_Special_SpaceRabbit() const { return Free(Special_Guest_SpaceRabbit); }
  plat::GameObject* Get_Special_Polibear() const { return Free(Special_Guest_Polibear); }
  plat::GameObject* Get_Special_Cricket() const { return Free(Special_Guest_Cricket); }
  bool Check_Active_Cricket() const;

 private:
  static plat::GameObject* Free(plat::GameObject* special);
  plat::GameObject* Make(plat::GameObject* parent, const std::string& name, const Template& build);
};
