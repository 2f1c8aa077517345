#include "app/common/scenes.h"

#include <functional>
#include <span>
#include <string>

#include "app/common/core_popups.h"
#include "app/common/guest_scene.h"
#include "app/common/rooms_scene.h"
#include "app/common/shop_scene.h"
#include "core/GameManager.h"
#include "core/GetText.h"
#include "core/ItemManager.h"
#include "core/LoadingScene.h"
#include "core/LocalizationFontSetter.h"
#include "core/Popup_Hide.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "core/Set_CameraSize.h"
#include "core/SoundManager.h"
#include "core/TextManager.h"
#include "core/TimeManager.h"
#include "core/TitleScene.h"
#include "core/TitleSoundManager.h"
#include "core/UIManager.h"
#include "core/UI_CanvasScaler.h"
#include "core/UI_ResourceSort.h"
#include "core/UI_SystemMessage.h"
#include "core/UI_Popupp_GameExit.h"
#include "guests/WaterparkManager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/canvas_scaler.h"
#include "platform/input.h"
#include "platform/popup.h"
#include "playerdata/JsonManager.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/PlayfabCloudSave.h"
#include "progression/GuideQuestManager.h"
#include "progression/QuestManager.h"
#include "progression/TutorialManager.h"
#include "progression/UI_Tutorial.h"
#include "services/ADManager.h"
#include "services/PlayfabFacebookAuth.h"
#include "services/TitlePopup_GuestLogin.h"
#include "services/ToolAdsManager.h"
#include "shop/BusinessManager.h"
#include "shop/CraftManager.h"
#include "shop/Data_Counter.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/EmployeeManager.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "shop/RestManager.h"
#include "shop/StaffTimeManager.h"
#include "shop/StoreManager.h"

using plat::GameObject;
using plat::Runtime;

namespace {

// Scene geometry: the one place where the layout lives. World objects are in
// world units (the camera shows 7.2 x 12.8 around a room's centre); objects
// under a canvas (the HUD, the banner, popups) in pixels from the screen's
// centre, y up, with sizes in hundreds of pixels.
namespace layout {
constexpr plat::Vec3 kTitleLogo{0, 3.6f, 0};
constexpr plat::Vec3 kGuestLoginButton{0, -3.5f, 0};
constexpr plat::Vec3 kLoadingCharacter{0, 0.5f, 0};
constexpr plat::Vec3 kProgressBar{0, -3.0f, 0};

// The rooms, side by side; each room's objects are placed from its centre.
constexpr plat::Vec3 kRoomFloorScale{7.2f, 12.8f, 1};
constexpr float kRoomObjectSize = 1.6f;
constexpr plat::Vec3 kMassageTables[] = {{-1.5f, 1.6f, 0}, {1.5f, 1.6f, 0},   {-1.5f, -0.8f, 0},
                                         {1.5f, -0.8f, 0}, {-1.5f, -3.2f, 0}, {1.5f, -3.2f, 0}};
constexpr plat::Vec3 kCounter{2.0f, 3.9f, 0};
constexpr plat::Vec3 kHairChairs[] = {{-1.5f, 1.2f, 0}, {1.5f, 1.2f, 0}, {-1.5f, -1.6f, 0}, {1.5f, -1.6f, 0}};
constexpr plat::Vec3 kSaleStand{-12.8f, 3.9f, 0};  // in the world: the hair room's left wall
constexpr plat::Vec3 kCushions[] = {{-1.5f, 1.2f, 0}, {1.5f, 1.2f, 0}, {0, -1.6f, 0}};

// HUD: the resource bar along the top, the four big buttons along the bottom.
constexpr float kResourceY = 590;
constexpr float kResourceX[] = {-270, -90, 90, 270};  // apples, honor, churu, wool
constexpr float kResourceIconDx = -50;
constexpr float kResourceTextDx = 20;
constexpr float kResourceIconSize = 0.5f;
constexpr plat::Vec3 kStoreButton{300, 510, 0};
constexpr float kMainButtonY = -565;
constexpr float kMainButtonX[] = {-270, -90, 90, 270};  // facility, staff, promote, menu
constexpr float kMainButtonSize = 1.3f;
constexpr plat::Vec3 kMenuPoint{48, 48, 0};
constexpr float kMenuPointSize = 0.25f;
constexpr plat::Vec3 kLeftArrow{-320, 0, 0};
constexpr plat::Vec3 kRightArrow{320, 0, 0};
constexpr float kArrowSize = 0.6f;
constexpr int kHudFontSizeKr = 26, kHudFontSizeEn = 24;

// The system message banner.
constexpr plat::Vec3 kBanner{0, 400, 0};
constexpr plat::Vec3 kBannerPanelScale{6.6f, 0.9f, 1};
constexpr int kBannerFontSize = 28;

// Popups: a panel in the middle of the screen.
constexpr plat::Vec3 kPopupPanelScale{5.8f, 3.6f, 1};
constexpr plat::Vec3 kPopupMessage{0, 60, 0};
constexpr plat::Vec3 kPopupButtonLeft{-130, -110, 0};
constexpr plat::Vec3 kPopupButtonRight{130, -110, 0};
constexpr plat::Vec3 kPopupButtonCentre{0, -110, 0};
constexpr plat::Vec3 kPopupButtonScale{2.0f, 0.8f, 1};
constexpr int kPopupFontSizeKr = 30, kPopupFontSizeEn = 28;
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

// A label filled from the text table by key, in the language's font and size.
GameObject* TextLabel(GameObject& parent, const std::string& name, const std::string& key, plat::Vec3 at,
                      int sizeKr, int sizeEn, bool fillAtOnce = false) {
  GameObject* obj = Label(parent, name, "", at);
  obj->tag = TextManager::kTag;
  obj->label->fontSize = sizeKr;
  auto* text = obj->AddComponent<GetText>();
  text->text_id = key;
  text->isAwake = fillAtOnce;
  auto* font = obj->AddComponent<LocalizationFontSetter>();
  font->FontSize_Kr = sizeKr;
  font->FontSize_EN = sizeEn;
  font->isAwake = fillAtOnce;
  return obj;
}

GameObject* Sprite(GameObject& parent, const std::string& name, const std::string& sprite, plat::Vec3 at,
                   float size, const std::string& layer = {}) {
  GameObject* obj = Child(parent, name, at);
  obj->sprite = sprite;
  obj->size = size;
  obj->sortingLayer = layer;
  return obj;
}

GameObject* UiImage(GameObject& parent, const std::string& name, const std::string& sprite, plat::Vec3 at,
                    float size) {
  GameObject* obj = Image(parent, name, 1.0f, at);
  obj->image->sprite = sprite;
  obj->size = size;
  return obj;
}

template <typename T>
T* Manager(Runtime& rt, const std::string& name) {
  return Object(rt, name)->AddComponent<T>();
}

void PopupPanel(GameObject& root) {
  GameObject* panel = UiImage(root, "Popup_Panel", "Popup_Panel", {}, 1.0f);
  panel->scale = layout::kPopupPanelScale;
}

// Makes a label a button on a plate of that sprite.
GameObject* Plate(GameObject* obj, const std::string& sprite, std::function<void()> onClick) {
  obj->image.emplace();
  obj->image->sprite = sprite;
  obj->button.emplace();
  obj->button->AddListener(std::move(onClick));
  return obj;
}

// A popup button; its caption shrinks with the plate's height, so its size makes up for it.
GameObject* PopupButton(GameObject& root, const std::string& name, const std::string& caption, plat::Vec3 at,
                        std::function<void()> onClick) {
  GameObject* button = Plate(Label(root, name, caption, at), "Popup_Button", std::move(onClick));
  button->scale = layout::kPopupButtonScale;
  button->label->fontSize = int(float(layout::kPopupFontSizeKr) / layout::kPopupButtonScale.y);
  return button;
}

GameObject* PopupTextButton(GameObject& root, const std::string& name, const std::string& key, plat::Vec3 at,
                            std::function<void()> onClick) {
  const float k = layout::kPopupButtonScale.y;
  GameObject* button = Plate(TextLabel(root, name, key, at, int(float(layout::kPopupFontSizeKr) / k),
                                       int(float(layout::kPopupFontSizeEn) / k)),
                             "Popup_Button", std::move(onClick));
  button->scale = layout::kPopupButtonScale;
  return button;
}

// A popup with a message and one close button.
void RegisterNoticePopup(Runtime& rt, const std::string& name, const std::string& message) {
  rt.popups().Register(name, [name, message](GameObject& root) {
    PopupPanel(root);
    Label(root, "Label_Message", message, layout::kPopupMessage);
    auto* hide = root.AddComponent<Popup_Hide>();
    hide->popup_name = name;
    PopupButton(root, "Button_Close", "OK", layout::kPopupButtonCentre, [hide] { hide->HidePopup(); });
  });
}

// The same, with its texts from the text table.
void RegisterTextNoticePopup(Runtime& rt, const std::string& name, const std::string& messageKey,
                             const std::string& buttonKey) {
  rt.popups().Register(name, [name, messageKey, buttonKey](GameObject& root) {
    PopupPanel(root);
    TextLabel(root, "Label_Message", messageKey, layout::kPopupMessage, layout::kPopupFontSizeKr,
              layout::kPopupFontSizeEn);
    auto* hide = root.AddComponent<Popup_Hide>();
    hide->popup_name = name;
    PopupTextButton(root, "Button_Close", buttonKey, layout::kPopupButtonCentre, [hide] { hide->HidePopup(); });
  });
}

void RegisterNeedInternet(Runtime& rt) {
  RegisterTextNoticePopup(rt, "UI-Popup_NeedInternet", "Popup_NeedInternet_Content_00", "Popup_NeedInternet_Button_00");
}

void RegisterLoginFailed(Runtime& rt) {
  RegisterNoticePopup(rt, "UI-TitlePopup_LoginFailed", "Login failed. Please try again.");
}

void RegisterGuestLogin(Runtime& rt) {
  rt.popups().Register("UI-TitlePopup_GuestLogin", [](GameObject& root) {
    PopupPanel(root);
    Label(root, "Label_Message", "Start as a new guest? Progress of this device's guest starts afresh.");
    auto* popup = root.AddComponent<TitlePopup_GuestLogin>();
    PopupButton(root, "Button_Confirm", "OK", layout::kPopupButtonLeft, [popup] { popup->Guest_Login(); });
    PopupButton(root, "Button_Close", "Cancel", layout::kPopupButtonRight, [popup] { popup->GuestLogin_Close(); });
  });
}

void RegisterGameExit(Runtime& rt) {
  rt.popups().Register("UI-Popup_GameExit", [](GameObject& root) {
    PopupPanel(root);
    TextLabel(root, "Label_Message", "Popup_GameExit_Content_00", layout::kPopupMessage, layout::kPopupFontSizeKr,
              layout::kPopupFontSizeEn);
    auto* popup = root.AddComponent<UI_Popupp_GameExit>();
    PopupTextButton(root, "Button_Exit", "Popup_GameExit_Button_00", layout::kPopupButtonLeft,
                    [popup] { popup->GameExit(); });
    PopupTextButton(root, "Button_Cancle", "Popup_GameExit_Button_01", layout::kPopupButtonRight,
                    [popup] { popup->Cancle(); });
  });
}

// Keeps taps away while a screenshot is taken: a clear image over the whole screen.
void RegisterBlock(Runtime& rt) {
  rt.popups().Register("UI-Popup_Block", [](GameObject& root) {
    GameObject* block = UiImage(root, "Block", "Popup_Block", {}, 1.0f);
    block->scale = {plat::kScreenWidth / 100, plat::kScreenHeight / 100, 1};
    block->color.a = 0;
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

void BuildSound(Runtime& rt) {
  GameObject* obj = Object(rt, "SoundManager");
  auto* bgm = Child(*obj, "BGM")->AddComponent<plat::AudioSource>();
  bgm->loop = true;
  auto* prefab = Child(*obj, "Prefab_SFX")->AddComponent<plat::AudioSource>();
  auto* sound = obj->AddComponent<SoundManager>();
  sound->BGM = bgm;
  sound->Prefab_SFX = prefab;
  sound->Panel_SFX = Child(*obj, "Panel_SFX");
  for (int id = 0; id < plat::SoundBank::kMusicCount; ++id)
    sound->List_BGM.push_back({SoundManager::SoundLIst_BGM(id), plat::Audio::Music(id)});
  for (int id = 0; id < plat::SoundBank::kEffectCount; ++id)
    sound->List_SFX.push_back({SoundManager::SoundLIst_SFX(id), plat::Audio::Effect(id)});
}

// The camera and the rooms side by side; the room objects' managers attach to the spots.
GameObject* BuildRooms(Runtime& rt) {
  GameObject* cam = Object(rt, "Main Camera", {ScreenControl::Room_X(ScreenControl::kMassageRoom), 0, 0});
  auto* camera = cam->AddComponent<plat::Camera>();
  cam->AddComponent<Set_CameraSize>()->cam = camera;
  struct RoomSpec {
    const char* name;
    int room;
  };
  for (RoomSpec r : {RoomSpec{"Room_Massage", ScreenControl::kMassageRoom}, RoomSpec{"Room_Rest", ScreenControl::kRestRoom},
                     RoomSpec{"Room_Hair", ScreenControl::kHairRoom}}) {
    GameObject* room = Object(rt, r.name, {ScreenControl::Room_X(r.room), 0, 0});
    Sprite(*room, "Floor", std::string(r.name) + "_Floor", {}, 1.0f)->scale = layout::kRoomFloorScale;
  }
  auto spots = [&](const char* roomName, const char* name, const char* sprite, std::span<const plat::Vec3> at) {
    GameObject* room = rt.FindActive(roomName);
    for (size_t i = 0; i < at.size(); ++i)
      Sprite(*room, std::string(name) + "_" + std::to_string(i), sprite, at[i], layout::kRoomObjectSize, "Room_Main");
  };
  spots("Room_Massage", "Spot_Massage_Table", "Massage_Table", layout::kMassageTables);
  spots("Room_Hair", "Spot_Hair_Chair", "Hair_Chair", layout::kHairChairs);
  spots("Room_Rest", "Spot_Cushion", "Rest_Cushion", layout::kCushions);
  return cam;
}

// A resource slot of the HUD: its icon and its amount.
GameObject* ResourceSlot(GameObject& hud, const std::string& icon, const std::string& text, float x,
                         GameObject* holder = nullptr) {
  GameObject& parent = holder ? *holder : hud;
  plat::Vec3 at = holder ? plat::Vec3{} : plat::Vec3{x, layout::kResourceY, 0};
  UiImage(parent, icon, icon, at + plat::Vec3{layout::kResourceIconDx, 0, 0}, layout::kResourceIconSize);
  return Label(parent, text, "", at + plat::Vec3{layout::kResourceTextDx, 0, 0});
}

GameObject* MainButton(GameObject& hud, const std::string& name, const std::string& key, float x,
                       std::function<void()> onClick) {
  GameObject* button = Plate(TextLabel(hud, name, key, {x, layout::kMainButtonY, 0}, layout::kHudFontSizeKr,
                                       layout::kHudFontSizeEn),
                             name, std::move(onClick));
  button->size = layout::kMainButtonSize;
  return button;
}

void BuildHud(Runtime& rt, GameManager* gm, ScreenControl* screen) {
  // A canvas: a top-level object on the UI layer.
  GameObject* hud = Object(rt, "HUD");
  hud->sortingLayer = "UI";
  hud->sortingOrder = 2;
  hud->AddComponent<plat::CanvasScaler>();
  hud->AddComponent<UI_CanvasScaler>();
  hud->AddComponent<UI_ResourceSort>();
  auto* resources = hud->AddComponent<ResourcesManager>();
  resources->Text_Apple = ResourceSlot(*hud, "Icon_Apple", "Text_Apple", layout::kResourceX[0]);
  resources->Text_Honor = ResourceSlot(*hud, "Icon_Honor", "Text_Honor", layout::kResourceX[1]);
  resources->Text_Churu = ResourceSlot(*hud, "Icon_Churu", "Text_Churu", layout::kResourceX[2]);
  resources->UI_Wool = Child(*hud, "UI_Wool", {layout::kResourceX[3], layout::kResourceY, 0});
  resources->Text_Wool = ResourceSlot(*hud, "Icon_Wool", "Text_Wool", 0, resources->UI_Wool);
  resources->Store_Notice = Child(*hud, "Store_Notice");
  resources->Store_Notice->SetActive(false);
  GameObject* store = TextLabel(*hud, "Button_Store", "UI_Button_Store", layout::kStoreButton, layout::kHudFontSizeKr,
                                layout::kHudFontSizeEn);
  Plate(store, "Button_Store", [resources] { resources->Popup_Open_Store(); });
  gm->Resources_Apple = resources->Text_Apple;

  GameObject* uiObj = Object(rt, "UIManager");
  auto* ui = uiObj->AddComponent<UIManager>();
  auto call = [](void (UIManager::*handler)()) {
    return [handler] {
      if (UIManager::instance) (UIManager::instance->*handler)();
    };
  };
  ui->Btn_Facility = MainButton(*hud, "Btn_Facility", "UI_Button_Facility", layout::kMainButtonX[0],
                                call(&UIManager::UI_Popup_Facility));
  ui->Btn_Staff = MainButton(*hud, "Btn_Staff", "UI_Button_Staff", layout::kMainButtonX[1],
                             call(&UIManager::UI_Popup_Staff));
  ui->Btn_Promote = MainButton(*hud, "Btn_Promote", "UI_Button_Promote", layout::kMainButtonX[2],
                               call(&UIManager::UI_Promote));
  ui->Btn_Menu = MainButton(*hud, "Btn_Menu", "UI_Button_Menu", layout::kMainButtonX[3], call(&UIManager::UI_Menu_Open));
  ui->Menu_Point = UiImage(*ui->Btn_Menu, "Menu_Point", "Menu_Point", layout::kMenuPoint, layout::kMenuPointSize);
  ui->Menu_Point->SetActive(false);
  ui->CaptureCanvas = Child(*uiObj, "CaptureCanvas");
  ui->CaptureImage = UiImage(*ui->CaptureCanvas, "CaptureImage", "CaptureImage", {}, 1.0f);
  ui->CaptureCanvas->SetActive(false);

  // The arrows point at further rooms and move there when tapped.
  auto swipe = [](const char* dir) {
    return [dir] {
      if (ScreenControl::instance) ScreenControl::instance->Swipe_Direction(dir);
    };
  };
  GameObject* left = UiImage(*hud, "Left_Arrow", "Left_Arrow", layout::kLeftArrow, layout::kArrowSize);
  left->button.emplace();
  left->button->AddListener(swipe("E"));
  GameObject* right = UiImage(*hud, "Right_Arrow", "Right_Arrow", layout::kRightArrow, layout::kArrowSize);
  right->button.emplace();
  right->button->AddListener(swipe("W"));
  screen->Left_Arrow = left;
  screen->Right_Arrow = right;
}

void BuildSystemMessage(GameManager* gm, GameObject& gmObj) {
  gm->Canvas_SystemMessage = Child(gmObj, "Canvas_SystemMessage");
  GameObject* banner = Child(*gm->Canvas_SystemMessage, "SystemMessage", layout::kBanner);
  gm->SystemMessage = banner;
  auto* message = banner->AddComponent<UI_SystemMessage>();
  message->panel = UiImage(*banner, "Panel_SystemMessage", "Panel_SystemMessage", {}, 1.0f);
  message->panel->scale = layout::kBannerPanelScale;
  message->icon_Apple = UiImage(*banner, "Icon_Apple", "Icon_Apple", {}, layout::kResourceIconSize);
  message->icon_Apple->SetActive(false);
  message->icon_Honor = UiImage(*banner, "Icon_Honor", "Icon_Honor", {}, layout::kResourceIconSize);
  message->icon_Honor->SetActive(false);
  message->message = Label(*banner, "Text_Message", "");
  message->message->label->fontSize = layout::kBannerFontSize;
  message->message->label->font = "Location_Font_Kr";
  gm->Canvas_SystemMessage->SetActive(false);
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
  rt.DontDestroyOnLoad(Manager<PlayfabCloudSave>(rt, "PlayfabCloudSave")->gameObject());
  // The options and the text table survive with it, for every later scene's labels.
  GameObject* optionsObj = Object(rt, "Json_OptionData");
  optionsObj->AddComponent<Json_OptionData>();
  auto* texts = optionsObj->AddComponent<Json_TextData>();
  texts->Location_Font_Kr = "Location_Font_Kr";
  texts->Location_Font_En = "Location_Font_En";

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
    PopupPanel(root);
    TextLabel(root, "Label_Message", "Popup_LoadRetry_Content_00", layout::kPopupMessage, layout::kPopupFontSizeKr,
              layout::kPopupFontSizeEn);
    PopupTextButton(root, "Button_Retry", "Popup_LoadRetry_Button_00", layout::kPopupButtonCentre, [] {
      if (JsonManager::instance) JsonManager::instance->Retry_Load();
    });
  });
}

void BuildMainScene(Runtime& rt) {
  GameObject* gmObj = Object(rt, "GameManager");
  auto* gm = gmObj->AddComponent<GameManager>();
  gm->fade = Image(*gmObj, "Fade", 1.0f);
  BuildSystemMessage(gm, *gmObj);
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
  BuildSound(rt);
  Manager<TextManager>(rt, "TextManager");
  auto* screen = Manager<ScreenControl>(rt, "ScreenControl");
  screen->cam = BuildRooms(rt);
  BuildHud(rt, gm, screen);
  plat::Input::Current().onSwipe = [](const std::string& dir) {
    if (ScreenControl::instance) ScreenControl::instance->Swipe_Direction(dir);
  };
  BuildItemPools(rt);
  Manager<ToolAdsManager>(rt, "ToolAdsManager");
  Manager<ADManager>(rt, "ADManager");
  Manager<WaterparkManager>(rt, "WaterparkManager");

  GameObject* massageObj = Object(rt, "MassageManager");
  auto* massage = massageObj->AddComponent<MassageManager>();
  massage->Object_Counter = Sprite(*massageObj, "Object_Counter", "Object_Counter", layout::kCounter,
                                   layout::kRoomObjectSize, "Room_Main");
  massage->Object_Counter->AddComponent<Data_Counter>();
  BuildMassageRoom(rt);
  GameObject* hairObj = Object(rt, "HairManager");
  auto* hair = hairObj->AddComponent<HairManager>();
  hair->Object_SaleStand = Sprite(*hairObj, "Object_SaleStand", "Object_SaleStand", layout::kSaleStand,
                                   layout::kRoomObjectSize, "Room_Main");
  hair->Object_SaleStand->AddComponent<Data_Hair_SaleStand>();
  auto* rest = Manager<RestManager>(rt, "RestManager");
  for (size_t i = 0; i < std::size(layout::kCushions); ++i)
    rest->List_Cushions.push_back(rt.FindActive("Spot_Cushion_" + std::to_string(i)));
  Manager<StaffTimeManager>(rt, "StaffTimeManager");
  Manager<CraftManager>(rt, "CraftManager");
  Manager<BusinessManager>(rt, "BusinessManager");
  Manager<StoreManager>(rt, "StoreManager");
  BuildShopRooms(rt);
  Manager<ReportManager>(rt, "ReportManager");
  RegisterReportResult(rt);

  BuildGuests(rt);

  auto* tutorial = Manager<TutorialManager>(rt, "TutorialManager");
  tutorial->Tutorial_Canvas = gm->Tutorial_Canvas;
  tutorial->Tutorial_Alpha = Child(*gm->Tutorial_Canvas, "Tutorial_Alpha");
  GameObject* dialogueObj = Child(*gm->Tutorial_Canvas, "Tutorial_Dialogue");
  auto* dialogue = dialogueObj->AddComponent<UI_Tutorial>();
  dialogue->Tutorial_Canvas = gm->Tutorial_Canvas;
  PopupButton(*dialogueObj, "Btn_Allskip", "Skip", layout::kPopupButtonCentre,
              [dialogue] { dialogue->Tutorial_AllSkip(); });
  Manager<EmployeeManager>(rt, "EmployeeManager");
  Manager<QuestManager>(rt, "QuestManager");
  GameObject* guideObj = Object(rt, "GuideQuestManager");
  auto* guide = guideObj->AddComponent<GuideQuestManager>();
  guide->UI_Guide = Child(*guideObj, "UI_Guide");
  guide->UI_Guide->SetActive(false);

  RegisterGameExit(rt);
  RegisterNeedInternet(rt);
  RegisterBlock(rt);
  BuildCorePopups(rt, gm);
}

void RegisterScenes(Runtime& rt) {
  rt.RegisterScene(kTitleSceneIndex, "Title", BuildTitleScene);
  rt.RegisterScene(kLoadingSceneIndex, "Loading", BuildLoadingScene);
  rt.RegisterScene(kMainSceneIndex, "Main", BuildMainScene);
}

void StartGame(Runtime& rt) { rt.LoadScene(kTitleSceneIndex); }
