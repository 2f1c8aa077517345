/*
 * Plays sounds as a list of voices, each tying a clip to the source that started it, and mixes
 * them into mono samples on demand. A source joins the current facility at its first play and
 * stays bound to it until one of the two is destroyed. Pump asks the backend how many frames it
 * wants and hands over what Mix makes of them. Ended voices are dropped by the loop's clock before
 * voices are counted or mixed, so the playing state does not depend on mixing.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {
namespace {
Audio* g_audio = nullptr;
constexpr float kMasterGain = 0.6f;
// Keeps the divisor in Ended and the step in Mix above zero: at pitch 0 a 2-second clip lasts 2 /
// 0.05 = 40 seconds. A negative pitch plays forwards at its size.
constexpr float kLowestPitch = 0.05f;

float PitchOf(const AudioSource& s) { return std::max(kLowestPitch, std::fabs(s.pitch)); }
}  // namespace

Audio::Audio() : backend_(std::make_unique<SilentAudioBackend>()), previous_(g_audio) { g_audio = this; }

Audio::~Audio() {
  // Sources may outlive the facility: a null pointer makes them bind afresh at their next play.
  for (AudioSource* s : bound_) s->audio_ = nullptr;
  if (g_audio == this) g_audio = previous_;
}

Audio& Audio::Current() {
  if (g_audio) return *g_audio;
  static Audio fallback;
  return fallback;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

double Audio::Now() const { return Runtime::HasCurrent() ? Runtime::Current().unscaledTime() : 0.0; }

bool Audio::Ended(const Voice& v, double now) const {
  bool loops = !v.oneShot && v.source->loop;
  if (loops) return false;
  // The clock decides, not the mixer, so a silent run keeps the same timing.
  return now - v.startedAt >= SoundBank::Length(v.clip) / PitchOf(*v.source);
}

void Audio::DropEnded() {
  double now = Now();
  std::erase_if(voices_, [&](const Voice& v) { return Ended(v, now); });
}

void Audio::Start(AudioSource* source, const AudioClip& clip, bool oneShot, float volumeScale) {
  if (!SoundBank::Exists(clip)) {
    Log::Error(std::string("Audio: no ") + (clip.kind == ClipKind::Music ? "music" : "effect") + " clip " +
               std::to_string(clip.id) + ", nothing played");
    return;
  }
  // Play replaces only the source's clip; its one-shots sound on.
  if (!oneShot) StopSource(source, false);
  voices_.push_back({source, clip, oneShot, volumeScale, Now()});
}

void Audio::Bind(AudioSource* source) {
  source->audio_ = this;
  bound_.insert(source);
}

void Audio::Unbind(AudioSource* source) {
  // Voices point at the source, so they must go before it does.
  StopSource(source, true);
  bound_.erase(source);
  source->audio_ = nullptr;
}

void Audio::StopSource(AudioSource* source, bool oneShotsToo) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source == source && (oneShotsToo || !v.oneShot); });
}

bool Audio::IsSounding(const AudioSource* source) {
  DropEnded();
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == source; });
}

size_t Audio::ActiveVoices() {
  DropEnded();
  return voices_.size();
}

void Audio::Pump() {
  size_t frames = backend_->FramesWanted();
  if (frames == 0) return;
  mixBuffer_.resize(frames);
  Mix(mixBuffer_);
  backend_->Submit(mixBuffer_);
}

void Audio::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  DropEnded();
  const double rateRatio = double(SoundBank::kSampleRate) / double(backend_->sampleRate());
  for (auto& v : voices_) {
    const auto& samples = SoundBank::Samples(v.clip);
    if (samples.empty()) continue;
    const AudioSource& s = *v.source;
    const bool loops = !v.oneShot && s.loop;
    const float gain = s.mute ? 0.0f : std::max(0.0f, s.volume) * v.volumeScale * kMasterGain;
    const double step = PitchOf(s) * rateRatio;
    const double size = double(samples.size());
    for (float& o : out) {
      if (v.position >= size) {
        if (!loops) break;
        // Keeps the overshoot so that a loop stays in time: in 100 samples, position 100.5 becomes
        // 0.5.
        v.position = std::fmod(v.position, size);
      }
      size_t i = size_t(v.position);
      double frac = v.position - double(i);
      float a = samples[i];
      // The last sample blends into the first of a loop, or into silence otherwise.
      float b = i + 1 < samples.size() ? samples[i + 1] : (loops ? samples[0] : 0.0f);
      o += gain * float(a + (b - a) * frac);
      v.position += step;
    }
  }
  // Voices add up and can pass full scale, so the sum is limited here.
  for (float& o : out) o = std::clamp(o, -1.0f, 1.0f);
}

AudioSource::~AudioSource() {
  if (audio_) audio_->Unbind(this);
}

void AudioSource::Play() {
  if (!audio_) Audio::Current().Bind(this);
  audio_->Start(this, clip, false, 1.0f);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  if (!audio_) Audio::Current().Bind(this);
  audio_->Start(this, shot, true, volumeScale);
}

void AudioSource::Stop() {
  if (audio_) audio_->StopSource(this, true);
}

bool AudioSource::isPlaying() const { return audio_ && audio_->IsSounding(this); }

}  // namespace plat
