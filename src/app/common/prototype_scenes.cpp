/*
 * Builds six scenes outside the game proper and registers each under an index and a name. A
 * builder creates the scene's root object, adds the component that runs it, and then hands that
 * component the labels, gauges and buttons it works on. Buttons call back into the component
 * through captured pointers. RegisterPrototypeScenes makes the scenes known to the runtime, while
 * IsPrototypeScene tells StartGame which of them may be opened directly.
 */
#include "app/common/prototype_scenes.h"

#include <algorithm>
#include <array>

#include "app/common/popups/popups.h"
#include "app/common/widgets.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "services/PlayfabExample.h"
#include "services/RemoteAssetDem.h"
#include "services/_FBRANK_FACEBOOKAUTH.h"
#include "services/_FBRANK_SCENES.h"

using plat::GameObject;
using plat::Runtime;
using plat::Vec3;
using namespace widgets;

namespace {
namespace layout {
constexpr Size kScreen{plat::kScreenWidth, plat::kScreenHeight};
constexpr int kCanvasOrder = 10;
constexpr Size kTitleBox{600, 90};
constexpr Size kLoginButton{380, 96};
constexpr Vec3 kSocialLogin{0, -250, 0};
constexpr Vec3 kGuestLogin{0, -370, 0};
// This, kLoadingCharSize and kProgressBar serve objects placed straight under a scene's root, so
// they are in world units. Positions such as kGuestLogin's -370 are pixels on a canvas.
constexpr Vec3 kLoadingChar{0, 0.6f, 0};
constexpr float kLoadingCharSize = 2.8f;
constexpr Vec3 kProgressBar{0, -3.0f, 0};
constexpr Size kProgressBarBox{560, 46};
constexpr Vec3 kHonor{0, 300, 0};
constexpr Size kHonorBox{400, 90};
constexpr Vec3 kTapButton{0, 0, 0};
constexpr float kTapButtonSize = 240;
constexpr Vec3 kMenuButton{270, -560, 0};
constexpr float kMenuButtonSize = 120;
constexpr float kSampleRowY[] = {300, 200, 100};
constexpr Size kSampleLabel{600, 60};
// Steps of 120 less the button height of 90 leave 30 pixels between buttons. The first one's top,
// -100 + 45 = -55, stays below the last label's bottom, 100 - 30 = 70.
constexpr float kSampleButtonY[] = {-100, -220, -340};
constexpr Size kSampleButton{420, 90};
constexpr float kRemoteObjectSize = 1.5f;
}  // namespace layout

// Scene build indices after the game's own, which end at the main scene.
constexpr int kTitleIndex = 10, kLoadingIndex = 11, kMainIndex = 12, kSampleIndex = 20, kRemoteIndex = 21,
              kFilesIndex = 22;
constexpr const char* kSampleScene = "Sample_RemoteAsset";
constexpr const char* kFilesScene = "Sample_PlayfabFiles";
// Goes into RemoteAssetDem::scene. It is neither the registered scene name, kSampleScene, nor
// layout::kSampleLabel, which is a box size.
constexpr const char* kSampleLabel = "Sample_Room";
// BuildLoading also takes entry 0 as the character's first sprite, so the list must not become
// empty.
const std::vector<std::string> kLoadingAnimations = {"Loading_Anim_Walk", "Loading_Anim_Massage", "Loading_Anim_Hair"};
const TextStyle kHeading = TextStyle{}.Sized(44, 44).OneLine();

GameObject* Object(Runtime& rt, const std::string& name) { return rt.CreateObject(name); }

GameObject* Canvas(GameObject& parent) {
  GameObject* canvas = Node(parent, "Canvas_Prototype");
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = layout::kCanvasOrder;
  return canvas;
}

GameObject* Background(GameObject& parent, const std::string& sprite) {
  GameObject* obj = Sprite(parent, "Background", sprite, {}, 1.0f);
  // At 100 pixels a unit, a 720 x 1280 screen gives a scale of 7.2 x 12.8 on a sprite of size 1.
  obj->scale = {layout::kScreen.w / 100, layout::kScreen.h / 100, 1};
  return obj;
}

void BuildTitle(Runtime& rt) {
  GameObject* obj = Object(rt, "_FBRANK_TITLESCENE");
  auto* title = obj->AddComponent<_FBRANK_TITLESCENE>();
  Background(*obj, "Title_Background");
  GameObject* canvas = Canvas(*obj);
  Label(*canvas, "Text_Title", "Ranking prototype", {0, 300, 0}, layout::kTitleBox, kHeading);
  // The login object is created further down in this builder, so the handler looks up its instance
  // when tapped instead of capturing a pointer now.
  LabelButton(*canvas, "Button_SocialLogin", "Social login", layout::kSocialLogin, layout::kLoginButton, kPositive, [] {
    if (_FBRANK_FACEBOOKAUTH::instance) _FBRANK_FACEBOOKAUTH::instance->OnFacebookLogin();
  });
  // The captured pointer belongs to the root object this button hangs under, so button and target
  // are parts of one tree.
  LabelButton(*canvas, "Button_GuestLogin", "Guest login", layout::kGuestLogin, layout::kLoginButton, kNeutral,
              [title] { title->LoginToGuest(); });
  title->Fade = Solid(*canvas, "Fade", {}, layout::kScreen, {0, 0, 0, 1});
  Object(rt, "_FBRANK_FACEBOOKAUTH")->AddComponent<_FBRANK_FACEBOOKAUTH>();
  RegisterNotifyScreens(rt);
}

void BuildLoading(Runtime& rt) {
  GameObject* obj = Object(rt, "_FBRANK_LOADINGSCENE");
  auto* loading = obj->AddComponent<_FBRANK_LOADINGSCENE>();
  Background(*obj, "Loading_Background");
  loading->loading_char =
      Sprite(*obj, "Loading_Char", kLoadingAnimations[0], layout::kLoadingChar, layout::kLoadingCharSize);
  loading->loading_anim = kLoadingAnimations;
  loading->progressbar = Gauge(*obj, "ProgressBar", layout::kProgressBar, layout::kProgressBarBox, 0.0f,
                               "Loading_Bar_Back", "Loading_Bar_Fill");
}

void BuildMain(Runtime& rt) {
  GameObject* obj = Object(rt, "_FBRANK_MAIN");
  auto* main = obj->AddComponent<_FBRANK_MAIN>();
  Background(*obj, "Room_Massage_Floor");
  GameObject* canvas = Canvas(*obj);
  main->Text_Honor = Label(*canvas, "Text_Honor", "0", layout::kHonor, layout::kHonorBox, kHeading);
  RoundButton(*canvas, "Btn_Honor", "Item_Honor", layout::kTapButton, layout::kTapButtonSize,
              [main] { main->Up_Value_Honor(); });
  RoundButton(*canvas, "Btn_Menu", "Btn_Menu", layout::kMenuButton, layout::kMenuButtonSize,
              [main] { main->UI_Menu_Open(); });
  main->fade = Solid(*canvas, "Fade", {}, layout::kScreen, {0, 0, 0, 1});
  RegisterNotifyScreens(rt);
  RegisterPrototypeFBLogin(rt);
}

void BuildSample(Runtime& rt) {
  GameObject* obj = Object(rt, "RemoteAssetDem");
  auto* sample = obj->AddComponent<RemoteAssetDem>();
  sample->scene = kSampleLabel;
  Background(*obj, "Loading_Background");
  GameObject* canvas = Canvas(*obj);
  // Addresses of the component's fields, so that the loop can store into them. The three arrays go
  // by one index: i = 1 puts "Text_Downloading" at y 200 and stores it in downloadingProgress. A
  // new row needs an entry in each.
  GameObject** labels[] = {&sample->downloadSize, &sample->downloadingProgress, &sample->loadingProgress};
  const char* names[] = {"Text_DownloadSize", "Text_Downloading", "Text_Loading"};
  for (size_t i = 0; i < std::size(labels); ++i)
    *labels[i] = Label(*canvas, names[i], "", {0, layout::kSampleRowY[i], 0}, layout::kSampleLabel);
  LabelButton(*canvas, "Btn_CachingClear", "Clear the cache", {0, layout::kSampleButtonY[0], 0}, layout::kSampleButton,
              kNegative, [sample] { sample->CachingClear(); });
  LabelButton(*canvas, "Btn_GetDownloadSize", "Download size", {0, layout::kSampleButtonY[1], 0}, layout::kSampleButton,
              kNeutral, [sample] { sample->GetDownloadSize(); });
  LabelButton(*canvas, "Btn_Download", "Download and load", {0, layout::kSampleButtonY[2], 0}, layout::kSampleButton,
              kPositive, [sample] { sample->DownloadToAssetBundle(); });
}

// The entity-file sample draws itself with the immediate-mode GUI.
void BuildFilesSample(Runtime& rt) {
  GameObject* obj = Object(rt, "PlayfabExample");
  Background(*obj, "Loading_Background");
  obj->AddComponent<PlayfabExample>();
}

// The downloaded scene: sprites at world positions, as its verified content lists them.
void BuildRemote(Runtime& rt) {
  GameObject* root = Object(rt, "Remote_Asset_Root");
  const auto& scene = RemoteAssetDem::loaded_scene;
  // Null when no scene has been loaded or it has no "objects" list. The root then stays empty, but
  // the completion call at the end still runs.
  const plat::Json* objects = scene && scene->contains("objects") ? &(*scene)["objects"] : nullptr;
  if (objects && objects->is_array()) {
    for (const plat::Json& o : *objects) {
      // is_object comes first because value() throws on anything that is not a JSON object. A
      // missing name or sprite falls back to a null value, which fails is_string, so one bad entry
      // is logged and the rest are still built.
      if (!o.is_object() || !o.value("name", plat::Json()).is_string() ||
          !o.value("sprite", plat::Json()).is_string()) {
        plat::Log::Error("Remote assets: an object of the scene has no name or sprite; skipped");
        continue;
      }
      // Missing coordinates count as 0 and a missing size as 1.5: an entry with only a name, a
      // sprite and x = 2 stands at (2, 0) with size 1.5.
      const Vec3 at{o.value("x", 0.0f), o.value("y", 0.0f), 0};
      Sprite(*root, o["name"].get<std::string>(), o["sprite"].get<std::string>(), at,
             o.value("size", layout::kRemoteObjectSize));
    }
  }
  RemoteAssetDem::LoadSceneCompleted();
}

// RemoteAssetDem::kLoadedScene is registered but left out here, since BuildRemote depends on the
// content held in loaded_scene. StartGame therefore does not open it by name.
const std::array<const char*, 5> kEntryScenes = {_FBRANK_TITLESCENE::kScene, _FBRANK_TITLESCENE::kLoadingScene,
                                                 _FBRANK_LOADINGSCENE::kMainKey, kSampleScene, kFilesScene};
}  // namespace

// RegisterScenes calls this after the game's own three scenes. Names shared with a scene class
// come from that class's constants, as in kEntryScenes, so a rename there reaches both places.
void RegisterPrototypeScenes(Runtime& rt) {
  rt.RegisterScene(kTitleIndex, _FBRANK_TITLESCENE::kScene, BuildTitle);
  rt.RegisterScene(kLoadingIndex, _FBRANK_TITLESCENE::kLoadingScene, BuildLoading);
  rt.RegisterScene(kMainIndex, _FBRANK_LOADINGSCENE::kMainKey, BuildMain);
  rt.RegisterScene(kSampleIndex, kSampleScene, BuildSample);
  rt.RegisterScene(kRemoteIndex, RemoteAssetDem::kLoadedScene, BuildRemote);
  rt.RegisterScene(kFilesIndex, kFilesScene, BuildFilesSample);
}

// The elements are C strings but name is a std::string, so find compares the text and not the
// pointers. The match is exact, and StartGame loads the title for a name that fails it.
bool IsPrototypeScene(const std::string& name) {
  return std::find(kEntryScenes.begin(), kEntryScenes.end(), name) != kEntryScenes.end();
}
