#pragma once
// Fetched pictures (PNG files the game was handed) as textures: each decoded
// the first time it is drawn and kept while the picture lives. One that does
// not decode, or is larger than a picture may be, is logged once and has no
// texture, so its image's sprite shows instead.
#include <SDL.h>

#include <map>
#include <memory>

#include "platform/webimage.h"

namespace snugwin {

class PictureTextures {
 public:
  static constexpr int kMaxSide = 2048;

  explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PictureTextures();
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;

  struct Texture {
    SDL_Texture* texture = nullptr;  // null: the picture cannot be drawn
    int w = 0, h = 0;
  };
  // Null when the picture cannot be drawn.
  const Texture* Get(const std::shared_ptr<const plat::WebImage>& picture);
  // Lets go of the textures of pictures no one holds any more.
  void EndFrame();

 private:
  struct Entry {
    std::weak_ptr<const plat::WebImage> picture;
    Texture made;
  };
  Texture Decode(const plat::WebImage& picture) const;
  static void Drop(Entry& entry);

  SDL_Renderer* renderer_;
  std::map<const plat::WebImage*, Entry> entries_;
};

}  // namespace snugwin
