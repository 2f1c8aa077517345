#include "app/common/popups/popups.h"
#include "app/common/widgets.h"
#include "platform/camera.h"
#include "platform/popup.h"

using namespace widgets;

// Keeps taps away while a screenshot is taken: clear, over the whole screen.
void RegisterBlock(plat::Runtime& rt) {
  rt.popups().Register("UI-Popup_Block", [](GameObject& root) {
    Solid(root, "Block", {}, {plat::kScreenWidth, plat::kScreenHeight}, {0, 0, 0, 0});
  });
}
