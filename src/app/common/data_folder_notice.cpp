/*
 * Builds the message that the data folder is unusable and shows it as a popup on the title.
 * ShowDataFolderProblem wraps the runtime's scene-loaded handler; on each title load the wrapper
 * registers the popup afresh, then shows it. The lambdas hold the runtime by reference, so it must
 * outlive them, but copy the message.
 */
#include "app/common/data_folder_notice.h"

#include <algorithm>
#include <vector>

#include "platform/popup.h"

namespace {
constexpr size_t kLineLength = 48;
constexpr size_t kMaxLines = 8;

// Lines of at most `width` bytes, broken after a space or a slash where one is near.
std::vector<std::string> Lines(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size() && lines.size() < kMaxLines) {
    size_t end = std::min(text.size(), start + width);
    if (end < text.size()) {
      // The separator stays on this line, and a cut in the first half is ignored so that no line
      // gets very short. With width 48 and a space at byte 40, end becomes 41, the space is
      // trimmed and the next line starts at 41.
      size_t cut = text.find_last_of(" /", end - 1);
      if (cut != std::string::npos && cut > start + width / 2) end = cut + 1;
      while (end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole UTF-8 letters
    }
    std::string line = text.substr(start, end - start);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  return lines;
}

void Register(plat::Runtime& rt, const std::string& message) {
  rt.popups().Register(kDataFolderNotice, [&rt, message](plat::GameObject& root) {
    plat::GameObject* panel = root.AddChild("Popup_Panel");
    panel->image.emplace();
    panel->image->sprite = "Popup_Panel";
    panel->scale = {5.8f, 3.6f, 1};

    // One label per line: a path has no spaces to break at, so the lines are cut here.
    const std::vector<std::string> lines = Lines(message, kLineLength);
    // Eight lines at most, so the last sits at y 150 - 7 * 28 = -46, above the button at -110.
    for (size_t i = 0; i < lines.size(); ++i) {
      plat::GameObject* line = root.AddChild("Label_Message_" + std::to_string(i));
      line->position = {0, 150.0f - 28.0f * float(i), 0};
      line->label.emplace();
      line->label->localised = false;  // a path and a reason, in no text table
      line->label->text = lines[i];
      line->label->fontSize = 20;
    }

    plat::GameObject* close = root.AddChild("Button_Close");
    close->position = {0, -110, 0};
    close->scale = {2.0f, 0.8f, 1};
    close->label.emplace();
    close->label->localised = false;
    close->label->text = "OK";
    close->label->fontSize = 36;
    close->image.emplace();
    close->image->sprite = "Popup_Button";
    close->button.emplace();
    close->button->AddListener([&rt] { rt.popups().Hide(kDataFolderNotice); });
  });
}
}  // namespace

void ShowDataFolderProblem(plat::Runtime& rt, const std::string& problem) {
  const std::string message =
      "Your shop cannot be loaded or saved: " + problem + ". Your saved data was left as it is.";
  // The handler already installed is kept and run first, for every scene; dropping it would
  // silence whatever was hooked there before.
  auto previous = rt.onSceneLoaded;
  rt.onSceneLoaded = [&rt, message, previous](const std::string& scene) {
    if (previous) previous(scene);
    if (scene != "Title") return;
    Register(rt, message);
    rt.popups().Show(kDataFolderNotice);
  };
}
