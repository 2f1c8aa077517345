#include "app/common/popups/popups.h"
#include "app/common/widgets.h"
#include "services/ADManager.h"
#include "services/AdsManager.h"
#include "services/TapJoyOfferwall.h"
#include "services/ToolAdsManager.h"

using namespace widgets;

namespace {
constexpr int kLoaderOrder = 200;  // over the popups, under the fade
constexpr Size kScreen{720, 1280};
constexpr Size kLoaderIcon{160, 160};

// While a video is asked for: the game dims and waits.
GameObject* BuildLoader(GameObject& parent) {
  GameObject* canvas = Node(parent, "Canvas_AdLoader");
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kLoaderOrder;
  Solid(*canvas, "AdLoader_Back", {}, kScreen, {0, 0, 0, 0.45f})->onRelease = [] {};
  Image(*canvas, "AdLoader_Icon", "Icon_Video", {}, kLoaderIcon);
  canvas->SetActive(false);
  return canvas;
}
}  // namespace

void RegisterAdScreens(plat::Runtime& rt) {
  // The wrapper sits on the facade's object: they live and go together.
  GameObject* adsObj = rt.CreateObject("ToolAdsManager");
  auto* facade = adsObj->AddComponent<ToolAdsManager>();
  facade->_adsManager = adsObj->AddComponent<AdsManager>();
  facade->loaderObject = BuildLoader(*adsObj);
  rt.CreateObject("ADManager")->AddComponent<ADManager>();
  rt.CreateObject("TapJoyOfferwall")->AddComponent<TapJoyOfferwall>();

  RegisterAdTestScreens(rt, *facade);
  RegisterAD_Boostmode(rt);
  RegisterOfferwall(rt);
  RegisterOfferwallReward(rt);
}
