/*
 * Runs the desktop window: SDL events go in, the runtime advances, and the scene is drawn into a
 * texture of fixed reference size that is scaled onto the window. Run paces the loop around Frame,
 * which handles input, advances the game, pumps sound, rebuilds the layout and draws only when the
 * picture's digest differs from the one shown. Pointer events are therefore tested against the
 * layout built before them. renderer_ doubles as the sign that start-up succeeded: it is set only
 * once the frame texture exists, and the parts that draw or take input are created after it.
 */
#include "app/window/window_front_end.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/window/png_writer.h"
#include "app/window/pointer_router.h"
#include "app/window/scene_renderer.h"
#include "app/window/sdl_audio_backend.h"
#include "app/window/sprite_atlas.h"
#include "app/window/sprite_book.h"
#include "app/window/text_cache.h"
#include "app/window/text_entry.h"
#include "platform/camera.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/runtime.h"

namespace snugwin {
namespace {
constexpr int kW = int(plat::kScreenWidth), kH = int(plat::kScreenHeight);
constexpr double kDefaultRate = 60, kLeastRate = 30, kMostRate = 240;
// After this long with nothing moving but breathing and blinking, the loop looks less often (input still
// wakes it at once): a still screen costs next to nothing, such small motions keep a smooth enough pace,
// and the first frame of a change waits at most 1/kRestRate s.
constexpr double kRestAfterSeconds = 1.0, kRestRate = 20;

// A render node is what a GPU driver offers; without one, GL is emulated on
// the CPU, slower and heavier than SDL's own software renderer.
bool HasGpu() {
  // With an error code, a missing /dev/dri gives an empty walk and the answer false, not an
  // exception.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

std::filesystem::path CacheDirFor(const WindowOptions& options) {
  if (!options.cacheDir.empty()) return options.cacheDir;
  if (plat::Env::HasCurrent() && !plat::Env::Current().dataDir.empty())
    return plat::Env::Current().dataDir / "sprite_cache";
  return {};
}
}  // namespace

// An early return leaves renderer_ null, so ok() is false and the destructor frees whatever was
// made by then. Fonts that fail to start are only logged; the window goes on without them.
WindowFrontEnd::WindowFrontEnd(plat::Runtime& rt, const WindowOptions& options) : rt_(rt) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    plat::Log::Error(std::string("Window: SDL did not start: ") + SDL_GetError());
    return;
  }
  if (TTF_Init() != 0) plat::Log::Error(std::string("Window: fonts did not start: ") + TTF_GetError());
  window_ = SDL_CreateWindow("snugshop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    plat::Log::Error(std::string("Window: no window: ") + SDL_GetError());
    return;
  }
  // The hints are read when the renderer is created, so they are set before that. A driver already
  // chosen through the hint is kept.
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !HasGpu()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Software drawing is shown through the window's own surface, not through an emulated GL texture.
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
      driver && std::string(driver) == "software" && !SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = SDL_CreateRenderer(window_, -1, flags);
  // The second try asks for software drawing without vsync. Both tries ask for target textures,
  // because the scene is drawn into frame_ and not straight to the window.
  if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!r) {
    plat::Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
    return;
  }
  frame_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
  if (!frame_) {
    plat::Log::Error(std::string("Window: no frame texture: ") + SDL_GetError());
    // renderer_ is not set yet, so the destructor would not free this one.
    SDL_DestroyRenderer(r);
    return;
  }
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);  // opaque: shown by a copy, not a blend
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  // Asking for vsync does not mean getting it, so the flag is read back from the renderer.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  renderer_ = r;
  fonts_ = std::make_unique<FontBook>();
  texts_ = std::make_unique<TextCache>(renderer_, *fonts_);
  book_ = std::make_unique<SpriteBook>(
      SpriteBook::Load(options.artDir.empty() ? plat::Resources::Root() / "art" : options.artDir));
  atlas_ = std::make_unique<SpriteAtlas>(renderer_, *book_, CacheDirFor(options));
  scene_ = std::make_unique<SceneRenderer>(renderer_, *texts_, *book_, *atlas_);
  pointer_ = std::make_unique<PointerRouter>(rt_, input_);
  typing_ = std::make_unique<TextEntry>();
  if (auto device = SdlAudioBackend::Open()) audio_.SetBackend(std::move(device));
  // The source captures this object, so the destructor has to take it back.
  plat::ScreenCapture::SetSource([this] { return RenderAndRead(); });
  plat::ScreenCapture::SetEncoder(
      [](const plat::ScreenImage& image) { return EncodeCompressedPng(image.width, image.height, image.rgb); });
  plat::Log::Info(std::string("Window: drawing with ") + info.name + (vsync_ ? ", vsync" : ""));
}

// Goes in reverse order of creation: parts that hold references go before what they refer to,
// fonts close before TTF_Quit, and the renderer goes before its window. The capture hooks are
// cleared only if this window got far enough to set them.
WindowFrontEnd::~WindowFrontEnd() {
  if (renderer_) {
    plat::ScreenCapture::SetSource({});
    plat::ScreenCapture::SetEncoder({});
  }
  // audio_ itself is destroyed after this body, when SDL is already shut down, so its backend is
  // dropped here.
  audio_.SetBackend(nullptr);
  typing_.reset();
  pointer_.reset();
  scene_.reset();
  atlas_.reset();
  book_.reset();
  texts_.reset();
  fonts_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

uint32_t WindowFrontEnd::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

// The largest centred box of the reference shape that fits. For 1000 x 800 the scale is
// min(1000/720, 800/1280) = 0.625, which gives a box of 450 x 800 at x = 275.
SDL_Rect WindowFrontEnd::Letterbox(int outW, int outH) const {
  float s = std::min(float(outW) / kW, float(outH) / kH);
  int w = int(std::lround(kW * s)), h = int(std::lround(kH * s));
  return {(outW - w) / 2, (outH - h) / 2, w, h};
}

// Uses the window's size, not the renderer's output size, because mouse positions come in window
// units. In a 1000 x 800 window x = 500 becomes (500 - 275) * 720 / 450 = 360. Points on the bars
// are not clamped and land outside the reference screen.
plat::Vec3 WindowFrontEnd::WindowToScreen(int x, int y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_Rect box = Letterbox(ww, wh);
  // A window shrunk to nothing would otherwise divide by zero.
  if (box.w == 0 || box.h == 0) return {};
  return {float(x - box.x) * kW / float(box.w), float(y - box.y) * kH / float(box.h), 0};
}

SDL_Point WindowFrontEnd::ScreenToWindow(const plat::Vec3& p) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_Rect box = Letterbox(ww, wh);
  return {box.x + int(std::lround(p.x * float(box.w) / kW)), box.y + int(std::lround(p.y * float(box.h) / kH))};
}

void WindowFrontEnd::HandleEvent(const SDL_Event& e) {
  // The edit comes first, so a space typed into a field does not also press the game's Space key.
  if (typing_->Handle(e)) return;
  switch (e.type) {
    case SDL_QUIT: Close(); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Close(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: uncovered_ = true; break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        typing_->PressedOn(pointer_->Down(WindowToScreen(e.button.x, e.button.y), layout_).get());
      break;
    case SDL_MOUSEMOTION: pointer_->Move(WindowToScreen(e.motion.x, e.motion.y), layout_); break;
    // A flipped direction means SDL reports the opposite sign, so it is turned back. preciseY
    // keeps the fractions of a notch that smooth wheels and touchpads send.
    case SDL_MOUSEWHEEL: {
      // Where the wheel turned, not where the pointer was last seen moving.
      const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      pointer_->Wheel(WindowToScreen(e.wheel.mouseX, e.wheel.mouseY), notches, layout_);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        typing_->Clicked(pointer_->Up(WindowToScreen(e.button.x, e.button.y), layout_).get());
      break;
    case SDL_KEYDOWN:
      // A held key counts as one press.
      if (e.key.repeat) break;
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE: rt_.PressKey(plat::Key::Escape); break;
        case SDLK_c: rt_.PressKey(plat::Key::C); break;
        case SDLK_SPACE: rt_.PressKey(plat::Key::Space); break;
        case SDLK_a: rt_.PressKey(plat::Key::A); break;
        default: break;
      }
      break;
    default: break;
  }
}

// Only marks the end and pauses the game, once however often it is called; the window itself stays
// until the destructor. It reads atlas_, so callers must have checked ok() first.
void WindowFrontEnd::Close() {
  if (closed_) return;
  closed_ = true;
  plat::Log::Info("Window: " + std::to_string(frameStats_.frames) + " frames, " + std::to_string(frameStats_.drawn) +
                  " drawn; sprites on " + std::to_string(atlas_->livePages()) + " pages and " +
                  std::to_string(atlas_->liveOwnTextures()) + " textures of their own");
  rt_.SetPaused(true);
}

double WindowFrontEnd::DisplayRate() const {
  SDL_DisplayMode mode{};
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
  // A display reporting 144 gives 144, one reporting 24 gives 30 and one reporting 360 gives 240.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return kDefaultRate;
  return std::clamp(double(mode.refresh_rate), kLeastRate, kMostRate);
}

void WindowFrontEnd::BuildLayout() {
  layout_ = FrameLayout::Build(
      rt_, plat::Camera::MainView(), [this](const TextRequest& request) { return texts_->Fit(request); }, book_.get());
}

void WindowFrontEnd::Render() {
  BuildLayout();
  SDL_SetRenderTarget(renderer_, frame_);
  scene_->Draw(layout_, typing_->focused(), rt_.time());
  // Back to the window as target, or Present would draw into the frame texture.
  SDL_SetRenderTarget(renderer_, nullptr);
}

void WindowFrontEnd::Present() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Rect box = Letterbox(ow, oh);
  // Only the bars beside the picture are cleared: the picture covers the rest.
  const SDL_Rect bars[4] = {{0, 0, ow, box.y},
                            {0, box.y + box.h, ow, oh - box.y - box.h},
                            {0, box.y, box.x, box.h},
                            {box.x + box.w, box.y, ow - box.x - box.w, box.h}};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Bars without area are skipped: at 1000 x 800 the top and bottom ones have height 0, and only
  // the two 275 wide at the sides are filled.
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  SDL_RenderCopy(renderer_, frame_, nullptr, &box);
  SDL_RenderPresent(renderer_);
}

std::optional<plat::ScreenImage> WindowFrontEnd::RenderAndRead() {
  if (!ok()) return std::nullopt;
  Render();
  return ReadShown();
}

// Reads the frame texture and not the window, so the image has the reference size whatever the
// window's size, and no bars.
std::optional<plat::ScreenImage> WindowFrontEnd::ReadShown() {
  if (!ok()) return std::nullopt;
  // Three bytes a pixel with no padding between rows, matching the pitch of kW * 3 given to the
  // read.
  plat::ScreenImage image{kW, kH, std::vector<uint8_t>(size_t(kW) * kH * 3)};
  SDL_SetRenderTarget(renderer_, frame_);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), kW * 3);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (rc != 0) {
    plat::Log::Error(std::string("Window: the frame could not be read: ") + SDL_GetError());
    return std::nullopt;
  }
  return image;
}

bool WindowFrontEnd::Frame(double realSeconds) {
  if (!ok() || closed_) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // A close among the events has already paused the game, so it is not advanced again.
  if (!closed_) rt_.Advance(realSeconds);
  if (rt_.quitRequested()) Close();
  if (closed_) return false;
  audio_.Pump();
  ++frameStats_.frames;
  BuildLayout();
  // The layout is built every frame (taps read it); the picture only when it would change.
  const SceneRenderer::Digest look = scene_->Look(layout_, typing_->focused(), rt_.time());
  // Counted before the early return below, since Run uses this counter to tell whether the screen
  // is at rest.
  if (look.layout != lastLayout_) ++frameStats_.changed;
  lastLayout_ = look.layout;
  if (look.picture == shownLook_ && !uncovered_) return true;
  // Only where the picture changed is drawn again.
  const std::optional<Rect> moved = uncovered_ ? std::nullopt : scene_->ChangedSinceDrawn();
  if (moved) ++frameStats_.partial;
  // No rectangle means the whole picture is drawn. An empty one means frame_ already holds the
  // picture, so it is only shown.
  if (!moved || !moved->Empty()) {
    SDL_SetRenderTarget(renderer_, frame_);
    scene_->DrawLooked(layout_, typing_->focused(), rt_.time(), moved);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  Present();
  // Recorded only after presenting, so the digest stands for what the window really holds.
  shownLook_ = look.picture;
  uncovered_ = false;
  ++frameStats_.drawn;
  return true;
}

int WindowFrontEnd::Run(const RunOptions& options) {
  if (!ok()) return 1;
  const bool capture = !options.screenshot.empty();
  const Uint64 hz = SDL_GetPerformanceFrequency();
  const double tick = 1.0 / double(hz);
  // With a counter of 1,000,000,000 ticks a second and a 60 Hz display, period is 16,666,666 ticks
  // and restPeriod 50,000,000, which is 50 ms.
  const Uint64 period = Uint64(double(hz) / DisplayRate()), restPeriod = Uint64(double(hz) / kRestRate);
  const Uint64 restAfter = Uint64(double(hz) * kRestAfterSeconds);
  Uint64 last = SDL_GetPerformanceCounter(), next = last, lastChanged = last;
  while (true) {
    // The small allowance covers rounding: steps that should add up to 2 may come to 1.9999999999.
    // The test stands before Frame, and the capture renders the scene itself, so it needs no frame
    // drawn beforehand.
    if (capture && rt_.unscaledTime() + 1e-9 >= options.screenshotAfter) {
      bool written = plat::ScreenCapture::CaptureToPng(options.screenshot);
      Close();
      return written ? 0 : 1;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = double(now - last) * tick;
    last = now;
    // Kept to see whether the coming frame changes the layout. If that frame ends the loop before
    // the screenshot is taken, the run returns 1.
    const uint64_t changed = frameStats_.changed;
    // A screenshot run takes one fixed step a frame, so its picture does not depend on the machine.
    if (!Frame(capture ? plat::Runtime::kFixedStep : elapsed)) return capture ? 1 : 0;
    if (capture) continue;
    if (frameStats_.changed != changed) lastChanged = now;
    // Paced here whatever the renderer says of vsync (the software one says so and never waits); a
    // display that does wait leaves nothing to sleep. Frames missed are not made up in a burst.
    const bool resting = now - lastChanged > restAfter;
    // Counted from the last deadline and not from now, so small delays in waking do not add up.
    next += resting ? restPeriod : period;
    now = SDL_GetPerformanceCounter();
    if (now >= next) {
      next = now;
      continue;
    }
    // Rounded down to whole milliseconds: 16.67 ms left becomes a wait of 16, so the rounding
    // never makes a frame late.
    const int ms = int(double(next - now) * tick * 1000.0);
    // At rest the wait also ends at the first event. The null pointer leaves that event in the
    // queue, where the next Frame polls it.
    if (!resting) {
      SDL_Delay(Uint32(ms));
    } else if (SDL_WaitEventTimeout(nullptr, ms)) {
      next = SDL_GetPerformanceCounter();  // input does not wait for the next look
    }
  }
}

}  // namespace snugwin
