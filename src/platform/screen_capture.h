#pragma once
// Reading what the player sees, for screenshots and sharing. A front end that
// draws installs the source; without one (headless) nothing can be read and
// the calls say so.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace plat {

struct ScreenImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // 24-bit, rows top to bottom
};

class ScreenCapture {
 public:
  using Source = std::function<std::optional<ScreenImage>()>;
  // PNG bytes of an image; empty when it cannot be encoded.
  using Encoder = std::function<std::vector<uint8_t>(const ScreenImage&)>;

  // The front end's reader of the frame as the scene stands now; empty to remove it.
  static void SetSource(Source source);
  static bool Available();
  // A front end's compressing encoder; empty: the platform's plain one.
  static void SetEncoder(Encoder encoder);

  // The whole screen; empty (and a log line) when there is no screen to read.
  static std::optional<ScreenImage> ReadScreen();
  // Reads the screen and writes it as a PNG file, replacing an earlier one;
  // false (and no file left there) when it fails.
  static bool CaptureToPng(const std::filesystem::path& file);
};

}  // namespace plat
