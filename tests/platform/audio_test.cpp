/*
 * Tests sound playback without a sound device: sources start clips, the runtime's virtual clock
 * ends them, and samples are mixed either straight into a buffer or through a fake backend.
 * Playback is judged by the number of active voices and loudness by the energy of the samples. The
 * last tests check the clip bank itself and a source that lives longer than the audio object it
 * played on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/runtime.h"

using namespace plat;

namespace {

// A device under the test's control: it asks for as many frames as wanted says and keeps the last
// block it was given, replacing the one before.
struct CountingBackend : AudioBackend {
  size_t wanted = 0;
  std::vector<float> received;
  int sampleRate() const override { return 44100; }
  size_t FramesWanted() override { return wanted; }
  void Submit(std::span<const float> mono) override { received.assign(mono.begin(), mono.end()); }
};

// The sum of the squared samples. It grows with the square of the volume and is 0 only for pure
// silence.
double Energy(std::span<const float> s) {
  return std::accumulate(s.begin(), s.end(), 0.0, [](double a, float v) { return a + double(v) * v; });
}

class AudioTest : public ::testing::Test {
 protected:
  Runtime rt;
  Audio audio;
};

}  // namespace

TEST_F(AudioTest, EffectPlaysForItsLengthInVirtualTime) {
  AudioSource src;
  src.PlayOneShot(Audio::Effect(9));
  EXPECT_TRUE(src.isPlaying());
  double length = SoundBank::Length(Audio::Effect(9));
  ASSERT_GT(length, 0.0);
  // Looks 0.05 seconds before the end and, after the next run, 0.05 seconds past it, which pins
  // the length down from both sides.
  rt.RunFor(length - 0.05);
  EXPECT_TRUE(src.isPlaying());
  rt.RunFor(0.1);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(AudioTest, LoopingMusicKeepsPlayingUntilStopped) {
  AudioSource music;
  music.clip = Audio::Music(0);
  music.loop = true;
  music.Play();
  // The one-shot gets a voice of its own beside the music, so one source can hold two.
  music.PlayOneShot(Audio::Effect(1));
  rt.RunFor(SoundBank::Length(Audio::Music(0)) * 3);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(audio.ActiveVoices(), 1u) << "the one-shot ended, the loop did not";
  music.PlayOneShot(Audio::Effect(2));
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(AudioTest, PlayRestartsTheClipButKeepsOneShots) {
  AudioSource src;
  src.clip = Audio::Music(2);
  src.Play();
  src.PlayOneShot(Audio::Effect(0));
  // The second Play replaces the voice of the clip, so there are two voices, the clip and the
  // one-shot, and not three.
  src.Play();
  EXPECT_EQ(audio.ActiveVoices(), 2u);
}

TEST_F(AudioTest, HigherPitchEndsSooner) {
  AudioSource slow, fast;
  fast.pitch = 2.0f;
  slow.PlayOneShot(Audio::Effect(5));
  fast.PlayOneShot(Audio::Effect(5));
  // At pitch 2 a clip takes half its length. Just past that half the fast source is done while the
  // slow one is still in the middle.
  rt.RunFor(SoundBank::Length(Audio::Effect(5)) * 0.5 + 0.05);
  EXPECT_TRUE(slow.isPlaying());
  EXPECT_FALSE(fast.isPlaying());
}

TEST_F(AudioTest, UnknownClipLogsAndPlaysNothing) {
  struct Case {
    AudioClip clip;
    const char* line;
  };
  // Effects run from 0 to 34 and music from 0 to 2, so these are the first ids past each end and
  // one below zero.
  for (auto c : {Case{Audio::Effect(35), "no effect clip 35"}, Case{Audio::Effect(-1), "no effect clip -1"},
                 Case{Audio::Music(3), "no music clip 3"}}) {
    Log::Clear();
    AudioSource src;
    src.clip = c.clip;
    src.Play();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(Log::Contains(c.line)) << c.line;
  }
}

TEST_F(AudioTest, SilentBackendIsAskedForNothing) {
  AudioSource src;
  src.PlayOneShot(Audio::Effect(3));
  audio.Pump();  // must not fail without a device
  EXPECT_EQ(audio.backend().FramesWanted(), 0u);
  EXPECT_TRUE(src.isPlaying());
}

TEST_F(AudioTest, PumpMixesWhatTheDeviceWants) {
  auto backend = std::make_unique<CountingBackend>();
  // Ownership moves to audio in the next line, so this plain pointer is kept to reach the backend
  // and is valid only as long as audio holds it.
  auto* dev = backend.get();
  audio.SetBackend(std::move(backend));
  AudioSource src;
  src.PlayOneShot(Audio::Effect(4));
  dev->wanted = 2000;
  audio.Pump();
  ASSERT_EQ(dev->received.size(), 2000u);
  EXPECT_GT(Energy(dev->received), 1.0);
  for (float v : dev->received) ASSERT_LE(std::fabs(v), 1.0f);
}

TEST_F(AudioTest, VolumeAndMuteScaleTheMix) {
  // Each call plays the same clip from its start on a source of its own. The source is destroyed
  // on return and its voice with it, so nothing leaks into the next measurement.
  auto energyAt = [&](float volume, bool mute) {
    AudioSource src;
    src.volume = volume;
    src.mute = mute;
    src.clip = Audio::Music(1);
    src.Play();
    std::vector<float> out(4000);
    audio.Mix(out);
    return Energy(out);
  };
  double full = energyAt(1.0f, false);
  EXPECT_GT(full, 1.0);
  // Half the volume halves each sample, and 0.5 times 0.5 leaves a quarter of the energy.
  EXPECT_NEAR(energyAt(0.5f, false), full * 0.25, full * 0.01);
  EXPECT_EQ(energyAt(1.0f, true), 0.0);
  EXPECT_EQ(energyAt(0.0f, false), 0.0);
}

TEST_F(AudioTest, DestroyedSourceFallsSilent) {
  auto src = std::make_unique<AudioSource>();
  src->clip = Audio::Music(0);
  src->loop = true;
  src->Play();
  src.reset();
  EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST(SoundBank, EveryClipExistsAndIsDistinct) {
  std::vector<const std::vector<float>*> seen;
  for (auto kind : {ClipKind::Music, ClipKind::Effect}) {
    int count = kind == ClipKind::Music ? SoundBank::kMusicCount : SoundBank::kEffectCount;
    for (int id = 0; id < count; ++id) {
      AudioClip clip{kind, id};
      const auto& s = SoundBank::Samples(clip);
      ASSERT_FALSE(s.empty()) << id;
      EXPECT_NEAR(double(s.size()) / SoundBank::kSampleRate, SoundBank::Length(clip), 1e-3);
      EXPECT_GT(Energy(s), 0.5) << id;
      // Compares the samples themselves and not the pointers, so a clip that copies another is
      // caught even when it is stored apart.
      for (auto* other : seen) EXPECT_NE(*other, s) << "clip " << id << " repeats another";
      seen.push_back(&s);
    }
  }
  // 3 music clips and 35 effects.
  EXPECT_EQ(seen.size(), 38u);
  EXPECT_TRUE(SoundBank::Samples(Audio::Effect(35)).empty());
}

TEST(AudioLifetime, SourceOutlivingItsFacilityIsSafe) {
  Runtime rt;
  AudioSource src;
  {
    // The inner scope ends the audio object before the source, the reverse of the usual order.
    Audio audio;
    src.PlayOneShot(Audio::Effect(0));
    rt.RunFor(1.0);  // the shot is over: the source holds no voice, only its binding
    EXPECT_FALSE(src.isPlaying());
  }
  EXPECT_FALSE(src.isPlaying());
  src.Stop();
  src.PlayOneShot(Audio::Effect(1));  // binds to whatever facility is current now
  EXPECT_TRUE(src.isPlaying());
}
