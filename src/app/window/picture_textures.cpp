/*
 * Keeps one texture per fetched picture, keyed by the picture's address and guarded by a weak
 * reference that does not keep the picture alive. Get decodes on first use and answers from the
 * map afterwards; EndFrame and the destructor destroy what is left over.
 */
#include "app/window/picture_textures.h"

#include <SDL_image.h>

#include <string>

#include "platform/log.h"

namespace snugwin {

PictureTextures::~PictureTextures() {
  for (auto& [key, entry] : entries_) Drop(entry);
}

void PictureTextures::Drop(Entry& entry) {
  if (entry.made.texture) SDL_DestroyTexture(entry.made.texture);
  entry.made.texture = nullptr;
}

const PictureTextures::Texture* PictureTextures::Get(const std::shared_ptr<const plat::WebImage>& picture) {
  if (!picture) return nullptr;
  auto found = entries_.find(picture.get());
  // The same address may be a new picture once the old one has gone.
  if (found != entries_.end() && found->second.picture.lock() != picture) {
    Drop(found->second);
    entries_.erase(found);
    found = entries_.end();
  }
  // A failed decode is stored too, with a null texture, so later calls neither retry nor log it
  // again.
  if (found == entries_.end()) found = entries_.emplace(picture.get(), Entry{picture, Decode(*picture)}).first;
  // The pointer leads into a map node: it stays valid when other entries come and go, but not once
  // this one is erased.
  return found->second.made.texture ? &found->second.made : nullptr;
}

PictureTextures::Texture PictureTextures::Decode(const plat::WebImage& picture) const {
  int w = 0, h = 0;
  // The size is checked ahead of the full decode, so an oversized picture never reaches it.
  if (!plat::PngSize(picture.bytes, w, h) || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    plat::Log::Error("A fetched picture is not drawn: not a PNG of at most " + std::to_string(kMaxSide) +
                     " pixels a side");
    return {};
  }
  SDL_RWops* rw = SDL_RWFromConstMem(picture.bytes.data(), int(picture.bytes.size()));
  // The 1 hands rw over to the loader, which closes it on failure as well. The stream reads the
  // picture's bytes in place, without a copy.
  SDL_Surface* pixels = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
  if (!pixels) {
    plat::Log::Error(std::string("A fetched picture is not drawn: it does not decode (") + IMG_GetError() + ")");
    return {};
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  const Texture made{texture, pixels->w, pixels->h};
  SDL_FreeSurface(pixels);
  if (!texture) {
    plat::Log::Error(std::string("A fetched picture is not drawn: no texture (") + SDL_GetError() + ")");
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return made;
}

void PictureTextures::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.picture.expired()) {
      Drop(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace snugwin
