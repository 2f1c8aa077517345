#include "app/common/scenes.h"

#include <functional>
#include <span>
#include <string>

#include "app/common/core_popups.h"
#include "app/common/prototype_scenes.h"
#include "app/common/popups/popups.h"
#include "app/common/widgets.h"
#include "app/common/guest_scene.h"
#include "app/common/rooms_scene.h"
#include "app/common/shop_scene.h"
#include "app/common/waterpark_scene.h"
#include "app/common/tutorial_scene.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/LoadingScene.h"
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
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/canvas_scaler.h"
#include "platform/env.h"
#include "platform/input.h"
#include "platform/popup.h"
#include "playerdata/JsonManager.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_TextData.h"
#include "services/PlayfabCloudSave.h"
#include "services/FirebaseManager.h"
#include "services/NotificationManager.h"
#include "services/PlayfabFacebookAuth.h"
#include "services/ShareManager.h"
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
using plat::Vec3;
using namespace widgets;

namespace {

// Scene geometry: the one place where the layout lives. World objects are in
// world units (the camera shows 7.2 x 12.8 around a room's centre, 100 px a
// unit); objects under a canvas (the HUD, the banner, popups) in pixels from
// the screen's centre, y up.
namespace layout {
constexpr Size kScreen{plat::kScreenWidth, plat::kScreenHeight};
constexpr Vec3 kTitleLogo{0, 3.6f, 0};
constexpr float kTitleLogoSize = 4.4f;
// The name rides on the logo's plate (it bobs with it), inside its rim.
constexpr Vec3 kGameName{0, -0.08f, 0};
constexpr Size kGameNameBox{320, 96};
constexpr Vec3 kGuestLoginButton{0, -3.5f, 0};
constexpr Size kLoginButton{380, 104};
// The login plate's paw takes its left end; the caption keeps to the rest.
constexpr Vec3 kLoginCaption{0.28f, 0.02f, 0};
constexpr Size kLoginCaptionBox{270, 64};
constexpr Vec3 kLoadingCharacter{0, 0.6f, 0};
constexpr float kLoadingCharacterSize = 2.8f;
constexpr Vec3 kLoadingText{0, -2.2f, 0};
constexpr Vec3 kProgressBar{0, -3.0f, 0};
constexpr Size kProgressBarBox{560, 46};

// The rooms, side by side; each room's objects are placed from its centre.
// Tables keep the left column above y 1.1 free for the waiting line.
// The camera looks a little below the rooms' middle, so that the game's lowest
// floor (y -5.5, where trash lands in the hair room) stays above the menu bar.
constexpr float kCameraY = -0.8f;
constexpr float kTableSize = 1.3f;
constexpr Vec3 kMassageTables[] = {{-1.5f, 0.45f, 0}, {1.5f, 0.45f, 0},   {-1.5f, -1.25f, 0},
                                   {1.5f, -1.25f, 0}, {-1.5f, -2.95f, 0}, {1.5f, -2.95f, 0}};
constexpr float kPlaceholderAlpha = 0.55f;  // an unbought place is only a hint on the floor
constexpr Vec3 kCounter{2.3f, 3.7f, 0};
constexpr float kCounterSize = 1.6f;
constexpr Vec3 kHairChairs[] = {{-1.5f, 1.0f, 0}, {1.5f, 1.0f, 0}, {-1.5f, -1.8f, 0}, {1.5f, -1.8f, 0}};
constexpr float kChairSize = 1.4f;
constexpr Vec3 kMirror{0, 0.75f, 0};  // from its chair
constexpr float kMirrorSize = 1.0f;
constexpr Vec3 kSaleStand{-12.8f, 3.9f, 0};  // in the world: the hair room's left wall
constexpr Vec3 kCushions[] = {{-1.5f, 1.0f, 0}, {1.5f, 1.0f, 0}, {0, -1.8f, 0}};
constexpr float kCushionSize = 1.4f;

// HUD: the cream bar along the top with the resources, the menu along the bottom.
constexpr Vec3 kHudBar{0, 590, 0};
constexpr Size kHudBarBox{720, 100};
// Apples, honor, churu and wool, then the guide and the store: every HUD button
// stands in the bar, none over the room. Amounts are at most six characters
// (large ones are shortened), so their slots are narrow.
constexpr float kResourceX[] = {-298, -166, -34, 98};
constexpr float kResourceIconDx = -34;
constexpr float kResourceIconSize = 48;
constexpr float kResourceTextDx = 30;
constexpr Size kResourceTextBox{76, 44};
constexpr Vec3 kStoreButton{310, 590, 0};
constexpr float kStoreButtonSize = 88;
constexpr Vec3 kBadgeCorner{34, 34, 0};
constexpr Vec3 kMenuBar{0, -565, 0};
constexpr Size kMenuBarBox{720, 150};
constexpr float kMainButtonY = -565;
constexpr float kMainButtonX[] = {-270, -90, 90, 270};  // facility, staff, promote, menu
constexpr float kMainButtonSize = 126;
constexpr Vec3 kMenuPoint{46, 46, 0};
constexpr Vec3 kLeftArrow{-322, 0, 0};
constexpr Vec3 kRightArrow{322, 0, 0};
constexpr float kArrowSize = 64;
constexpr TextStyle kAmount = TextStyle{}.Sized(26, 26).Aligned(plat::TextAlign::Left).OneLine();

// The system message banner.
constexpr Vec3 kBanner{0, 400, 0};
constexpr Size kBannerPanel{660, 92};
constexpr Size kBannerText{560, 72};

// The boost offer in its own band right above the menu bar: the rooms keep
// their wall decor, counters and stands above it and their floor pieces clear of it.
constexpr Vec3 kBoost{0, -448, 0};
constexpr Size kBoostPlate{330, 76};
constexpr Vec3 kBoostApple{-125, 0, 0};
constexpr float kBoostAppleSize = 0.9f;  // the game plays its scale between 0.6 and 0.8
constexpr Vec3 kBoostText{30, 8, 0};
constexpr Size kBoostTextBox{240, 40};
constexpr Vec3 kBoostBar{30, -22, 0};
constexpr Size kBoostBarBox{230, 14};

constexpr int kFadeOrder = 300;  // over the popups
}  // namespace layout

const std::vector<std::string> kLoadingAnimations = {"Loading_Anim_Walk", "Loading_Anim_Massage", "Loading_Anim_Hair"};

GameObject* Object(Runtime& rt, const std::string& name, Vec3 at = {}) {
  GameObject* obj = rt.CreateObject(name);
  obj->position = at;
  return obj;
}

// The title's labels are filled from the language's texts before the title is
// first drawn: the title itself reads them only once the login service is
// ready, which may take frames, and a label would show nothing until then.
class TitleTexts : public plat::Behaviour {
 public:
  void Start() override {
    auto* texts = Json_TextData::instance;
    if (texts && texts->readJson.empty()) {
      if (Json_OptionData::instance) Json_OptionData::instance->CheckJson();
      texts->CheckJson();
    }
    Fill();
  }
  void FixedUpdate() override { Fill(); }

 private:
  void Fill() {
    if (!Json_TextData::instance || Json_TextData::instance->readJson.empty()) return;
    TextManager::Refresh_Labels();
    enabled = false;
  }
};

template <typename T>
T* Manager(Runtime& rt, const std::string& name) {
  return Object(rt, name)->AddComponent<T>();
}

// A screen canvas of its own, drawn by its order among the others.
GameObject* Canvas(GameObject& parent, const std::string& name, int order) {
  GameObject* canvas = Node(parent, name);
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = order;
  return canvas;
}

// A picture the size of the whole screen, in the world: one unit is 100 px.
GameObject* FullScreen(GameObject& parent, const std::string& name, const std::string& sprite) {
  GameObject* obj = Sprite(parent, name, sprite, {}, 1.0f);
  obj->scale = {layout::kScreen.w / 100, layout::kScreen.h / 100, 1};
  return obj;
}

void BuildTitleSound(Runtime& rt) {
  GameObject* obj = Object(rt, "TitleSoundManager");
  auto* bgm = Node(*obj, "BGM")->AddComponent<plat::AudioSource>();
  bgm->clip = plat::Audio::Music(0);
  bgm->loop = true;
  auto* prefab = Node(*obj, "Prefab_SFX")->AddComponent<plat::AudioSource>();
  prefab->clip = plat::Audio::Effect(SoundManager::Touch);
  auto* sound = obj->AddComponent<TitleSoundManager>();
  sound->BGM = bgm;
  sound->Prefab_SFX = prefab;
  sound->Panel_SFX = Node(*obj, "Panel_SFX");
  sound->clip = plat::Audio::Effect(SoundManager::Touch);
}

void BuildSound(Runtime& rt) {
  GameObject* obj = Object(rt, "SoundManager");
  auto* bgm = Node(*obj, "BGM")->AddComponent<plat::AudioSource>();
  bgm->loop = true;
  auto* prefab = Node(*obj, "Prefab_SFX")->AddComponent<plat::AudioSource>();
  auto* sound = obj->AddComponent<SoundManager>();
  sound->BGM = bgm;
  sound->Prefab_SFX = prefab;
  sound->Panel_SFX = Node(*obj, "Panel_SFX");
  for (int id = 0; id < plat::SoundBank::kMusicCount; ++id)
    sound->List_BGM.push_back({SoundManager::SoundLIst_BGM(id), plat::Audio::Music(id)});
  for (int id = 0; id < plat::SoundBank::kEffectCount; ++id)
    sound->List_SFX.push_back({SoundManager::SoundLIst_SFX(id), plat::Audio::Effect(id)});
}

// The camera and the rooms side by side; the room objects' managers attach to the spots.
GameObject* BuildRooms(Runtime& rt) {
  GameObject* cam =
      Object(rt, "Main Camera", {ScreenControl::Room_X(ScreenControl::kMassageRoom), layout::kCameraY, 0});
  auto* camera = cam->AddComponent<plat::Camera>();
  cam->AddComponent<Set_CameraSize>()->cam = camera;
  struct RoomSpec {
    const char* name;
    int room;
  };
  for (RoomSpec r :
       {RoomSpec{"Room_Massage", ScreenControl::kMassageRoom}, RoomSpec{"Room_Rest", ScreenControl::kRestRoom},
        RoomSpec{"Room_Hair", ScreenControl::kHairRoom}}) {
    GameObject* room = Object(rt, r.name, {ScreenControl::Room_X(r.room), 0, 0});
    FullScreen(*room, "Floor", std::string(r.name) + "_Floor");
  }
  auto spots = [&](const char* roomName, const char* name, const char* sprite, std::span<const Vec3> at, float size) {
    GameObject* room = rt.FindActive(roomName);
    for (size_t i = 0; i < at.size(); ++i)
      Sprite(*room, std::string(name) + "_" + std::to_string(i), sprite, at[i], size, "Room_Main");
  };
  // A table place shows the placeholder until its table is bought; the table itself comes with the mat.
  spots("Room_Massage", "Spot_Massage_Table", MassageManager::kTablePlaceholder, layout::kMassageTables,
        layout::kTableSize);
  for (size_t i = 0; i < std::size(layout::kMassageTables); ++i)
    rt.FindActive("Spot_Massage_Table_" + std::to_string(i))->color.a = layout::kPlaceholderAlpha;
  spots("Room_Hair", "Spot_Hair_Chair", "Hair_Chair", layout::kHairChairs, layout::kChairSize);
  // Each chair faces its mirror, standing behind it.
  for (size_t i = 0; i < std::size(layout::kHairChairs); ++i) {
    GameObject* chair = rt.FindActive("Spot_Hair_Chair_" + std::to_string(i));
    Sprite(*chair, "Hair_Mirror", "Hair_Mirror", layout::kMirror, layout::kMirrorSize)->sortingOrder = -1;
  }
  spots("Room_Rest", "Spot_Cushion", "Rest_Cushion", layout::kCushions, layout::kCushionSize);
  return cam;
}

// A resource slot of the HUD: its icon and its amount.
GameObject* ResourceSlot(GameObject& parent, const std::string& icon, const std::string& text, Vec3 at) {
  Image(parent, icon, icon, at + Vec3{layout::kResourceIconDx, 0, 0},
        {layout::kResourceIconSize, layout::kResourceIconSize});
  return Label(parent, text, "", at + Vec3{layout::kResourceTextDx, 0, 0}, layout::kResourceTextBox, layout::kAmount);
}

// A round menu button with its caption on a small plate under its icon.
GameObject* MainButton(GameObject& hud, const std::string& name, const std::string& key, float x,
                       std::function<void()> onClick) {
  GameObject* button =
      RoundButton(hud, name, name, {x, layout::kMainButtonY, 0}, layout::kMainButtonSize, std::move(onClick));
  TagCaption(*button, layout::kMainButtonSize, key, 22, 20);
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
  Solid(*hud, "HUD_Bar", layout::kHudBar, layout::kHudBarBox, kCream);
  Solid(*hud, "Menu_Bar", layout::kMenuBar, layout::kMenuBarBox, {kCream.r, kCream.g, kCream.b, 0.92f});
  auto* resources = hud->AddComponent<ResourcesManager>();
  auto slot = [](int i) { return Vec3{layout::kResourceX[i], layout::kHudBar.y, 0}; };
  resources->Text_Apple = ResourceSlot(*hud, "Icon_Apple", "Text_Apple", slot(0));
  resources->Text_Honor = ResourceSlot(*hud, "Icon_Honor", "Text_Honor", slot(1));
  resources->Text_Churu = ResourceSlot(*hud, "Icon_Churu", "Text_Churu", slot(2));
  resources->UI_Wool = Node(*hud, "UI_Wool", slot(3));
  resources->Text_Wool = ResourceSlot(*resources->UI_Wool, "Icon_Wool", "Text_Wool", {});
  GameObject* store = RoundButton(*hud, "Button_Store", "Button_Store", layout::kStoreButton, layout::kStoreButtonSize,
                                  [resources] { resources->Popup_Open_Store(); });
  TagCaption(*store, layout::kStoreButtonSize, "UI_Button_Store", 17, 15);
  resources->Store_Notice = Badge(*store, "Store_Notice", layout::kBadgeCorner);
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
  ui->Btn_Staff =
      MainButton(*hud, "Btn_Staff", "UI_Button_Staff", layout::kMainButtonX[1], call(&UIManager::UI_Popup_Staff));
  ui->Btn_Promote =
      MainButton(*hud, "Btn_Promote", "UI_Button_Promote", layout::kMainButtonX[2], call(&UIManager::UI_Promote));
  ui->Btn_Menu =
      MainButton(*hud, "Btn_Menu", "UI_Button_Menu", layout::kMainButtonX[3], call(&UIManager::UI_Menu_Open));
  ui->Menu_Point = Badge(*ui->Btn_Menu, "Menu_Point", layout::kMenuPoint, "Menu_Point");
  ui->CaptureCanvas = Node(*uiObj, "CaptureCanvas");
  ui->CaptureImage = Solid(*ui->CaptureCanvas, "CaptureImage", {}, layout::kScreen, {0, 0, 0, 0});
  ui->CaptureCanvas->SetActive(false);

  // The arrows point at further rooms and move there when tapped.
  auto swipe = [](const char* dir) {
    return [dir] {
      if (ScreenControl::instance) ScreenControl::instance->Swipe_Direction(dir);
    };
  };
  screen->Left_Arrow =
      RoundButton(*hud, "Left_Arrow", "Left_Arrow", layout::kLeftArrow, layout::kArrowSize, swipe("E"));
  screen->Right_Arrow =
      RoundButton(*hud, "Right_Arrow", "Right_Arrow", layout::kRightArrow, layout::kArrowSize, swipe("W"));
}

void BuildSystemMessage(GameManager* gm, GameObject& gmObj) {
  gm->Canvas_SystemMessage = Node(gmObj, "Canvas_SystemMessage");
  // Over every popup and the tutorial, so a refusal shows where the player tapped.
  gm->Canvas_SystemMessage->sortingLayer = UI_SystemMessage::kLayer;
  GameObject* banner = Node(*gm->Canvas_SystemMessage, "SystemMessage", layout::kBanner);
  gm->SystemMessage = banner;
  auto* message = banner->AddComponent<UI_SystemMessage>();
  message->panel = Image(*banner, "Panel_SystemMessage", "Panel_SystemMessage", {}, layout::kBannerPanel);
  const Size icon{layout::kResourceIconSize, layout::kResourceIconSize};
  message->icon_Apple = Image(*banner, "Icon_Apple", "Icon_Apple", {}, icon);
  message->icon_Apple->SetActive(false);
  message->icon_Honor = Image(*banner, "Icon_Honor", "Icon_Honor", {}, icon);
  message->icon_Honor->SetActive(false);
  message->message = Label(*banner, "Text_Message", "", {}, layout::kBannerText, TextStyle{}.Sized(28, 28));
  message->message->label->font = "Location_Font_Kr";
  gm->Canvas_SystemMessage->SetActive(false);
}

// The boost: an offer that pops up under the HUD bar, then its time left.
void BuildBoost(GameManager* gm, GameObject& gmObj) {
  using namespace layout;
  gm->UI_Boost = Node(*Canvas(gmObj, "Canvas_Boost", 3), "UI_Boost", kBoost);
  gm->UI_Boost->button.emplace();
  gm->UI_Boost->button->AddListener([] {
    if (GameManager::instance) GameManager::instance->Open_BoostMode();
  });
  AddButtonLook(*gm->UI_Boost, Image(*gm->UI_Boost, "Boost_Plate", kPositive.sprite, {}, kBoostPlate));
  gm->BoostApple = Sprite(*gm->UI_Boost, "BoostApple", "Item_Apple", kBoostApple, kBoostAppleSize);
  gm->BoostApple->scale = {0.6f, 0.6f, 1};
  gm->BoostApple_Spirte = {"Item_Apple", "Item_Apple_Pile"};
  gm->BoostTime_Fill = Gauge(*gm->UI_Boost, "BoostTime_Fill", kBoostBar, kBoostBarBox, 1.0f);
  gm->UI_BoostTime = Label(*gm->UI_Boost, "UI_BoostTime", "", kBoostText, kBoostTextBox,
                           OnPlate(kPositive, TextStyle{}.Sized(20, 20)));
  gm->UI_Boost->SetActive(false);
}

}  // namespace

void BuildTitleScene(Runtime& rt) {
  GameObject* titleObj = Object(rt, "TitleScene");
  auto* title = titleObj->AddComponent<TitleScene>();
  FullScreen(*titleObj, "Title_Background", "Title_Background");
  title->Title_Logo = Sprite(*titleObj, "Title_Logo", "Title_Logo", layout::kTitleLogo, layout::kTitleLogoSize);
  const TextStyle name = TextStyle{}.Sized(64, 64).Inked(kInk).OneLine().Smallest(32);
  Text(*title->Title_Logo, "Text_GameName", "Title_GameName", layout::kGameName, layout::kGameNameBox, name);
  GameObject* login =
      Button(*titleObj, "Button_GuestLogin", layout::kGuestLoginButton, layout::kLoginButton, "Button_GuestLogin", [] {
        if (TitleScene::instance) TitleScene::instance->LoginToGuest();
      });
  Text(*Inside(*login, "GuestLogin_Caption", layout::kLoginCaption), "Text_GuestLogin", "Title_Button_GuestLogin", {},
       layout::kLoginCaptionBox, TextStyle{}.Sized(34, 32).OneLine());
  title->Fade = Solid(*titleObj, "Fade", {}, layout::kScreen, {0, 0, 0, 0});
  titleObj->AddComponent<TitleTexts>();
  BuildTitleSound(rt);
  Manager<PlayfabFacebookAuth>(rt, "PlayfabFacebookAuth");
  Manager<FirebaseManager>(rt, "FirebaseManager");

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
  FullScreen(*obj, "Loading_Background", "Loading_Background");
  loading->loading_char =
      Sprite(*obj, "Loading_Char", kLoadingAnimations[0], layout::kLoadingCharacter, layout::kLoadingCharacterSize);
  loading->loading_anim = kLoadingAnimations;
  Text(*obj, "Text_Loading", "Loading_Text", layout::kLoadingText, {560, 60}, TextStyle{}.Sized(32, 30), true);
  loading->progressbar = Gauge(*obj, "ProgressBar", layout::kProgressBar, layout::kProgressBarBox, 0.0f,
                               "Loading_Bar_Back", "Loading_Bar_Fill");

  RegisterLoginFailed(rt);
  RegisterNeedInternet(rt);
  RegisterLoadRetry(rt);
  RegisterUpdate(rt);
}

void BuildMainScene(Runtime& rt) {
  GameObject* gmObj = Object(rt, "GameManager");
  auto* gm = gmObj->AddComponent<GameManager>();
  gm->fade = Solid(*Canvas(*gmObj, "Canvas_Fade", layout::kFadeOrder), "Fade", {}, layout::kScreen, {0, 0, 0, 1});
  BuildSystemMessage(gm, *gmObj);
  gm->Story_Canvas = Node(*gmObj, "Story_Canvas");
  gm->Story_Canvas->SetActive(false);
  gm->Tutorial_Canvas = Node(*gmObj, "Tutorial_Canvas");
  gm->Tutorial_Canvas->SetActive(false);
  gm->Tutorial_Fade = Node(*gmObj, "Tutorial_Fade");
  gm->Tutorial_Fade->SetActive(false);
  BuildBoost(gm, *gmObj);
  gm->FrameCheck = Node(*gmObj, "FrameCheck");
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
  BuildWaterpark(rt);

  GameObject* massageObj = Object(rt, "MassageManager");
  auto* massage = massageObj->AddComponent<MassageManager>();
  massage->Object_Counter =
      Sprite(*massageObj, "Object_Counter", "Object_Counter", layout::kCounter, layout::kCounterSize, "Room_Main");
  massage->Object_Counter->AddComponent<Data_Counter>();
  BuildMassageRoom(rt);
  GameObject* hairObj = Object(rt, "HairManager");
  auto* hair = hairObj->AddComponent<HairManager>();
  hair->Object_SaleStand =
      Sprite(*hairObj, "Object_SaleStand", "Object_SaleStand", layout::kSaleStand, layout::kCounterSize, "Room_Main");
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
  Manager<ShareManager>(rt, "ShareManager");
  Manager<NotificationManager>(rt, "NotificationManager");
  RegisterReportResult(rt);
  RegisterAdScreens(rt);
  RegisterFacilityScreens(rt);
  RegisterStaffScreens(rt);
  RegisterHireScreens(rt);
  RegisterStandScreens(rt);
  RegisterBookScreens(rt);
  RegisterRestScreens(rt);
  RegisterBirdBearScreens(rt);
  RegisterRabbitScreens(rt);
  RegisterCloudScreens(rt);
  RegisterStoreScreens(rt);

  BuildGuests(rt);

  BuildTutorial(rt, *gm);
  Manager<EmployeeManager>(rt, "EmployeeManager");
  RegisterQuestScreens(rt);

  RegisterGameExit(rt);
  RegisterNeedInternet(rt);
  RegisterBlock(rt);
  BuildCorePopups(rt, gm);
}

void RegisterScenes(Runtime& rt) {
  rt.RegisterScene(kTitleSceneIndex, "Title", BuildTitleScene);
  rt.RegisterScene(kLoadingSceneIndex, "Loading", BuildLoadingScene);
  rt.RegisterScene(kMainSceneIndex, "Main", BuildMainScene);
  RegisterPrototypeScenes(rt);
}

void StartGame(Runtime& rt) {
  const auto& settings = plat::Env::Current().settings;
  const std::string scene = settings.GetBool("developer_menu") ? settings.GetString("developer_start_scene") : "";
  if (IsPrototypeScene(scene))
    rt.LoadScene(scene);
  else
    rt.LoadScene(kTitleSceneIndex);
}
