#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "app/common/widgets.h"
#include "platform/popup.h"
#include "services/CallAds.h"
#include "services/ToolAdsManager.h"
#include "services/UI_TempAD.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr int kPanelOrder = 150;  // over the HUD, under the ad loader
constexpr Size kTestButton{200, 80};
constexpr float kButtonStep = 220;
}  // namespace

void RegisterAdTestScreens(plat::Runtime& rt, ToolAdsManager& facade) {
  // The developer's ad panel: kept in the main scene, switched off until a developer turns it on.
  GameObject* canvas = rt.CreateObject("Canvas_CallAds");
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kPanelOrder;
  auto* panel = canvas->AddComponent<CallAds>();
  panel->toolAds = &facade;
  const Vec3 row{0, -420, 0};
  panel->video = LabelButton(*canvas, "video", "Video", {row.x - kButtonStep, row.y, 0}, kTestButton, kPositive, {});
  panel->interstitial = LabelButton(*canvas, "interstitial", "Interstitial", row, kTestButton, kPositive, {});
  panel->banner = LabelButton(*canvas, "banner", "Banner", {row.x + kButtonStep, row.y, 0}, kTestButton, kPositive, {});
  canvas->SetActive(false);

  rt.popups().Register(UI_TempAD::kPopup, [](GameObject& root) {
    Frame(root, kSmallPanel, {}, "AD");
    root.AddComponent<UI_TempAD>();
  });
}
