/*
 * Reads the screen through an installed source and turns the picture into PNG bytes through an
 * installed encoder or the built-in one. Both slots are statics shared by the whole process, and
 * an empty function in either means none is installed. CaptureToPng removes the old file, reads,
 * encodes and writes, in that order, and stops at the first step that fails.
 */
#include "platform/screen_capture.h"

#include "platform/log.h"
#include "platform/png.h"

namespace plat {
namespace {
// Built on the first call, so a source can be installed even while other statics are still being
// initialised.
ScreenCapture::Source& InstalledSource() {
  static ScreenCapture::Source source;
  return source;
}
ScreenCapture::Encoder& InstalledEncoder() {
  static ScreenCapture::Encoder encoder;
  return encoder;
}
}  // namespace

void ScreenCapture::SetEncoder(Encoder encoder) { InstalledEncoder() = std::move(encoder); }

void ScreenCapture::SetSource(Source source) { InstalledSource() = std::move(source); }

bool ScreenCapture::Available() { return bool(InstalledSource()); }

std::optional<ScreenImage> ScreenCapture::ReadScreen() {
  if (!InstalledSource()) {
    Log::Error("Screen capture is not available: there is no window");
    return std::nullopt;
  }
  auto image = InstalledSource()();
  if (!image) Log::Error("Screen capture failed: the frame could not be read");
  return image;
}

bool ScreenCapture::CaptureToPng(const std::filesystem::path& file) {
  // An earlier capture must never pass for this one, whatever fails below.
  std::error_code ec;
  // Removing a file that is not there sets no error, so a first capture passes; only a failed
  // deletion stops here.
  if (std::filesystem::remove(file, ec); ec) {
    Log::Error("Screen capture: the earlier capture " + file.string() + " could not be removed: " + ec.message());
    return false;
  }
  auto image = ReadScreen();
  if (!image) return false;
  auto png = InstalledEncoder() ? InstalledEncoder()(*image) : EncodePng(image->width, image->height, 3, image->rgb);
  if (png.empty()) {
    Log::Error("Screen capture: the frame could not be encoded");
    return false;
  }
  if (!WriteFileBytes(file, png)) {
    Log::Error("Screen capture: " + file.string() + " could not be written");
    std::filesystem::remove(file, ec);  // a half-written file is no capture
    return false;
  }
  Log::Info("Screen captured to " + file.string());
  return true;
}

}  // namespace plat
