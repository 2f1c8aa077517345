#pragma once
// The sound device through SDL's queue: each frame tops the queue up to a
// short lead, so no audio thread touches the game's sources.
#include <SDL.h>

#include <memory>

#include "platform/audio.h"

namespace snugwin {

class SdlAudioBackend : public plat::AudioBackend {
 public:
  // Null (and a log line) when there is no device; the game then runs silent.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  int sampleRate() const override { return rate_; }
  size_t FramesWanted() override;
  void Submit(std::span<const float> mono) override;

 private:
  SdlAudioBackend(SDL_AudioDeviceID device, int rate) : device_(device), rate_(rate) {}
  SDL_AudioDeviceID device_;
  int rate_;
};

}  // namespace snugwin
