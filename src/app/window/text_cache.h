#pragma once
// Fonts by the game's font names, and textures of rendered texts kept between
// frames: a label that does not change is rasterised once.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "app/window/frame_layout.h"

namespace snugwin {

class FontBook {
 public:
  FontBook() = default;
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // The font file behind a game font name; every name has one.
  static std::string FileFor(const std::string& fontName);
  // Null (and one log line per file) when the file cannot be opened.
  TTF_Font* Get(const std::string& fontName, int pixelSize);

 private:
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::map<std::string, bool> failed_;
};

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  TextSize Measure(const std::string& font, int pixelSize, const std::string& text);
  // White text, to be tinted when drawn; null when the text cannot be rendered.
  const Entry* Get(const std::string& font, int pixelSize, const std::string& text);
  // Forgets texts not drawn for a while.
  void EndFrame();
  size_t size() const { return entries_.size(); }

  static constexpr int kMinPixels = 4, kMaxPixels = 160;

 private:
  using Key = std::tuple<std::string, int, std::string>;
  SDL_Renderer* renderer_;
  FontBook& fonts_;
  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace snugwin
