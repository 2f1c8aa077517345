#pragma once
// The game's sounds, generated until recorded ones exist: three short looping
// melodies (music ids 0..2) and thirty-five distinct effects (ids 0..34).
// Everything follows from the id, so every run sounds the same.
#include <vector>

namespace plat {

enum class ClipKind { Music, Effect };

struct AudioClip {
  ClipKind kind = ClipKind::Effect;
  int id = -1;
  bool operator==(const AudioClip&) const = default;
};

class SoundBank {
 public:
  static constexpr int kSampleRate = 22050;
  static constexpr int kMusicCount = 3;
  static constexpr int kEffectCount = 35;

  static bool Exists(const AudioClip& clip);
  static double Length(const AudioClip& clip);  // seconds; 0 for a clip that does not exist
  // Mono samples in -1..1, made on first use; empty for a clip that does not exist.
  static const std::vector<float>& Samples(const AudioClip& clip);
};

}  // namespace plat
