/*
 * Synthesizes clips as mono float samples from nothing but their id. EffectOf and MusicOf turn an
 * id into a few parameters, MakeEffect and MakeMusic render those into a buffer, and Samples keeps
 * the buffer in a static map for later calls. Length works out the duration from the same
 * parameters without rendering. The shape functions do not check ids, so Length and Samples call
 * Exists first.
 */
#include "platform/sound_bank.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <map>
#include <mutex>

namespace plat {
namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Triangle, Saw };

// Phase counts whole cycles, not radians, and only its fraction matters: 2.25 reads as 0.25, the
// peak of the sine.
double Oscillate(Wave wave, double phase) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Triangle: return 4 * std::fabs(p - 0.5) - 1;
    case Wave::Saw: return (2 * p - 1) * 0.7;
  }
  return 0;
}

// Twelve semitones double the pitch: 12 gives 880 Hz and -12 gives 220 Hz.
double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Effects: pitch, wave, sweep and length each cycle with a different period,
// so no two ids share all four.
struct EffectShape {
  double startHz, endHz, seconds;
  Wave wave;
};
EffectShape EffectOf(int id) {
  int semis = (id * 5) % 24 - 9;
  auto wave = Wave(id % 4);
  int sweep = (id / 4) % 3 - 1;  // down, flat, up
  double seconds = 0.08 + ((id * 7) % 9) * 0.04;
  double start = NoteHz(semis);
  // A sweep ends half an octave away, at about 1.41 or 0.71 times the start pitch.
  return {start, start * std::pow(2.0, sweep * 0.5), seconds, wave};
}

// Scale entries are semitones above root, and root is in semitones from A4; beat is the seconds
// per note.
struct MusicShape {
  double beat;
  std::array<int, 7> scale;
  Wave lead;
  int root;
};
MusicShape MusicOf(int id) {
  switch (id) {
    case 0: return {0.25, {0, 2, 4, 7, 9, 12, 14}, Wave::Triangle, -9};  // bright, major
    case 1: return {0.18, {0, 2, 4, 5, 7, 9, 11}, Wave::Square, -7};     // quick, busy
    default: return {0.40, {0, 3, 5, 7, 10, 12, 15}, Wave::Sine, -14};   // slow, minor
  }
}
constexpr int kMusicNotes = 16;

std::vector<float> MakeEffect(int id) {
  EffectShape s = EffectOf(id);
  size_t n = size_t(s.seconds * SoundBank::kSampleRate);
  std::vector<float> out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / SoundBank::kSampleRate;
    double u = t / s.seconds;
    double hz = s.startHz + (s.endHz - s.startHz) * u;
    // The phase is summed sample by sample because the pitch slides; multiplying the current pitch
    // by the elapsed time would bend it too far.
    phase += hz / SoundBank::kSampleRate;
    // The 5 ms ramp starts the sound from silence, which avoids a click.
    double attack = std::min(1.0, t / 0.005);
    double decay = std::exp(-4.0 * u);
    out[i] = float(0.5 * attack * decay * Oscillate(s.wave, phase));
  }
  return out;
}

std::vector<float> MakeMusic(int id) {
  MusicShape m = MusicOf(id);
  size_t perNote = size_t(m.beat * SoundBank::kSampleRate);
  std::vector<float> out(perNote * kMusicNotes);
  // Unsigned arithmetic wraps by definition, so an id yields the same tune on each run.
  uint32_t seed = 2654435761u * uint32_t(id + 1);
  int degree = 0;
  for (int note = 0; note < kMusicNotes; ++note) {
    seed = seed * 1664525u + 1013904223u;
    int step = int((seed >> 16) % 5) - 2;  // mostly small steps, like a hummed tune
    degree = std::clamp(degree + step, 0, int(m.scale.size()) - 1);
    if (note == kMusicNotes - 1) degree = 0;  // land on the root so the loop closes
    double leadHz = NoteHz(m.root + m.scale[size_t(degree)]);
    // The bass sits an octave below the root and moves up a fifth for notes 4 to 7 and 12 to 15.
    double bassHz = NoteHz(m.root - 12 + (note / 4 % 2 ? 7 : 0));
    for (size_t i = 0; i < perNote; ++i) {
      double t = double(i) / SoundBank::kSampleRate;
      double env = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / m.beat);
      // Time counted from the start of the tune keeps the bass wave unbroken across notes of the
      // same pitch.
      double globalT = double(size_t(note) * perNote + i) / SoundBank::kSampleRate;
      double lead = Oscillate(m.lead, leadHz * globalT) * env;
      double bass = std::sin(2 * kPi * bassHz * globalT) * 0.5;
      out[size_t(note) * perNote + i] = float(0.3 * lead + 0.15 * bass);
    }
  }
  return out;
}

}  // namespace

bool SoundBank::Exists(const AudioClip& clip) {
  int count = clip.kind == ClipKind::Music ? kMusicCount : kEffectCount;
  return clip.id >= 0 && clip.id < count;
}

double SoundBank::Length(const AudioClip& clip) {
  if (!Exists(clip)) return 0;
  if (clip.kind == ClipKind::Effect) return double(size_t(EffectOf(clip.id).seconds * kSampleRate)) / kSampleRate;
  // Truncates per note exactly as MakeMusic does, so the length matches the buffer: music 0 has
  // 5512 * 16 = 88192 samples, slightly under 4 seconds.
  return double(size_t(MusicOf(clip.id).beat * kSampleRate) * kMusicNotes) / kSampleRate;
}

const std::vector<float>& SoundBank::Samples(const AudioClip& clip) {
  static const std::vector<float> none;
  if (!Exists(clip)) return none;
  static std::mutex lock;
  static std::map<std::pair<int, int>, std::vector<float>> made;
  // Held while a clip is rendered, so two threads cannot make the same one. The returned reference
  // outlives the lock because map entries do not move and none is erased.
  std::lock_guard<std::mutex> guard(lock);
  auto key = std::make_pair(int(clip.kind), clip.id);
  auto it = made.find(key);
  if (it == made.end())
    it = made.emplace(key, clip.kind == ClipKind::Music ? MakeMusic(clip.id) : MakeEffect(clip.id)).first;
  return it->second;
}

}  // namespace plat
