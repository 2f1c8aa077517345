#pragma once
// The desktop window: draws the runtime's scene on a phone-shaped reference
// screen (720 x 1280, scaled into the window with bars), feeds it real time,
// turns mouse and keys into taps, swipes, scrolls and key presses (or typing, while an
// input field is being edited), plays its sound and serves screen captures
// (compressed PNG). One at a time. Where the machine has no GPU it draws with
// SDL's software renderer, which is the faster one there.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/window/frame_layout.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/screen_capture.h"

namespace plat {
class Runtime;
}

namespace snugwin {

class FontBook;
class TextCache;
class SpriteBook;
class SpriteAtlas;
class SceneRenderer;
class PointerRouter;
class TextEntry;

struct WindowOptions {
  int width = 450, height = 800;  // the window; the picture keeps the phone's shape inside it
  bool vsync = true;
  // Empty: resources/art, and the data folder's "sprite_cache" (none without a data folder).
  std::filesystem::path artDir, cacheDir;
};

struct RunOptions {
  std::filesystem::path screenshot;  // empty: play until the window closes or the game quits
  double screenshotAfter = 0;        // seconds on the runtime's clock
};

class WindowFrontEnd {
 public:
  explicit WindowFrontEnd(plat::Runtime& rt, const WindowOptions& options = {});
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // False when SDL, the window or its renderer could not start (logged).
  bool ok() const { return renderer_ != nullptr; }

  // One frame: input, `realSeconds` into the runtime, sound, and drawing
  // when the picture would differ from the one shown (or the window was
  // uncovered). False once the window was closed or the game quit; the game is
  // paused first, so it saves.
  bool Frame(double realSeconds);
  // Frames at the display's rate at most until the end, the game fed the real
  // time between them; 0 on a normal end, 1 when a requested screenshot could
  // not be written.
  int Run(const RunOptions& options);

  struct FrameStats {
    uint64_t frames = 0, drawn = 0;  // frames run; those that drew and showed a picture
    uint64_t changed = 0;            // those whose layout changed, not only a motion or a frame cycle
    uint64_t partial = 0;            // those drawn only where the picture changed
  };
  const FrameStats& frameStats() const { return frameStats_; }
  // Frames a second the display shows, as the system reports it (60 when it does not).
  double DisplayRate() const;

  // Reference screen <-> window pixels.
  plat::Vec3 WindowToScreen(int x, int y) const;
  SDL_Point ScreenToWindow(const plat::Vec3& p) const;
  uint32_t windowId() const;

  // Draws the scene as it stands now into the reference-sized frame, not yet shown.
  void Render();
  // Draws the scene as it stands now and reads the picture back.
  std::optional<plat::ScreenImage> RenderAndRead();
  // The picture the last frame showed, as it is (not drawn again).
  std::optional<plat::ScreenImage> ReadShown();
  const FrameLayout& layout() const { return layout_; }
  TextCache& texts() { return *texts_; }
  const SpriteBook& book() const { return *book_; }
  SpriteAtlas& atlas() { return *atlas_; }
  plat::Input& input() { return input_; }
  plat::Audio& audio() { return audio_; }

 private:
  void HandleEvent(const SDL_Event& e);
  void BuildLayout();
  void Present();
  SDL_Rect Letterbox(int outW, int outH) const;
  void Close();

  plat::Runtime& rt_;
  plat::Input input_;
  plat::Audio audio_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  bool vsync_ = false;
  bool closed_ = false;
  bool uncovered_ = true;   // the window needs its picture again, changed or not
  uint64_t shownLook_ = 0;  // the digest of the picture in the window
  uint64_t lastLayout_ = 0;
  FrameStats frameStats_;
  std::unique_ptr<FontBook> fonts_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SpriteBook> book_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<PointerRouter> pointer_;
  std::unique_ptr<TextEntry> typing_;
  FrameLayout layout_;
};

}  // namespace snugwin
