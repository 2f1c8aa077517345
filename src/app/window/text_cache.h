#pragma once
// Fonts by the game's font names, and textures of rendered texts kept between
// frames: a label that does not change is rasterised once, and so is the
// fitting of its text to its box.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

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
  // The same face with an outline of `outline` pixels.
  TTF_Font* GetOutlined(const std::string& fontName, int pixelSize, int outline);

 private:
  TTF_Font* Open(const std::string& fontName, int pixelSize, int outline);
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
  std::map<std::string, bool> failed_;
};

// Lines of a text broken at `width` pixels: at spaces, and inside a word only
// when the word alone is wider. Explicit line breaks always break.
std::vector<std::string> WrapText(TTF_Font* font, const std::string& text, int width);

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Texture* outline = nullptr;  // the outline's ink, drawn under the text
    SDL_Texture* accent = nullptr;   // coloured spans in their own colours, drawn untinted
    int w = 0, h = 0;
    int outlinePixels = 0;
    uint64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The largest size (from the request's down to its least) at which the
  // text fits its box; the least size when none does.
  TextFit Fit(const TextRequest& request);
  // White text (and outline), to be tinted when drawn, and any colour spans
  // apart; null when the text cannot be rendered.
  const Entry* Get(const std::string& font, int pixelSize, const std::string& text, int wrapWidth = 0,
                   plat::TextAlign align = plat::TextAlign::Centre, int outlinePixels = 0);
  // Forgets texts not drawn for a while.
  void EndFrame();
  size_t size() const { return entries_.size(); }

  static constexpr int kMinPixels = 4, kMaxPixels = 160;

 private:
  TextSize Block(TTF_Font* font, const std::string& text, int wrapWidth);

  using Key = std::tuple<std::string, int, std::string, int, int, int>;
  using FitKey = std::tuple<std::string, std::string, int, int, int, int, bool, bool>;
  SDL_Renderer* renderer_;
  FontBook& fonts_;
  std::map<Key, Entry> entries_;
  std::map<FitKey, TextFit> fits_;
  uint64_t frame_ = 0;
};

}  // namespace snugwin
