#include "app/window/text_cache.h"

#include <algorithm>
#include <filesystem>

#include "platform/log.h"

namespace snugwin {
namespace {
const char* kFontDir = "/usr/share/fonts/truetype/nanum/";
constexpr uint64_t kKeepFrames = 300;
}  // namespace

std::string FontBook::FileFor(const std::string& fontName) {
  // Both faces carry Hangul and Latin, so a text in the "wrong" font still shows.
  if (fontName == "Location_Font_En") return std::string(kFontDir) + "NanumBarunGothic.ttf";
  return std::string(kFontDir) + "NanumGothic.ttf";
}

FontBook::~FontBook() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* FontBook::Get(const std::string& fontName, int pixelSize) {
  std::string file = FileFor(fontName);
  if (!std::filesystem::exists(file)) file = FileFor("");
  auto key = std::make_pair(file, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  if (failed_.count(file)) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    failed_[file] = true;
    plat::Log::Error("Font " + file + " could not be opened (" + TTF_GetError() + "); its labels are not drawn");
    return nullptr;
  }
  open_[key] = font;
  return font;
}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

TextSize TextCache::Measure(const std::string& font, int pixelSize, const std::string& text) {
  if (const Entry* e = Get(font, pixelSize, text)) return {e->w, e->h};
  return {};
}

const TextCache::Entry* TextCache::Get(const std::string& font, int pixelSize, const std::string& text) {
  pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
  Key key{font, pixelSize, text};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* f = fonts_.Get(font, pixelSize);
  if (!f || text.empty()) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    plat::Log::Error(std::string("Text could not be rendered: ") + TTF_GetError());
    return nullptr;
  }
  Entry e;
  e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  e.w = surface->w;
  e.h = surface->h;
  e.lastUsed = frame_;
  SDL_FreeSurface(surface);
  if (!e.texture) return nullptr;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return &entries_.emplace(key, e).first->second;
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace snugwin
