/*
 * Turns sprites' SVG text into textures at the size they are drawn, and keeps them. Get answers
 * from the rasters already made if one is near enough in size; otherwise Pixels reads the image
 * from the disk cache or rasterises it, and Place puts it on a shared page or, when large, in a
 * texture of its own. EndFrame counts the frames by which disuse is judged, frees large textures
 * long unused and may empty the shared pages, so an image from Get is for use within the frame.
 */
#include "app/window/sprite_atlas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/window/svg_raster.h"
#include "platform/log.h"

namespace snugwin {
namespace {

constexpr char kMagic[8] = {'S', 'N', 'U', 'G', 'P', 'X', '0', '1'};
constexpr int kGap = 2;  // transparent pixels between neighbours, so filtering never bleeds
constexpr float kReuseBelow = 0.8f, kReuseAbove = 1.25f;

// A raster 80 to 125 wide serves a request for 100, so a box that changes size a little does not
// make a new raster at each step.
bool CloseEnough(int have, int want) {
  return float(have) >= kReuseBelow * float(want) && float(have) <= kReuseAbove * float(want);
}

SDL_Surface* ReadCache(const std::filesystem::path& file, int w, int h) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  char magic[8];
  uint32_t size[2];
  // The header must carry the mark and the very size asked for; a wrong or shortened file counts
  // as missing, and Pixels makes and writes it again.
  if (!in.read(magic, 8) || std::memcmp(magic, kMagic, 8) != 0 ||
      !in.read(reinterpret_cast<char*>(size), sizeof size) || size[0] != uint32_t(w) || size[1] != uint32_t(h))
    return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y)
    if (!in.read(static_cast<char*>(s->pixels) + y * s->pitch, std::streamsize(w) * 4)) {
      SDL_FreeSurface(s);
      return nullptr;
    }
  return s;
}

void WriteCache(const std::filesystem::path& file, const SDL_Surface* s) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const auto part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    uint32_t size[2] = {uint32_t(s->w), uint32_t(s->h)};
    out.write(kMagic, 8);
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < s->h; ++y)
      out.write(static_cast<const char*>(s->pixels) + y * s->pitch, std::streamsize(s->w) * 4);
    if (!out) {
      plat::Log::Error("Art: the sprite cache " + part + " could not be written");
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::filesystem::rename(part, file, ec);  // whole or not at all, for a reader in another start
  if (ec) std::filesystem::remove(part, ec);
}

}  // namespace

// Two 64-bit hashes over the same bytes, with different starts and an extra shift in the second,
// printed as 32 hex digits; the 33rd char is the closing zero.
std::string Digest(const std::string& text) {
  uint64_t a = 14695981039346656037ull, b = 0x9e3779b97f4a7c15ull;
  for (unsigned char c : text) {
    a = (a ^ c) * 1099511628211ull;
    b = (b ^ c) * 0x100000001b3ull;
    b ^= b >> 29;
  }
  char hex[33];
  std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(a),
                static_cast<unsigned long long>(b));
  return hex;
}

// Named by the SVG's text and not the sprite's name, so changed art gets a new file and does not
// pick up its old pixels; the old file stays until PruneCache drops it.
std::filesystem::path SpriteAtlas::CacheFile(const std::filesystem::path& dir, const std::string& svgText, int w,
                                             int h) {
  return dir / (Digest(svgText) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".px");
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const SpriteBook& book, std::filesystem::path cacheDir)
    : renderer_(renderer), book_(book), cacheDir_(std::move(cacheDir)) {
  if (cacheDir_.empty()) return;
  if (int removed = PruneCache(cacheDir_))
    plat::Log::Info("Art: " + std::to_string(removed) + " old files left the sprite cache");
}

int SpriteAtlas::PruneCache(const std::filesystem::path& dir, const CacheLimits& limits) {
  namespace fs = std::filesystem;
  struct File {
    fs::path path;
    fs::file_time_type time;
    uintmax_t size = 0;
  };
  std::error_code ec;
  std::vector<File> files;
  int removed = 0;
  const auto now = fs::file_time_type::clock::now();
  auto drop = [&](const fs::path& path) { removed += fs::remove(path, ec) ? 1 : 0; };
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    std::error_code fileEc;
    if (!e.is_regular_file(fileEc)) continue;
    File f{e.path(), e.last_write_time(fileEc), e.file_size(fileEc)};
    if (fileEc) continue;
    const std::string ext = f.path.extension().string();
    // A write cut short an hour ago will not be finished.
    if (ext == ".part" && now - f.time > std::chrono::hours(1)) {
      drop(f.path);
    } else if (ext == ".px") {
      if (now - f.time > limits.age)
        drop(f.path);
      else
        files.push_back(std::move(f));
    }
  }
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.time > b.time; });
  uintmax_t kept = 0;
  for (const File& f : files) {
    // Newest first, and a dropped file still counts, so from the first one over the limit on
    // everything older goes: with a limit of 100, sizes 60, 50 and 10 keep only the first.
    kept += f.size;
    if (kept > limits.bytes) drop(f.path);
  }
  return removed;
}

SpriteAtlas::~SpriteAtlas() {
  for (auto& p : pages_) SDL_DestroyTexture(p.texture);
  for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
}

// The caller frees the surface. Without a cache folder, file stays empty and the SVG is rasterised
// on each call.
SDL_Surface* SpriteAtlas::Pixels(const std::string& name, const std::string& svg, int w, int h) {
  std::filesystem::path file;
  if (!cacheDir_.empty()) {
    file = CacheFile(cacheDir_, svg, w, h);
    if (SDL_Surface* s = ReadCache(file, w, h)) {
      ++stats_.fromCache;
      // Read now: the last to go when the folder is pruned.
      std::error_code ec;
      std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
      return s;
    }
  }
  SDL_Surface* s = RasteriseSvg(svg, w, h);
  if (!s) return nullptr;
  ++stats_.rasterised;
  if (!file.empty()) WriteCache(file, s);
  return s;
}

bool SpriteAtlas::Place(SDL_Surface* pixels, Raster& raster) {
  SpriteImage& out = raster.image;
  out.opaque = IsOpaque(pixels);
  const int w = pixels->w, h = pixels->h;
  if (w > kOwnTextureOver || h > kOwnTextureOver) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return false;
    SDL_UpdateTexture(t, nullptr, pixels->pixels, pixels->pitch);
    // An opaque picture (a room's floor) is copied, not blended: most of a frame's pixels.
    SDL_SetTextureBlendMode(t, out.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    own_.push_back(t);
    raster.own = true;
    ++stats_.ownTextures;
    out.texture = t;
    out.src = {0, 0, w, h};
    return true;
  }
  out.opaque = false;  // a page's texture blends for all its sprites
  // Shelf packing: a sprite goes on the first shelf tall enough with room left, else opens a new
  // one below. After a first sprite 30 tall, one 20 tall sits beside it, while one 31 tall starts
  // a shelf at 32, the 30 and the gap.
  auto tryPage = [&](Page& page) -> bool {
    for (Shelf& shelf : page.shelves)
      if (h <= shelf.h && shelf.x + w + kGap <= kPageSize) {
        out.src = {shelf.x, shelf.y, w, h};
        shelf.x += w + kGap;
        return true;
      }
    if (page.used + h + kGap > kPageSize) return false;
    page.shelves.push_back({page.used, h, w + kGap});
    out.src = {0, page.used, w, h};
    page.used += h + kGap;
    return true;
  };
  Page* target = nullptr;
  for (Page& p : pages_)
    if (tryPage(p)) {
      target = &p;
      break;
    }
  if (!target) {
    Page page;
    page.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!page.texture) return false;
    SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeLinear);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    if (!(info.flags & SDL_RENDERER_SOFTWARE)) {  // a software texture starts cleared; a GPU one does not
      std::vector<Uint32> clear(size_t(kPageSize) * kPageSize, 0);
      SDL_UpdateTexture(page.texture, nullptr, clear.data(), kPageSize * 4);
    }
    pages_.push_back(std::move(page));
    ++stats_.pages;
    target = &pages_.back();
    if (!tryPage(*target)) return false;
  }
  SDL_UpdateTexture(target->texture, &out.src, pixels->pixels, pixels->pitch);
  out.texture = target->texture;
  return true;
}

const SpriteImage* SpriteAtlas::Get(const std::string& name, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  auto& made = rasters_[name];
  for (Raster& r : made)
    if (CloseEnough(r.w, w) && CloseEnough(r.h, h)) {
      r.lastUsed = frame_;
      return &r.image;
    }
  const std::string* svg = book_.Svg(name);
  if (!svg || broken_.count(name)) return nullptr;
  SDL_Surface* pixels = Pixels(name, *svg, w, h);
  Raster r{w, h, {}, false, frame_};
  const char* why = !pixels ? "the SVG is unreadable" : !HasInk(pixels) ? "nothing in it is visible" : nullptr;
  if (!why && !Place(pixels, r)) why = "no texture";
  if (pixels) SDL_FreeSurface(pixels);
  if (why) {
    // Remembered by name, whatever the size, so bad art is logged once and not rasterised again
    // every frame. Rasters made earlier are still found above.
    broken_[name] = true;
    plat::Log::Error("Art: " + name + ".svg could not be drawn at " + std::to_string(w) + "x" + std::to_string(h) +
                     ": " + why);
    return nullptr;
  }
  made.push_back(r);
  return &made.back().image;
}

// Only frees the texture; EndFrame erases the raster that points to it right after.
void SpriteAtlas::DropOwn(SDL_Texture* t) {
  own_.erase(std::remove(own_.begin(), own_.end(), t), own_.end());
  SDL_DestroyTexture(t);
  ++stats_.ownDropped;
}

void SpriteAtlas::Repack() {
  // Rasters go before the pages they point into, so none is left with a destroyed texture; Get
  // makes them anew when next drawn. Those with their own texture stay.
  for (auto& [name, made] : rasters_)
    made.erase(std::remove_if(made.begin(), made.end(), [](const Raster& r) { return !r.own; }), made.end());
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
  pages_.clear();
  ++stats_.repacks;
}

void SpriteAtlas::EndFrame() {
  ++frame_;
  uint64_t liveArea = 0;
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    auto& made = it->second;
    for (auto r = made.begin(); r != made.end();) {
      // An unused sprite on a page keeps its place, since a shelf cannot take back a hole; it just
      // no longer counts as live.
      const bool unused = frame_ - r->lastUsed > kForgetFrames;
      if (r->own && unused) {
        DropOwn(r->image.texture);
        r = made.erase(r);
        continue;
      }
      if (!r->own && !unused) liveArea += uint64_t(r->w + kGap) * uint64_t(r->h + kGap);
      ++r;
    }
    it = made.empty() ? rasters_.erase(it) : std::next(it);
  }
  // Packed afresh only when what is still drawn would fit in fewer pages, half full: the rest comes back
  // from the disk cache as it is drawn again.
  const uint64_t page = uint64_t(kPageSize) * kPageSize;
  // With a budget of 4 pages, this needs more than 4 in use and at most 1.5 pages' worth still
  // drawn, since twice that fits in 3. The slack keeps the pages from filling up and being thrown
  // away again at once.
  if (int(pages_.size()) > kPageBudget && liveArea * 2 <= page * (kPageBudget - 1)) Repack();
}

}  // namespace snugwin
