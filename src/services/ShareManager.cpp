/*
 * Captures the screen at the end of a frame and hands the picture, with a text and an optional
 * link, to the share sheet.
 */
#include "services/ShareManager.h"

#include "platform/env.h"
#include "platform/log.h"
#include "platform/screen_capture.h"
#include "platform/share.h"

// "Hi" with a link set gives "Hi", a line break and the link; if either is empty, the other stands
// alone without a break.
std::string ShareManager::Sheet_Text(const std::string& text) {
  const std::string link = plat::Env::Current().settings.GetString(kLinkSetting);
  if (link.empty()) return text;
  return text.empty() ? link : text + "\n" + link;
}

void ShareManager::Share(const std::string& text) {
  if (instance)
    instance->Share_ScreenCapture(text);
  else
    plat::Log::Error("Share: no share manager in this scene");
}

void ShareManager::Share_ScreenCapture(const std::string& text) {
  share_text = text;
  StartCoroutine(Share_Sequence(text));
}

// Takes the text by value because the coroutine outlives the call, and a reference could dangle
// after the first wait.
plat::Co ShareManager::Share_Sequence(std::string text) {
  co_await plat::WaitEndOfFrame();
  const auto file = plat::Share::CaptureFile();
  if (!plat::ScreenCapture::CaptureToPng(file)) {
    plat::Log::Error("Share: the screenshot could not be written to " + file.string() + "; nothing is shared");
    co_return;
  }
  plat::Share::ShareFile(file, kSubject, Sheet_Text(text), [](const std::string& result, const std::string& target) {
    plat::Log::Info("Share result: " + result + ", selected app: " + target);
  });
}
