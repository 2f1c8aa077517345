#pragma once
// The floating texts of gains, made once when the main scene starts.
#include <functional>
#include <vector>

#include "platform/singleton.h"

class Pooling_UI_Item : public plat::SceneSingleton<Pooling_UI_Item> {
 public:
  static constexpr int kTextCount = 50;

  // Builds one text object with its UI_GetItemText (set where the scene is built).
  std::function<void(plat::GameObject&)> Item_Text;
  plat::GameObject* Panel_Text = nullptr;
  std::vector<plat::GameObject*> List_UI_Item_Text;

  void Start() override;
  // The first text not showing, or none when all are in use.
  plat::GameObject* GetPooled_UI_Item_Text();
};
