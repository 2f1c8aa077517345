#pragma once
// What the window tests share: a private Xvfb server, a fixture that opens
// the window on it, pictures read back from PNG files, golden pictures, and
// the real game booted on a data folder of its own.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/scenes.h"
#include "app/window/frame_layout.h"
#include "app/window/png_writer.h"
#include "app/window/scene_renderer.h"
#include "app/window/window_front_end.h"
#include "core/GameManager.h"
#include "platform/env.h"
#include "platform/files.h"
#include "platform/local_backend.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/popup.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "platform/screen_capture.h"
#include "platform/social_standin.h"
#include "playerdata/Json_Tutorial.h"
#include "support/TestPlayer.h"

namespace snugtest {

using namespace plat;
using namespace snugwin;

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* At(int x, int y) const { return &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
};

// Any PNG file, as 24-bit pixels.
inline std::optional<Picture> ReadPng(const std::filesystem::path& file) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return std::nullopt;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(raw);
  if (!rgb) return std::nullopt;
  Picture p{rgb->w, rgb->h, {}};
  p.rgb.resize(size_t(p.w) * size_t(p.h) * 3);
  for (int y = 0; y < p.h; ++y)
    std::memcpy(&p.rgb[size_t(y) * size_t(p.w) * 3], static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch,
                size_t(p.w) * 3);
  SDL_FreeSurface(rgb);
  return p;
}

inline size_t PaintedSamples(const Picture& pic);

inline WindowOptions Windowed(int width, int height) {
  WindowOptions o;
  o.width = width;
  o.height = height;
  o.vsync = false;
  return o;
}

inline UiLabel Label(const std::string& text, const std::string& font, int size) {
  UiLabel l;
  l.text = text;
  l.font = font;
  l.fontSize = size;
  return l;
}

// Pixels far from the picture's most common colour: a text's ink on whatever it is drawn over.
inline size_t InkPixels(const Picture& area, int distance = 120) {
  std::map<uint32_t, size_t> counts;
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) {
      const uint8_t* p = area.At(x, y);
      ++counts[uint32_t(p[0] >> 4) << 8 | uint32_t(p[1] >> 4) << 4 | uint32_t(p[2] >> 4)];
    }
  uint32_t common = 0;
  size_t most = 0;
  for (auto [c, n] : counts)
    if (n > most) most = n, common = c;
  const int r = int((common >> 8) & 15) * 16 + 8, g = int((common >> 4) & 15) * 16 + 8, b = int(common & 15) * 16 + 8;
  size_t ink = 0;
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) {
      const uint8_t* p = area.At(x, y);
      ink += std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) > distance;
    }
  return ink;
}

// A few sprites of the tests' own, and the art the game ships.
inline std::filesystem::path FixtureArt() {
  return std::filesystem::path(SNUGSHOP_GOLDEN_DIR).parent_path() / "art_fixture";
}
inline std::filesystem::path ShippedArt() { return Resources::Root() / "art"; }

inline Picture FromImage(const ScreenImage& image) { return Picture{image.width, image.height, image.rgb}; }

inline Picture Crop(const Picture& src, const Rect& r) {
  Picture out;
  int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
  out.w = std::min(src.w - x0, int(std::ceil(r.w)));
  out.h = std::min(src.h - y0, int(std::ceil(r.h)));
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.rgb.insert(out.rgb.end(), src.At(x0 + x, y0 + y), src.At(x0 + x, y0 + y) + 3);
  return out;
}

inline bool IsBackground(const uint8_t* px) {
  auto bg = SceneRenderer::kBackground;
  return std::abs(px[0] - bg.r) + std::abs(px[1] - bg.g) + std::abs(px[2] - bg.b) < 12;
}

inline bool Near(const uint8_t* px, SDL_Color c, int tolerance = 12) {
  return std::abs(px[0] - c.r) + std::abs(px[1] - c.g) + std::abs(px[2] - c.b) < tolerance;
}

// ---- A private X server. ----

// ---- A private X server. ----

class Xvfb {
 public:
  static std::string Find() {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/"})
      if (access((std::string(dir) + "Xvfb").c_str(), X_OK) == 0) return std::string(dir) + "Xvfb";
    return {};
  }
  bool Start() {
    std::string bin = Find();
    int fds[2];
    if (bin.empty() || pipe(fds) != 0) return false;
    pid_ = fork();
    // No reset when the last client leaves: a reset refuses the next test's window for a moment.
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, 2);
      execl(bin.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    return true;
  }
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// One scratch folder for this test process (data folders, sprite caches, captures),
// removed when the process ends so that runs do not fill the disk.
inline std::filesystem::path ProcessScratch() {
  struct Scratch {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("snug_window_" + std::to_string(getpid()));
    Scratch() { std::filesystem::create_directories(dir); }
    ~Scratch() {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  };
  static Scratch scratch;
  return scratch.dir;
}

// An empty folder of that name in the process's scratch folder.
inline std::filesystem::path FreshScratch(const std::filesystem::path& name) {
  const std::filesystem::path dir = ProcessScratch() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// ---- The demo scene. ----

class WindowHarness : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (Xvfb::Find().empty()) return;
    server_ = new Xvfb;
    if (!server_->Start()) return;
    setenv("DISPLAY", server_->display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);  // the same pixels on every machine
  }
  static void TearDownTestSuite() {
    if (server_) server_->Stop();
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    if (Xvfb::Find().empty()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(server_ && !server_->display().empty()) << "Xvfb did not start";
  }

  std::unique_ptr<WindowFrontEnd> Open(WindowOptions options = {}) {
    options.vsync = false;
    if (options.cacheDir.empty()) options.cacheDir = TempFile("sprite_cache");
    auto fe = std::make_unique<WindowFrontEnd>(rt, options);
    EXPECT_TRUE(fe->ok()) << (Log::Lines().empty() ? std::string() : Log::Lines().back());
    return fe;
  }

  SDL_Point WindowPointOf(WindowFrontEnd& fe, const GameObject* o) {
    const DrawItem* item = fe.layout().Find(o);
    EXPECT_NE(item, nullptr) << o->name << " was not drawn";
    if (!item) return {};
    return fe.ScreenToWindow({item->rect.CentreX(), item->rect.CentreY(), 0});
  }

  // A mouse click where the window drew an active object, then `frames`
  // steps; false when it is not active or was not drawn.
  bool ClickObject(WindowFrontEnd& fe, GameObject* obj, int frames = 3) {
    if (!obj || !obj->activeInHierarchy()) return false;
    fe.Frame(0);
    if (!fe.layout().Find(obj)) {
      ADD_FAILURE() << obj->name << " was not drawn";
      return false;
    }
    Tap(fe, WindowPointOf(fe, obj));
    for (int i = 0; i < frames; ++i) fe.Frame(Runtime::kFixedStep);
    return true;
  }
  // The same by name, or "Popup/Child" inside a shown popup, as the test
  // player finds it; false when nothing of that name is shown.
  bool ClickPath(WindowFrontEnd& fe, Runtime& rt, const std::string& path, int frames = 3) {
    return ClickObject(fe, TestPlayer(rt).Find(path), frames);
  }

  // What the window shows now, captured to a file of that name; it must not be blank.
  void ExpectPainted(WindowFrontEnd& fe, const char* name) {
    fe.Frame(0);
    const auto file = TempFile(name);
    EXPECT_TRUE(ScreenCapture::CaptureToPng(file));
    auto pic = ReadPng(file);
    ASSERT_TRUE(pic);
    EXPECT_GT(PaintedSamples(*pic), 20000u) << name << " is blank";
  }

  void PushButton(WindowFrontEnd& fe, Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = fe.windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
  }
  void PushMotion(WindowFrontEnd& fe, SDL_Point at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = fe.windowId();
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = at.x;
    e.motion.y = at.y;
    SDL_PushEvent(&e);
  }
  void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
  }
  void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  }
  void Tap(WindowFrontEnd& fe, SDL_Point at) {
    PushButton(fe, SDL_MOUSEBUTTONDOWN, at);
    PushButton(fe, SDL_MOUSEBUTTONUP, at);
    fe.Frame(0);
  }
  // Lets the window settle and drops what the server sent meanwhile, so only pushed events count.
  void Settle(WindowFrontEnd& fe) {
    for (int i = 0; i < 3; ++i) fe.Frame(0);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  std::filesystem::path TempFile(const std::string& name) { return ProcessScratch() / name; }

  Runtime rt;
  inline static Xvfb* server_ = nullptr;
};

// Shows every registered popup in turn, lets it settle, hands its name to `look`
// and closes it again.
inline void ShowEveryPopup(plat::Runtime& rt, const std::function<void(const std::string&)>& look) {
  for (const std::string& name : rt.popups().Names()) {
    plat::GameObject* popup = rt.popups().Get(name);
    if (!popup) continue;
    rt.popups().Show(popup);
    rt.RunFor(0.5);
    look(name);
    rt.popups().Hide(name);
    rt.RunFor(0.1);
  }
}

inline void ExpectMatchesGolden(const Picture& area, const char* file, const char* what) {
  const std::filesystem::path golden = std::filesystem::path(SNUGSHOP_GOLDEN_DIR) / file;
  if (std::getenv("SNUGSHOP_UPDATE_GOLDEN")) {
    ASSERT_TRUE(WriteFileBytes(golden, EncodeCompressedPng(area.w, area.h, area.rgb)));
    GTEST_SKIP() << "golden written to " << golden;
  }
  auto expected = ReadPng(golden);
  ASSERT_TRUE(expected) << golden << " is missing: run with SNUGSHOP_UPDATE_GOLDEN=1";
  ASSERT_EQ(expected->w, area.w);
  ASSERT_EQ(expected->h, area.h);
  double diff = 0;
  for (size_t i = 0; i < area.rgb.size(); ++i) diff += std::abs(int(area.rgb[i]) - int(expected->rgb[i]));
  EXPECT_LT(diff / double(area.rgb.size()), 6.0) << what << " does not look as it did";
}

struct GameOnDisk {
  explicit GameOnDisk(const std::filesystem::path& data, SystemLanguage language = SystemLanguage::Korean) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    env.dataDir = data;
    env.device.persistentDataPath = data;
    env.device.temporaryCachePath = data / "cache";
    env.device.InitIdentifier(data);
    env.device.systemLanguage = language;
    env.prefs = std::make_unique<Prefs>(data / "prefs.json");
    env.backend = std::make_unique<LocalBackend>(LocalBackend::DefaultFile(data));
    env.social = std::make_unique<SocialStandin>();
    RegisterScenes(rt);
  }
  bool MainStarted() const {
    return rt.activeScene() == "Main" && GameManager::instance &&
           !GameManager::instance->IsCoroutineRunning("GameInitialize");
  }
  // A new shop's tutorial is skipped with its dialogue's skip-all unless asked to stay in it.
  bool Boot(bool skipTutorial = true) {
    StartGame(rt);
    rt.Step();
    if (!rt.RunUntil([this] { return MainStarted(); }, 15)) return false;
    if (GameObject* skip = rt.FindActive("Btn_Allskip"); skip && skipTutorial) rt.Tap(skip);
    return true;
  }
  // A player past the tutorial, whose swipes are not gated.
  bool BootReturning() {
    if (!Boot() || !Json_Tutorial::instance) return false;
    Json_Tutorial::instance->Complete_Tutorial_All_Skip();
    env.prefs->SetInt("GetAttendReward", 1);
    rt.RunFor(1.0);
    rt.LoadScene(kTitleSceneIndex);
    rt.Step();
    return rt.RunUntil([this] { return MainStarted(); }, 15) && GameManager::instance->isGameInitialize;
  }

  Env env;  // before the runtime: the game's objects go while the facilities still exist
  Runtime rt;
};

inline bool OnScreen(const DrawItem* item) {
  return item && item->rect.x >= 0 && item->rect.y >= 0 && item->rect.x + item->rect.w <= kScreenWidth &&
         item->rect.y + item->rect.h <= kScreenHeight;
}

inline size_t PaintedSamples(const Picture& pic) {
  size_t painted = 0;
  for (int y = 0; y < pic.h; y += 4)
    for (int x = 0; x < pic.w; x += 4) painted += !IsBackground(pic.At(x, y));
  return painted;
}

}  // namespace snugtest
