#pragma once
// Sound for the game: sources that play clips, one-shots layered on a source,
// volume, pitch, loop and mute per source. The front end gives the facility a
// backend that reaches a device; without one every source runs silently but
// keeps its timing, so "is it playing" answers the same in headless runs.
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "platform/object.h"
#include "platform/sound_bank.h"

namespace plat {

class AudioSource;

// Where mixed sound goes.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int sampleRate() const = 0;
  // Frames of mono sound the device will need soon; 0 when it plays nothing.
  virtual size_t FramesWanted() = 0;
  virtual void Submit(std::span<const float> mono) = 0;
};

class SilentAudioBackend : public AudioBackend {
 public:
  int sampleRate() const override { return SoundBank::kSampleRate; }
  size_t FramesWanted() override { return 0; }
  void Submit(std::span<const float>) override {}
};

class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The newest front end's audio; a process-wide silent one when none made its own.
  static Audio& Current();

  static AudioClip Music(int id) { return {ClipKind::Music, id}; }
  static AudioClip Effect(int id) { return {ClipKind::Effect, id}; }

  // Null restores the silent backend.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // Hands the backend what it wants; the front end calls it once a frame.
  void Pump();
  // Mixes the sounding voices into `out` (overwritten) and moves them on.
  void Mix(std::span<float> out);
  // Clips sounding now, over all sources.
  size_t ActiveVoices();

 private:
  friend class AudioSource;
  struct Voice {
    AudioSource* source;
    AudioClip clip;
    bool oneShot;
    float volumeScale;
    double startedAt;
    double position = 0;  // in the clip's samples
  };
  void Bind(AudioSource* source);
  void Unbind(AudioSource* source);
  void Start(AudioSource* source, const AudioClip& clip, bool oneShot, float volumeScale);
  void StopSource(AudioSource* source, bool oneShotsToo);
  bool IsSounding(const AudioSource* source);
  bool Ended(const Voice& v, double now) const;
  void DropEnded();
  double Now() const;

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::set<AudioSource*> bound_;  // sources that play here: they are told when the facility goes
  std::vector<float> mixBuffer_;
  Audio* previous_;
};

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  ~AudioSource() override;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  AudioClip clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;

  // Plays `clip` from its beginning, replacing what Play started before.
  void Play();
  // Layers `shot` over whatever the source plays, at the source's volume.
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1.0f);
  // Stops the clip and every one-shot of this source.
  void Stop();
  bool isPlaying() const;

  void OnDestroy() override { Stop(); }

 private:
  friend class Audio;
  Audio* audio_ = nullptr;
};

}  // namespace plat
