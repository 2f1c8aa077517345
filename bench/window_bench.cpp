// The window under a private Xvfb: a start with a cold and with a warm sprite
// cache, and one frame of a busy shop, with SDL's software renderer and with
// GL where the server offers it. The art is a generated stand-in set: one
// drawing with the shapes our art uses (gradient body, outline, face) for
// every sprite name the main scene shows, so the figures hold for any art of
// that kind.
#include <benchmark/benchmark.h>

#include <fstream>
#include <set>

#include "app/common/AutoPlayer.h"
#include "app/window/sprite_atlas.h"
#include "platform/random.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

std::filesystem::path Scratch(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("snug_window_bench_" + std::to_string(getpid())) / name;
}

std::string StandInSvg(const std::string& name) {
  const bool room = name.rfind("Room_", 0) == 0 && name.find("_Floor") != std::string::npos;
  const int w = room ? 720 : 256, h = room ? 1280 : 256;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " +
                    std::to_string(h) +
                    "\"><defs><radialGradient id=\"g\" cx=\"0.35\" cy=\"0.3\" r=\"0.8\">"
                    "<stop offset=\"0\" stop-color=\"#fff6e8\"/><stop offset=\"1\" stop-color=\"#f2c46d\"/>"
                    "</radialGradient></defs>";
  if (room) {
    svg +=
        "<rect width=\"720\" height=\"1280\" fill=\"#bfe3d0\"/><rect y=\"420\" width=\"720\" height=\"860\" "
        "fill=\"#f6ead8\"/>";
    for (int i = 0; i < 12; ++i)
      svg += "<rect x=\"0\" y=\"" + std::to_string(440 + i * 70) + "\" width=\"720\" height=\"4\" fill=\"#e8d5bb\"/>";
  } else {
    svg +=
        "<ellipse cx=\"128\" cy=\"244\" rx=\"80\" ry=\"10\" fill=\"#000\" opacity=\"0.18\"/>"
        "<path d=\"M40 236 C40 150 80 110 128 110 C176 110 216 150 216 236 Z\" fill=\"url(#g)\" "
        "stroke=\"#6b4f4f\" stroke-width=\"6\" stroke-linejoin=\"round\"/>"
        "<circle cx=\"128\" cy=\"100\" r=\"70\" fill=\"url(#g)\" stroke=\"#6b4f4f\" stroke-width=\"6\"/>"
        "<ellipse cx=\"104\" cy=\"96\" rx=\"8\" ry=\"12\" fill=\"#5a4040\"/>"
        "<ellipse cx=\"152\" cy=\"96\" rx=\"8\" ry=\"12\" fill=\"#5a4040\"/>"
        "<ellipse cx=\"90\" cy=\"122\" rx=\"12\" ry=\"7\" fill=\"#ef8a7a\" opacity=\"0.6\"/>"
        "<ellipse cx=\"166\" cy=\"122\" rx=\"12\" ry=\"7\" fill=\"#ef8a7a\" opacity=\"0.6\"/>"
        "<path d=\"M116 128 Q128 138 140 128\" fill=\"none\" stroke=\"#5a4040\" stroke-width=\"3\" "
        "stroke-linecap=\"round\"/>";
  }
  return svg + "<!-- " + name + " -->\n</svg>\n";
}

// A private server and a stand-in art folder for every name the busy shop shows.
struct Stage {
  Xvfb server;
  std::filesystem::path art = Scratch("art");
  bool ok = false;

  Stage() {
    if (!server.Start()) return;
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::remove_all(art);
    std::filesystem::create_directories(art);
    auto game = BusyShop("names");
    WindowFrontEnd fe(game->rt, Options(Scratch("names_cache")));
    if (!fe.ok()) return;
    fe.Frame(0);
    std::set<std::string> names;
    for (const auto& it : fe.layout().items())
      if (it.placeholder) names.insert(it.sprite);
    for (const auto& n : names) std::ofstream(art / (n + ".svg")) << StandInSvg(n);
    ok = true;
  }
  ~Stage() {
    server.Stop();
    std::error_code ec;
    std::filesystem::remove_all(Scratch(""), ec);
  }

  WindowOptions Options(const std::filesystem::path& cache) const {
    WindowOptions o = Windowed(450, 800);
    o.artDir = art;
    o.cacheDir = cache;
    return o;
  }

  // A new shop after ten minutes of automatic play: guests walking, seated and served.
  static std::unique_ptr<GameOnDisk> BusyShop(const std::string& name) {
    Random::Seed(7);
    auto game = std::make_unique<GameOnDisk>(Scratch(name));
    if (!game->Boot()) return game;
    AutoPlayer player(game->rt);
    player.PlayFor(600);
    return game;
  }
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

void UseRenderer(const char* driver) { setenv("SDL_RENDER_DRIVER", driver, 1); }

// Opening the window on a running shop and drawing its first frame.
void Start(benchmark::State& state, bool warm) {
  Stage& stage = TheStage();
  if (!stage.ok) return state.SkipWithError("Xvfb or the window did not start");
  UseRenderer("software");
  auto game = Stage::BusyShop(warm ? "warm" : "cold");
  const auto cache = Scratch(warm ? "warm_cache" : "cold_cache");
  int rasterised = 0, fromCache = 0;
  if (warm) WindowFrontEnd(game->rt, stage.Options(cache)).RenderAndRead();
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      std::filesystem::remove_all(cache);
      state.ResumeTiming();
    }
    WindowFrontEnd fe(game->rt, stage.Options(cache));
    fe.RenderAndRead();
    rasterised = fe.atlas().stats().rasterised;
    fromCache = fe.atlas().stats().fromCache;
  }
  state.counters["rasterised"] = rasterised;
  state.counters["from_cache"] = fromCache;
}

void BM_WindowStartColdCache(benchmark::State& state) { Start(state, false); }
void BM_WindowStartWarmCache(benchmark::State& state) { Start(state, true); }

// The same start without art: what the window costs by itself.
void BM_WindowStartNoArt(benchmark::State& state) {
  Stage& stage = TheStage();
  if (!stage.ok) return state.SkipWithError("Xvfb or the window did not start");
  UseRenderer("software");
  auto game = Stage::BusyShop("bare");
  WindowOptions o = Windowed(450, 800);
  o.artDir = Scratch("no_art");
  for (auto _ : state) {
    WindowFrontEnd fe(game->rt, o);
    fe.RenderAndRead();
  }
}

// One frame of the busy shop once everything is cached, a fixed step of the game apart from the last:
// input, the step, layout, drawing, showing. `drawn` is the share of frames that drew.
void BM_BusyFrame(benchmark::State& state, const char* driver) {
  Stage& stage = TheStage();
  if (!stage.ok) return state.SkipWithError("Xvfb or the window did not start");
  UseRenderer(driver);
  auto game = Stage::BusyShop(std::string("frame_") + driver);
  WindowFrontEnd fe(game->rt, stage.Options(Scratch("frame_cache")));
  if (!fe.ok()) return state.SkipWithError("no such renderer here");
  for (int i = 0; i < 10; ++i) fe.Frame(Runtime::kFixedStep);
  size_t items = fe.layout().items().size();
  const auto before = fe.frameStats();
  for (auto _ : state) fe.Frame(Runtime::kFixedStep);
  state.counters["items"] = double(items);
  state.counters["drawn"] =
      double(fe.frameStats().drawn - before.drawn) / double(fe.frameStats().frames - before.frames);
}
void BM_BusyFrameSoftware(benchmark::State& state) { BM_BusyFrame(state, "software"); }

// A frame in which nothing changed (no game time passed): input, layout and the look, nothing drawn.
void BM_UnchangedFrameSoftware(benchmark::State& state) {
  Stage& stage = TheStage();
  if (!stage.ok) return state.SkipWithError("Xvfb or the window did not start");
  UseRenderer("software");
  auto game = Stage::BusyShop("unchanged");
  WindowFrontEnd fe(game->rt, stage.Options(Scratch("frame_cache")));
  for (int i = 0; i < 10; ++i) fe.Frame(0);
  const auto before = fe.frameStats();
  for (auto _ : state) fe.Frame(0);
  if (fe.frameStats().drawn != before.drawn) state.SkipWithError("a frame without change drew");
}

// Only the layout and the drawing into the frame, without showing it in the window.
void BM_BusyDrawSoftware(benchmark::State& state) {
  Stage& stage = TheStage();
  if (!stage.ok) return state.SkipWithError("Xvfb or the window did not start");
  UseRenderer("software");
  auto game = Stage::BusyShop("draw");
  WindowFrontEnd fe(game->rt, stage.Options(Scratch("frame_cache")));
  for (int i = 0; i < 10; ++i) fe.Frame(Runtime::kFixedStep);
  for (auto _ : state) fe.Render();
}
void BM_BusyFrameOpenGL(benchmark::State& state) { BM_BusyFrame(state, "opengl"); }

BENCHMARK(BM_WindowStartNoArt)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowStartColdCache)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowStartWarmCache)->Unit(benchmark::kMillisecond)->Iterations(5);
// Process time, so that a GL driver's own threads count too. Four seconds of game time: the shop stays
// busy (left alone longer, its guests thin out and frames stop drawing).
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(240);
BENCHMARK(BM_BusyDrawSoftware)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_UnchangedFrameSoftware)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BusyFrameOpenGL)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(240);

}  // namespace

BENCHMARK_MAIN();
