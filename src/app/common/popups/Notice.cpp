/*
 * Registers a one-button message popup whose button runs the caller's action, or hides the popup
 * when none is given.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/Popup_Hide.h"
#include "platform/popup.h"

using namespace widgets;

void RegisterNotice(plat::Runtime& rt, const std::string& name, const NoticeTexts& texts, const std::string& buttonName,
                    std::function<void()> onButton) {
  // Captured by value, since the builder runs after the caller's arguments may be gone.
  rt.popups().Register(name, [name, texts, buttonName, onButton](GameObject& root) {
    popup_layout::MessagePanel(root, texts.title, texts.message);
    std::function<void()> action = onButton;
    if (!action) {
      auto* hide = root.AddComponent<Popup_Hide>();
      hide->popup_name = name;
      action = [hide] { hide->HidePopup(); };
    }
    TextButton(root, buttonName, texts.button, popup_layout::ButtonAt(0), popup_layout::kButton, kPositive,
               std::move(action));
  });
}
