/*
 * Turns a folder of SVG texts and JSON books into two maps, one of drawings with their sizes and
 * one of drawing settings, and answers lookups by name. Load passes each readable file to AddSvg
 * or MergeBook, and ParseSize decides whether a drawing gets in, so a stored SVG has a positive
 * size. The maps are filled independently: a name may have settings without art or art without
 * settings. Lookups join them at call time, so a book may name frames whose SVGs are added later.
 */
#include "app/window/sprite_book.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace snugwin {
namespace {

// The leading blank in the pattern keeps "width" from matching inside "stroke-width". Reading
// stops at the first character that is not a digit or a dot, so width="24px" gives 24.
std::optional<float> Attribute(const std::string& tag, const char* name) {
  std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return std::nullopt;
  return std::strtof(m[1].str().c_str(), nullptr);
}

bool Finite(float v) { return std::isfinite(v); }

template <size_t N>
std::optional<std::array<float, N>> Numbers(const plat::Json& j) {
  if (!j.is_array() || j.size() != N) return std::nullopt;
  std::array<float, N> out{};
  for (size_t i = 0; i < N; ++i) {
    // Checked after the conversion, because a JSON number such as 1e300 is finite as a double but
    // infinite as a float. One bad element rejects the whole array.
    if (!j[i].is_number() || !Finite(j[i].get<float>())) return std::nullopt;
    out[i] = j[i].get<float>();
  }
  return out;
}

}  // namespace

std::optional<SvgSize> SpriteBook::ParseSize(const std::string& svgText) {
  auto open = svgText.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  auto close = svgText.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  // Limits the search to the root tag, so a width on a shape inside the drawing is not taken for
  // the drawing's own.
  const std::string tag = svgText.substr(open, close - open);
  static const std::regex viewBox(
      "viewBox\\s*=\\s*[\"']\\s*(-?[0-9.]+)[\\s,]+(-?[0-9.]+)[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)");
  std::smatch m;
  // Groups 3 and 4 are the width and height: "0 0 64 32" gives 64 x 32, and the origin is matched
  // but dropped. A box with a zero side falls through to the width and height attributes.
  if (std::regex_search(tag, m, viewBox)) {
    SvgSize s{std::strtof(m[3].str().c_str(), nullptr), std::strtof(m[4].str().c_str(), nullptr)};
    if (s.w > 0 && s.h > 0) return s;
  }
  auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
  if (w && h && *w > 0 && *h > 0) return SvgSize{*w, *h};
  return std::nullopt;
}

SpriteBook SpriteBook::Load(const std::filesystem::path& artDir) {
  SpriteBook book;
  book.folder_ = artDir;
  std::error_code ec;
  if (!std::filesystem::is_directory(artDir, ec)) return book;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(artDir, ec))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());  // books merge in name order, so a later file wins the same way every time
  for (const auto& file : files) {
    const std::string ext = file.extension().string();
    if (ext != ".svg" && ext != ".json") continue;
    auto text = plat::ReadFile(file);
    if (!text) {
      plat::Log::Error("Art: " + file.string() + " could not be read");
      continue;
    }
    if (ext == ".svg")
      book.AddSvg(file.stem().string(), std::move(*text));
    else
      book.MergeBook(*text, file.filename().string());
  }
  return book;
}

void SpriteBook::AddSvg(const std::string& name, std::string text) {
  auto size = ParseSize(text);
  if (!size) {
    plat::Log::Error("Art: " + name + ".svg has no viewBox or size; it is not drawn");
    return;
  }
  // Replaces an earlier drawing of the same name. The size is parsed before this, while the text
  // is still in place.
  svgs_[name] = SvgFile{std::move(text), *size};
}

bool SpriteBook::MergeBook(const std::string& jsonText, const std::string& source) {
  auto json = plat::ParseJson(jsonText);
  if (!json || !json->is_object()) {
    plat::Log::Error("Art: the sprite book " + source + " is not a JSON object; it is skipped");
    return false;
  }
  for (const auto& [name, value] : json->items()) {
    if (!value.is_object()) {
      plat::Log::Error("Art: " + source + ": the entry of " + name + " is not an object");
      continue;
    }
    // Entries merge field by field: a key that is absent or invalid here leaves what an earlier
    // book set, or the default.
    SpriteEntry& e = entries_[name];
    if (value.contains("slice")) {
      if (auto s = Numbers<4>(value["slice"]); s && std::all_of(s->begin(), s->end(), [](float v) { return v >= 0; }))
        e.slice = s;
      else
        plat::Log::Error("Art: " + source + ": " + name + "'s slice is not four numbers");
    }
    if (value.contains("pivot")) {
      // Out-of-range pivots are pulled in instead of rejected: [0.5, 1.2] becomes [0.5, 1].
      if (auto p = Numbers<2>(value["pivot"]))
        e.pivot = {std::clamp((*p)[0], 0.0f, 1.0f), std::clamp((*p)[1], 0.0f, 1.0f)};
      else
        plat::Log::Error("Art: " + source + ": " + name + "'s pivot is not two numbers");
    }
    if (value.contains("frames") && value["frames"].is_array()) {
      // A later book's frames replace the earlier list and are not appended to it, so an empty
      // array ends a cycle.
      e.frames.clear();
      for (const auto& f : value["frames"])
        if (f.is_string()) e.frames.push_back(f.get<std::string>());
    }
    if (value.contains("frameTime") && value["frameTime"].is_number()) {
      float t = value["frameTime"].get<float>();
      // FrameAt divides by this, so zero and negative times keep the previous value.
      if (Finite(t) && t > 0) e.frameTime = t;
    }
  }
  return true;
}

bool SpriteBook::HasArt(const std::string& name) const {
  if (name == kSolid || svgs_.count(name)) return true;
  auto it = entries_.find(name);
  // The empty check is needed because all_of is true for an empty list, which would give art to a
  // name that has only settings.
  if (it == entries_.end() || it->second.frames.empty()) return false;
  return std::all_of(it->second.frames.begin(), it->second.frames.end(),
                     [this](const std::string& f) { return svgs_.count(f) > 0; });
}

const SpriteEntry& SpriteBook::Entry(const std::string& name) const {
  static const SpriteEntry kPlain;
  auto it = entries_.find(name);
  return it == entries_.end() ? kPlain : it->second;
}

const std::string* SpriteBook::Svg(const std::string& name) const {
  auto it = svgs_.find(name);
  return it == svgs_.end() ? nullptr : &it->second.text;
}

// A name's own SVG wins; a pure frame cycle takes its first frame's size, and a name with neither
// gives 0 x 0.
SvgSize SpriteBook::Size(const std::string& name) const {
  auto it = svgs_.find(name);
  if (it != svgs_.end()) return it->second.size;
  const SpriteEntry& e = Entry(name);
  if (!e.frames.empty()) {
    if (auto f = svgs_.find(e.frames.front()); f != svgs_.end()) return f->second.size;
  }
  return {};
}

const std::string& SpriteBook::FrameAt(const std::string& name, double seconds) const {
  const SpriteEntry& e = Entry(name);
  if (e.frames.empty()) return name;
  auto n = long(e.frames.size());
  // Time before zero counts as zero, so the index is not negative. With three frames of 0.15 s,
  // 0.5 s is step 3, which wraps to frame 0.
  long i = long(std::floor(std::max(0.0, seconds) / double(e.frameTime))) % n;
  const std::string& frame = e.frames[size_t(i)];
  // May return a reference to the caller's own `name`, so that string must outlive the result.
  return svgs_.count(frame) ? frame : name;
}

std::vector<std::string> SpriteBook::SvgNames() const {
  std::vector<std::string> out;
  for (const auto& [name, svg] : svgs_) out.push_back(name);
  return out;
}

}  // namespace snugwin
