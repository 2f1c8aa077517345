/*
 * Plays mono float samples through SDL's queue: Open starts the device, then FramesWanted tells
 * how many samples are missing from the lead and Submit queues what it is given.
 */
#include "app/window/sdl_audio_backend.h"

#include "platform/log.h"

namespace snugwin {
namespace {
constexpr double kLeadSeconds = 0.08;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    plat::Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "), the game runs silent");
    return nullptr;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = plat::SoundBank::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  // No changes to the format are allowed, so SDL converts for the device itself and want.freq
  // stays the true rate.
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev == 0) {
    plat::Log::Info(std::string("Audio: the sound device did not open (") + SDL_GetError() + "), the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(dev, 0);
  plat::Log::Info(std::string("Audio: playing on ") + SDL_GetCurrentAudioDriver());
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(dev, want.freq));
}

SdlAudioBackend::~SdlAudioBackend() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlAudioBackend::FramesWanted() {
  // One channel, so a float is a frame. At a rate of 48000 the lead is 3840; with 3000 queued, 840
  // are wanted.
  size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
  size_t lead = size_t(kLeadSeconds * rate_);
  return queued >= lead ? 0 : lead - queued;
}

void SdlAudioBackend::Submit(std::span<const float> mono) {
  if (SDL_QueueAudio(device_, mono.data(), Uint32(mono.size_bytes())) != 0)
    plat::Log::Error(std::string("Audio: queueing failed: ") + SDL_GetError());
}

}  // namespace snugwin
