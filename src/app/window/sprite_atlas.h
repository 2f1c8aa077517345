#pragma once
// The sprites as textures: each SVG rasterised at the size it is shown, packed
// into atlas pages (large ones get a texture of their own), and kept on disk
// in a cache folder keyed by a digest of the SVG text and the size, so a
// later start reads pixels instead of rasterising again.
#include <SDL.h>

#include <filesystem>
#include <deque>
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

  struct Stats {
    int rasterised = 0, fromCache = 0, pages = 0, ownTextures = 0;
  };
  const Stats& stats() const { return stats_; }

  // The cache file of a raster.
  static std::filesystem::path CacheFile(const std::filesystem::path& dir, const std::string& svgText, int w, int h);

  static constexpr int kPageSize = 2048;
  static constexpr int kOwnTextureOver = 512;  // larger sides get a texture of their own

 private:
  struct Raster {
    int w = 0, h = 0;
    SpriteImage image;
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
  bool Place(SDL_Surface* pixels, SpriteImage& out);

  SDL_Renderer* renderer_;
  const SpriteBook& book_;
  std::filesystem::path cacheDir_;
  std::map<std::string, std::deque<Raster>> rasters_;
  std::map<std::string, bool> broken_;
  std::vector<Page> pages_;
  std::vector<SDL_Texture*> own_;
  Stats stats_;
};

}  // namespace snugwin
