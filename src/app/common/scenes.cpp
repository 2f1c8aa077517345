#include "app/common/scenes.h"

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/LoadingScene.h"
#include "core/Popup_Hide.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "core/SoundManager.h"
#include "core/TextManager.h"
#include "core/TimeManager.h"
#include "core/TitleScene.h"
#include "core/TitleSoundManager.h"
#include "core/UI_Popupp_GameExit.h"
#include "guests/Guest_Special_Cricket.h"
#include "guests/Pooling_Guest.h"
#include "platform/audio.h"
#include "platform/popup.h"
#include "playerdata/JsonManager.h"
#include "progression/GuideQuestManager.h"
#include "progression/QuestManager.h"
#include "progression/TutorialManager.h"
#include "services/PlayfabFacebookAuth.h"
#include "services/TitlePopup_GuestLogin.h"
#include "services/ToolAdsManager.h"
#include "shop/BusinessManager.h"
#include "shop/CraftManager.h"
#include "shop/Data_Counter.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "shop/RestManager.h"
#include "shop/StaffTimeManager.h"
#include "shop/StoreManager.h"

using plat::GameObject;
using plat::Runtime;

namespace {

// Scene geometry, in world units: the one place where the layout lives.
namespace layout {
constexpr plat::Vec3 kTitleLogo{0, 3.6f, 0};
constexpr plat::Vec3 kGuestLoginButton{0, -3.5f, 0};
constexpr plat::Vec3 kLoadingCharacter{0, 0.5f, 0};
constexpr plat::Vec3 kProgressBar{0, -3.0f, 0};
constexpr plat::Vec3 kHud{0, 8.8f, 0};
constexpr float kHudSpacing = 1.6f;
constexpr plat::Vec3 kCounter{2.2f, 1.0f, 0};
constexpr plat::Vec3 kSaleStand{-12.5f, 1.0f, 0};
constexpr plat::Vec3 kPopupButtonLeft{-1.2f, -1.5f, 0};
constexpr plat::Vec3 kPopupButtonRight{1.2f, -1.5f, 0};
constexpr plat::Vec3 kPopupButtonCentre{0, -1.5f, 0};
}  // namespace layout

const std::vector<std::string> kLoadingAnimations = {"Loading_Anim_Walk", "Loading_Anim_Massage",
                                                     "Loading_Anim_Hair"};

GameObject* Child(GameObject& parent, const std::string& name, plat::Vec3 at = {}) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  return obj;
}

GameObject* Object(Runtime& rt, const std::string& name, plat::Vec3 at = {}) {
  GameObject* obj = rt.CreateObject(name);
  obj->position = at;
  return obj;
}

GameObject* Label(GameObject& parent, const std::string& name, const std::string& text, plat::Vec3 at = {}) {
  GameObject* obj = Child(parent, name, at);
  obj->label.emplace();
  obj->label->text = text;
  return obj;
}

GameObject* Button(GameObject& parent, const std::string& name, const std::string& text, plat::Vec3 at,
                   std::function<void()> onClick) {
  GameObject* obj = Label(parent, name, text, at);
  obj->button.emplace();
  obj->button->AddListener(std::move(onClick));
  return obj;
}

GameObject* Image(GameObject& parent, const std::string& name, float fill, plat::Vec3 at = {}) {
  GameObject* obj = Child(parent, name, at);
  obj->image.emplace();
  obj->image->fillAmount = fill;
  return obj;
}

template <typename T>
T* Manager(Runtime& rt, const std::string& name) {
  return Object(rt, name)->AddComponent<T>();
}

// A popup with a message and one close button.
void RegisterNoticePopup(Runtime& rt, const std::string& name, const std::string& message) {
  rt.popups().Register(name, [name, message](GameObject& root) {
    Label(root, "Label_Message", message);
    auto* hide = root.AddComponent<Popup_Hide>();
    hide->popup_name = name;
    Button(root, "Button_Close", "OK", layout::kPopupButtonCentre, [hide] { hide->HidePopup(); });
  });
}

void RegisterNeedInternet(Runtime& rt) {
  RegisterNoticePopup(rt, "UI-Popup_NeedInternet", "Please check your internet connection.");
}

void RegisterLoginFailed(Runtime& rt) {
  RegisterNoticePopup(rt, "UI-TitlePopup_LoginFailed", "Login failed. Please try again.");
}

void RegisterGuestLogin(Runtime& rt) {
  rt.popups().Register("UI-TitlePopup_GuestLogin", [](GameObject& root) {
    Label(root, "Label_Message", "Start as a new guest? Progress of this device's guest starts afresh.");
    auto* popup = root.AddComponent<TitlePopup_GuestLogin>();
    Button(root, "Button_Confirm", "OK", layout::kPopupButtonLeft, [popup] { popup->Guest_Login(); });
    Button(root, "Button_Close", "Cancel", layout::kPopupButtonRight, [popup] { popup->GuestLogin_Close(); });
  });
}

void RegisterGameExit(Runtime& rt) {
  rt.popups().Register("UI-Popup_GameExit", [](GameObject& root) {
    Label(root, "Label_Message", "Quit the game?");
    auto* popup = root.AddComponent<UI_Popupp_GameExit>();
    Button(root, "Button_Exit", "Quit", layout::kPopupButtonLeft, [popup] { popup->GameExit(); });
    Button(root, "Button_Cancle", "Cancel", layout::kPopupButtonRight, [popup] { popup->Cancle(); });
  });
}

void BuildTitleSound(Runtime& rt) {
  GameObject* obj = Object(rt, "TitleSoundManager");
  auto* bgm = Child(*obj, "BGM")->AddComponent<plat::AudioSource>();
  bgm->clip = plat::Audio::Music(0);
  bgm->loop = true;
  auto* prefab = Child(*obj, "Prefab_SFX")->AddComponent<plat::AudioSource>();
  prefab->clip = plat::Audio::Effect(SoundManager::Touch);
  auto* sound = obj->AddComponent<TitleSoundManager>();
  sound->BGM = bgm;
  sound->Prefab_SFX = prefab;
  sound->Panel_SFX = Child(*obj, "Panel_SFX");
  sound->clip = plat::Audio::Effect(SoundManager::Touch);
}

}  // namespace

void BuildTitleScene(Runtime& rt) {
  GameObject* titleObj = Object(rt, "TitleScene");
  auto* title = titleObj->AddComponent<TitleScene>();
  title->Title_Logo = Child(*titleObj, "Title_Logo", layout::kTitleLogo);
  title->Fade = Image(*titleObj, "Fade", 1.0f);
  title->Fade->color.a = 0.0f;
  Button(*titleObj, "Button_GuestLogin", "Guest", layout::kGuestLoginButton, [] {
    if (TitleScene::instance) TitleScene::instance->LoginToGuest();
  });
  BuildTitleSound(rt);
  Manager<PlayfabFacebookAuth>(rt, "PlayfabFacebookAuth");

  // The table loader keeps itself and every table for the whole run.
  Manager<JsonManager>(rt, "JsonManager");

  RegisterLoginFailed(rt);
  RegisterGuestLogin(rt);
  RegisterNeedInternet(rt);
}

void BuildLoadingScene(Runtime& rt) {
  GameObject* obj = Object(rt, "LoadingScene");
  auto* loading = obj->AddComponent<LoadingScene>();
  loading->loading_char = Child(*obj, "Loading_Char", layout::kLoadingCharacter);
  loading->loading_anim = kLoadingAnimations;
  loading->progressbar = Image(*obj, "ProgressBar", 0.0f, layout::kProgressBar);

  RegisterLoginFailed(rt);
  RegisterNeedInternet(rt);
  rt.popups().Register(JsonManager::kRetryPopup, [](GameObject& root) {
    Label(root, "Label_Message", "Your data could not be loaded. Please try again.");
    Button(root, "Button_Retry", "Retry", layout::kPopupButtonCentre, [] {
      if (JsonManager::instance) JsonManager::instance->Retry_Load();
    });
  });
}

void BuildMainScene(Runtime& rt) {
  GameObject* gmObj = Object(rt, "GameManager");
  auto* gm = gmObj->AddComponent<GameManager>();
  gm->fade = Image(*gmObj, "Fade", 1.0f);
  gm->Canvas_SystemMessage = Child(*gmObj, "Canvas_SystemMessage");
  gm->SystemMessage = Label(*gm->Canvas_SystemMessage, "SystemMessage", "");
  gm->Canvas_SystemMessage->SetActive(false);
  gm->Story_Canvas = Child(*gmObj, "Story_Canvas");
  gm->Story_Canvas->SetActive(false);
  gm->Tutorial_Canvas = Child(*gmObj, "Tutorial_Canvas");
  gm->Tutorial_Canvas->SetActive(false);
  gm->Tutorial_Fade = Child(*gmObj, "Tutorial_Fade");
  gm->Tutorial_Fade->SetActive(false);
  gm->UI_Boost = Child(*gmObj, "UI_Boost");
  gm->BoostTime_Fill = Image(*gm->UI_Boost, "BoostTime_Fill", 1.0f);
  gm->UI_BoostTime = Label(*gm->UI_Boost, "UI_BoostTime", "");
  gm->UI_Boost->SetActive(false);
  gm->FrameCheck = Child(*gmObj, "FrameCheck");
  gm->FrameCheck->SetActive(false);

  Manager<TimeManager>(rt, "TimeManager");
  Manager<SoundManager>(rt, "SoundManager");
  Manager<TextManager>(rt, "TextManager");
  Manager<ScreenControl>(rt, "ScreenControl");
  Manager<ItemManager>(rt, "ItemManager");
  Manager<ToolAdsManager>(rt, "ToolAdsManager");

  GameObject* hud = Object(rt, "HUD", layout::kHud);
  hud->sortingOrder = 2;
  auto* resources = hud->AddComponent<ResourcesManager>();
  resources->Text_Apple = Label(*hud, "Text_Apple", "", {-1.5f * layout::kHudSpacing, 0, 0});
  resources->Text_Honor = Label(*hud, "Text_Honor", "", {-0.5f * layout::kHudSpacing, 0, 0});
  resources->Text_Churu = Label(*hud, "Text_Churu", "", {0.5f * layout::kHudSpacing, 0, 0});
  resources->UI_Wool = Child(*hud, "UI_Wool", {1.5f * layout::kHudSpacing, 0, 0});
  resources->Text_Wool = Label(*resources->UI_Wool, "Text_Wool", "");
  resources->Store_Notice = Child(*hud, "Store_Notice");
  resources->Store_Notice->SetActive(false);
  Button(*hud, "Button_Store", "Store", {2.5f * layout::kHudSpacing, 0, 0},
         [resources] { resources->Popup_Open_Store(); });
  gm->Resources_Apple = resources->Text_Apple;

  GameObject* massageObj = Object(rt, "MassageManager");
  auto* massage = massageObj->AddComponent<MassageManager>();
  massage->Object_Counter = Child(*massageObj, "Object_Counter", layout::kCounter);
  massage->Object_Counter->AddComponent<Data_Counter>();
  GameObject* hairObj = Object(rt, "HairManager");
  auto* hair = hairObj->AddComponent<HairManager>();
  hair->Object_SaleStand = Child(*hairObj, "Object_SaleStand", layout::kSaleStand);
  hair->Object_SaleStand->AddComponent<Data_Hair_SaleStand>();
  Manager<RestManager>(rt, "RestManager");
  Manager<StaffTimeManager>(rt, "StaffTimeManager");
  Manager<CraftManager>(rt, "CraftManager");
  Manager<BusinessManager>(rt, "BusinessManager");
  Manager<StoreManager>(rt, "StoreManager");
  Manager<ReportManager>(rt, "ReportManager");

  GameObject* poolObj = Object(rt, "Pooling_Guest");
  auto* pool = poolObj->AddComponent<Pooling_Guest>();
  pool->Panel_Guest = Child(*poolObj, "Panel_Guest");
  pool->Cricket = Child(*poolObj, "Guest_Special_Cricket");
  pool->Cricket->AddComponent<Guest_Special_Cricket>();
  pool->Cricket->SetActive(false);

  auto* tutorial = Manager<TutorialManager>(rt, "TutorialManager");
  tutorial->Tutorial_Canvas = gm->Tutorial_Canvas;
  tutorial->Tutorial_Alpha = Child(*gm->Tutorial_Canvas, "Tutorial_Alpha");
  Manager<QuestManager>(rt, "QuestManager");
  GameObject* guideObj = Object(rt, "GuideQuestManager");
  auto* guide = guideObj->AddComponent<GuideQuestManager>();
  guide->UI_Guide = Child(*guideObj, "UI_Guide");
  guide->UI_Guide->SetActive(false);

  RegisterGameExit(rt);
  RegisterNeedInternet(rt);
}

void RegisterScenes(Runtime& rt) {
  rt.RegisterScene(kTitleSceneIndex, "Title", BuildTitleScene);
  rt.RegisterScene(kLoadingSceneIndex, "Loading", BuildLoadingScene);
  rt.RegisterScene(kMainSceneIndex, "Main", BuildMainScene);
}

void StartGame(Runtime& rt) { rt.LoadScene(kTitleSceneIndex); }
