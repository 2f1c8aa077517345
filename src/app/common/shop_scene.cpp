#include "app/common/shop_scene.h"

#include <string>
#include <vector>

#include "core/ItemManager.h"
#include "core/Popup_Hide.h"
#include "core/Pooling_Item.h"
#include "core/Pooling_PublicEffect.h"
#include "core/Pooling_UI_Item.h"
#include "core/UI_GetItemText.h"
#include "platform/coroutine.h"
#include "platform/popup.h"
#include "progression/UI_Report_Result.h"
#include "shop/ReportManager.h"
#include "shop/Data_Apple.h"
#include "shop/Data_Apple_ByEmperor.h"
#include "shop/Data_Apple_OfflineSaleWig.h"
#include "shop/Data_Churu.h"
#include "shop/Data_Honor.h"
#include "shop/Data_Honor_ByEmperor.h"
#include "shop/Data_Trash.h"
#include "shop/Data_Wool.h"

using plat::GameObject;
using plat::Runtime;

namespace {

// Scene geometry of the shop, in world units.
namespace layout {
constexpr float kItemSize = 0.4f;
constexpr double kCloudSeconds = 0.5;
constexpr plat::Vec3 kReportContent{0, 60, 0};   // popup pixels from the screen's centre
constexpr plat::Vec3 kReportConfirm{0, -110, 0};
}  // namespace layout

// The cloud's animation: it hides itself once played.
class CloudPuff : public plat::Behaviour {
 public:
  void OnEnable() override { StartCoroutine(Play(), "Play"); }

 private:
  plat::Co Play() {
    co_await plat::Wait(layout::kCloudSeconds);
    gameObject()->SetActive(false);
  }
};

template <typename Component>
Pooling_Item::Template Pickup(const std::string& sprite, std::vector<std::string> looks = {}) {
  return [sprite, looks](GameObject& item) {
    item.sprite = sprite;
    item.sortingLayer = "Room_Main";
    item.size = layout::kItemSize;
    auto* c = item.AddComponent<Component>();
    if constexpr (requires { c->apple_sprite; }) c->apple_sprite = looks;
  };
}

Pooling_Item::Template Token(const std::string& sprite) {
  return [sprite](GameObject& item) {
    item.sprite = sprite;
    item.sortingLayer = "UI";
    item.size = layout::kItemSize;
  };
}

GameObject* Icon(Runtime& rt, const std::string& name) {
  GameObject* hud = rt.sceneRoot()->Find("HUD");
  return hud ? hud->Find(name) : nullptr;
}

void BuildPools(Runtime& rt) {
  GameObject* obj = rt.CreateObject("Pooling_Item");
  auto* pool = obj->AddComponent<Pooling_Item>();
  auto panel = [obj](const std::string& name) { return obj->AddChild(name); };
  const std::vector<std::string> appleLooks = {"Item_Apple", "Item_Apple_Boost"};
  pool->Item_Apple = Pickup<Data_Apple>("Item_Apple", appleLooks);
  pool->Panel_Apple = panel("Panel_Apple");
  pool->Item_Wool = Pickup<Data_Wool>("Item_Wool");
  pool->Panel_Wool = panel("Panel_Wool");
  pool->Item_Honor = Pickup<Data_Honor>("Item_Honor");
  pool->Panel_Honor = panel("Panel_Honor");
  pool->Item_Churu = Pickup<Data_Churu>("Item_Churu");
  pool->Panel_Churu = panel("Panel_Churu");
  pool->Item_Trash = Pickup<Data_Trash>("Item_Trash");
  pool->Panel_Trash = panel("Panel_Trash");
  pool->Item_AppleByEmperor = Pickup<Data_Apple_ByEmperor>("Item_Apple", appleLooks);
  pool->Panel_AppleByEmperor = panel("Panel_AppleByEmperor");
  pool->Item_HonorByEmperor = Pickup<Data_Honor_ByEmperor>("Item_Honor");
  pool->Panel_HonorByEmperor = panel("Panel_HonorByEmperor");
  pool->Item_CounterReward_Apple = Token("Item_Apple");
  pool->Panel_CounterReward_Apple = panel("Panel_CounterReward_Apple");
  pool->Item_MinigameReward_Apple = Token("Item_Apple");
  pool->Panel_MinigameReward_Apple = panel("Panel_MinigameReward_Apple");
  pool->Item_Quest_Apple = Token("Item_Apple");
  pool->Panel_Quest_Apple = panel("Panel_Quest_Apple");
  pool->Item_Quest_Honor = Token("Item_Honor");
  pool->Panel_Quest_Honor = panel("Panel_Quest_Honor");
  pool->Item_Quest_Churu = Token("Item_Churu");
  pool->Panel_Quest_Churu = panel("Panel_Quest_Churu");
  pool->Item_Quest_Wool = Token("Item_Wool");
  pool->Panel_Quest_Wool = panel("Panel_Quest_Wool");
  pool->Item_AppleOfflineSaleWig = Pickup<Data_Apple_OfflineSaleWig>("Item_Apple_Pile");
  pool->Panel_AppleOfflineSaleWig = panel("Panel_AppleOfflineSaleWig");
  pool->Item_TrainAdventure = Token("Item_TrainReward");
  pool->Panel_TrainAdventure_Item = panel("Panel_TrainAdventure_Item");
}

void BuildTextsAndClouds(Runtime& rt) {
  GameObject* texts = rt.CreateObject("Pooling_UI_Item");
  auto* textPool = texts->AddComponent<Pooling_UI_Item>();
  textPool->Panel_Text = texts->AddChild("Panel_Text");
  textPool->Item_Text = [](GameObject& text) {
    text.sortingLayer = "UI";
    text.label.emplace();
    text.label->localised = false;
    text.AddComponent<UI_GetItemText>();
  };

  GameObject* clouds = rt.CreateObject("Pooling_PublicEffect");
  auto* cloudPool = clouds->AddComponent<Pooling_PublicEffect>();
  cloudPool->Panel_Effect_Cloud = clouds->AddChild("Panel_Effect_Cloud");
  cloudPool->Effect_Cloud = [](GameObject& cloud) {
    cloud.sprite = "Effect_Cloud";
    cloud.sortingLayer = "Room_Main";
    cloud.AddComponent<CloudPuff>();
  };
}

}  // namespace

void BuildItemPools(Runtime& rt) {
  BuildPools(rt);
  BuildTextsAndClouds(rt);
  auto* items = rt.CreateObject("ItemManager")->AddComponent<ItemManager>();
  items->UI_Apple_Icon = Icon(rt, "Icon_Apple");
  items->UI_Honor_Icon = Icon(rt, "Icon_Honor");
  items->UI_Churu_Icon = Icon(rt, "Icon_Churu");
  items->UI_Wool_Icon = Icon(rt, "Icon_Wool");
}

void RegisterReportResult(Runtime& rt) {
  rt.popups().Register(ReportManager::kResultPopup, [](GameObject& root) {
    auto* result = root.AddComponent<UI_Report_Result>();
    result->Text_Content = root.AddChild("Text_Content");
    result->Text_Content->position = layout::kReportContent;
    result->Text_Content->label.emplace();
    auto* hide = root.AddComponent<Popup_Hide>();
    hide->popup_name = ReportManager::kResultPopup;
    GameObject* confirm = root.AddChild("Button_Confirm");
    confirm->position = layout::kReportConfirm;
    confirm->label.emplace();
    confirm->label->text = "OK";
    confirm->button.emplace();
    confirm->button->AddListener([hide] { hide->HidePopup(); });
  });
}
