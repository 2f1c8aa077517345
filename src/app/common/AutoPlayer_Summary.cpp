// What the automatic player used and when it first did: every screen that
// showed and every road it took, so that a soak can be read at a glance.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/common/AutoPlayer.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/popup.h"

namespace {
std::string Clock(double seconds) {
  const long s = long(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ldh%02ldm%02lds", s / 3600, s / 60 % 60, s % 60);
  return text;
}
}  // namespace

void AutoPlayer::Note(const std::string& feature) {
  auto [use, first] = uses_.try_emplace(feature);
  if (first) use->second.first = std::max(0.0, rt_.time() - std::max(0.0, started_));
  ++use->second.count;
}

void AutoPlayer::Note_Screens() {
  // Most beats show the same popups as the last (or none): their names are copied only on a change.
  const std::vector<plat::GameObject*> shown = rt_.popups().VisibleObjects();
  if (std::equal(shown.begin(), shown.end(), shown_.begin(), shown_.end(),
                 [](const plat::GameObject* popup, const std::string& name) { return popup->name == name; }))
    return;
  std::vector<std::string> now;
  for (const plat::GameObject* popup : shown) now.push_back(popup->name);
  for (const std::string& name : now)
    if (std::find(shown_.begin(), shown_.end(), name) == shown_.end()) Note("screen " + name);
  shown_ = std::move(now);
}

std::vector<std::string> AutoPlayer::Summary_Lines() const {
  std::vector<std::string> lines;
  for (const auto& [feature, use] : uses_)
    lines.push_back("Automatic player used " + feature + ": first at " + Clock(use.first) + ", " +
                    std::to_string(use.count) + (use.count == 1 ? " time" : " times"));
  return lines;
}

bool AutoPlayer::Write_Summary(const std::filesystem::path& folder) const {
  for (const std::string& line : Summary_Lines()) plat::Log::Info(line);
  plat::Json features = plat::Json::array();
  for (const auto& [feature, use] : uses_)
    features.push_back({{"feature", feature}, {"first_seconds", use.first}, {"count", use.count}});
  const std::filesystem::path file = folder / "autoplay_summary.json";
  if (plat::WriteFileAtomic(file, plat::WriteJson(plat::Json{{"features", features}}) + "\n")) return true;
  plat::Log::Error("The automatic player's summary could not be written to " + file.string());
  return false;
}
