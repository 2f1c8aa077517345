#pragma once
// The sprites as textures: each SVG rasterised at the size it is shown, packed
// into atlas pages (large ones get a texture of their own), and kept on disk
// in a cache folder keyed by a digest of the SVG text and the size, so a
// later start reads pixels instead of rasterising again.
//
// Both stay bounded. In memory, a texture of its own goes when not drawn for
// a while, and the pages are packed afresh when they outgrow their budget
// (sizes only passed through, as a popup grows in, fill them). On disk, each
// start removes the files not read for weeks, then the least recently read
// ones beyond the folder's budget.
#include <SDL.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/window/sprite_book.h"

namespace snugwin {

struct SpriteImage {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};  // where the pixels are on the texture
  bool opaque = false;
};

// A digest of a text, as 32 hex digits: two independent 64-bit FNV-1a lanes.
std::string Digest(const std::string& text);

// What the disk cache keeps: what a start reads (about 20 MB: sprites are drawn at the reference size,
// whatever the window) with room for sizes a start only passes through, read within a month.
struct SpriteCacheLimits {
  uintmax_t bytes = 32u << 20;
  std::filesystem::file_time_type::duration age = std::chrono::hours(24 * 30);
};

class SpriteAtlas {
 public:
  // `cacheDir` empty: nothing is kept on disk.
  SpriteAtlas(SDL_Renderer* renderer, const SpriteBook& book, std::filesystem::path cacheDir);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // The sprite's pixels for a w x h picture: a raster made earlier for a size
  // close enough is reused, so a pulsing sprite is not rasterised each frame.
  // Null for a name without an SVG or one that cannot be drawn (logged once).
  const SpriteImage* Get(const std::string& name, int w, int h);
  // After each drawn frame: lets go of what has not been drawn for a while.
  void EndFrame();

  struct Stats {
    int rasterised = 0, fromCache = 0, pages = 0, ownTextures = 0;  // made since the start
    int repacks = 0, ownDropped = 0;
  };
  const Stats& stats() const { return stats_; }

  int livePages() const { return int(pages_.size()); }
  int liveOwnTextures() const { return int(own_.size()); }

  // The cache file of a raster.
  static std::filesystem::path CacheFile(const std::filesystem::path& dir, const std::string& svgText, int w, int h);

  using CacheLimits = SpriteCacheLimits;
  // Removes from a cache folder what is older than the limits' age (by when
  // it was last read or written), then the oldest files until the rest fit
  // in its bytes, and broken leftovers of an interrupted write. Returns the
  // files removed.
  static int PruneCache(const std::filesystem::path& dir, const CacheLimits& limits = {});

  static constexpr int kPageSize = 2048;
  static constexpr int kOwnTextureOver = 512;     // larger sides get a texture of their own
  static constexpr int kPageBudget = 3;           // pages before they are packed afresh
  static constexpr uint64_t kForgetFrames = 600;  // drawn frames a raster may go unused

 private:
  struct Raster {
    int w = 0, h = 0;
    SpriteImage image;
    bool own = false;  // a texture of its own, not a place on a page
    uint64_t lastUsed = 0;
  };
  struct Shelf {
    int y = 0, h = 0, x = 0;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int used = 0;  // height taken by shelves
  };
  SDL_Surface* Pixels(const std::string& name, const std::string& svg, int w, int h);
  bool Place(SDL_Surface* pixels, Raster& out);
  void DropOwn(SDL_Texture* t);
  void Repack();

  SDL_Renderer* renderer_;
  const SpriteBook& book_;
  std::filesystem::path cacheDir_;
  std::map<std::string, std::deque<Raster>> rasters_;
  std::map<std::string, bool> broken_;
  std::vector<Page> pages_;
  std::vector<SDL_Texture*> own_;
  Stats stats_;
  uint64_t frame_ = 0;
};

}  // namespace snugwin
