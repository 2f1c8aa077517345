#pragma once
// The art folder: one SVG per sprite name (frames as "<Sprite>@1.svg", ...)
// and every "*.json" sprite book beside them, merged. Knows which names have
// art and how each is drawn; reads no pixels.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace snugwin {

struct SpriteEntry {
  // Nine-slice borders [left, top, right, bottom] in viewBox units; none: drawn "contain".
  std::optional<std::array<float, 4>> slice;
  std::array<float, 2> pivot{0.5f, 1.0f};  // 0..1 of the image, y down: where squash, sway and turns hinge
  std::vector<std::string> frames;         // a frame cycle, as sprite names
  float frameTime = 0.15f;
};

struct SvgSize {
  float w = 0, h = 0;
};

class SpriteBook {
 public:
  // The name with no art that fills its object's box with the object's colour.
  static constexpr const char* kSolid = "Solid";

  SpriteBook() = default;
  // Reads the folder; a missing folder is an empty book, a broken book file
  // or SVG is logged and skipped.
  static SpriteBook Load(const std::filesystem::path& artDir);

  // True for a name with an SVG (or a frame cycle whose frames have one) and for Solid.
  bool HasArt(const std::string& name) const;
  const SpriteEntry& Entry(const std::string& name) const;
  // The SVG text and its viewBox size; null for a name without an SVG.
  const std::string* Svg(const std::string& name) const;
  SvgSize Size(const std::string& name) const;
  // The sprite shown at `seconds` of a frame cycle (the name itself without one).
  const std::string& FrameAt(const std::string& name, double seconds) const;

  std::vector<std::string> SvgNames() const;
  const std::filesystem::path& folder() const { return folder_; }

  // Merges one book's text into this one; false (and a log line) when it is not a book.
  bool MergeBook(const std::string& jsonText, const std::string& source);
  void AddSvg(const std::string& name, std::string text);

  // The viewBox (or width and height) of an SVG's root; none when it has neither.
  static std::optional<SvgSize> ParseSize(const std::string& svgText);

 private:
  struct SvgFile {
    std::string text;
    SvgSize size;
  };
  std::filesystem::path folder_;
  std::map<std::string, SvgFile> svgs_;
  std::map<std::string, SpriteEntry> entries_;
};

}  // namespace snugwin
