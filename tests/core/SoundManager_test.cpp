/*
 * Exercises the effect pool and the music track of a sound manager wired by hand, without booting
 * the game. The fixture creates the options record first, then a sound object whose two clip lists
 * are filled from the sound bank; the tests call the manager directly and read its audio sources
 * back. Both options count 0 as on and 1 as off. The effect option is obeyed at each request,
 * while the music option is applied by Initialized_Sound.
 */
#include "core/SoundManager.h"

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/env.h"
#include "platform/runtime.h"
#include "playerdata/Json_OptionData.h"

namespace {

// A sound manager as the main scene builds it, with the options record to switch.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options = rt.CreateObject("Json_OptionData")->AddComponent<Json_OptionData>();
    options->CheckJson();
    plat::GameObject* obj = rt.CreateObject("SoundManager");
    {
      // The manager's references and lists are assigned after AddComponent, so its start-up has to
      // wait for the end of this scope to find them.
      plat::BuildScope scope(rt);
      music = obj->AddChild("BGM")->AddComponent<plat::AudioSource>();
      music->loop = true;
      auto* prefab = obj->AddChild("Prefab_SFX")->AddComponent<plat::AudioSource>();
      sound = obj->AddComponent<SoundManager>();
      sound->BGM = music;
      sound->Prefab_SFX = prefab;
      sound->Panel_SFX = obj->AddChild("Panel_SFX");
      // Entries are pushed in id order, so an entry's position in the list equals its id. The
      // effect list below keeps the same rule.
      for (int id = 0; id < plat::SoundBank::kMusicCount; ++id)
        sound->List_BGM.push_back({SoundManager::SoundLIst_BGM(id), plat::Audio::Music(id)});
      for (int id = 0; id < plat::SoundBank::kEffectCount; ++id)
        sound->List_SFX.push_back({SoundManager::SoundLIst_SFX(id), plat::Audio::Effect(id)});
    }
  }
  int Playing() const {
    int n = 0;
    for (auto* s : sound->Effects) n += s->isPlaying();
    return n;
  }

  plat::Env env;
  plat::Runtime rt;
  plat::Audio audio;
  Json_OptionData* options = nullptr;
  SoundManager* sound = nullptr;
  plat::AudioSource* music = nullptr;
};

TEST_F(SoundManagerTest, TwentySourcesUnderThePanelAndTheTwentyFirstEffectIsDropped) {
  ASSERT_EQ(sound->Effects.size(), 20u);
  EXPECT_EQ(sound->Panel_SFX->children().size(), 20u);
  // No time runs between these calls, so no effect can end: 20 requests hold all 20 sources, and
  // the next one finds none free.
  for (int i = 0; i < 20; ++i) sound->SFX_Sound(SoundManager::Get_Apple);
  EXPECT_EQ(Playing(), 20);
  EXPECT_EQ(audio.ActiveVoices(), 20u);
  sound->SFX_Sound(SoundManager::Touch);
  EXPECT_EQ(audio.ActiveVoices(), 20u) << "no source is interrupted or doubled up";
  // A null source means that the pool is full, so a caller has to test the result before using it.
  EXPECT_EQ(sound->Get_SFX_Soruces(), nullptr);
}

TEST_F(SoundManagerTest, OnceASourceIsIdleTheNextEffectTakesTheFirstIdleOne) {
  sound->SFX_Sound(SoundManager::Touch);  // the shortest effect, on source 0
  for (int i = 1; i < 20; ++i) sound->SFX_Sound(SoundManager::Special_Visit);
  // Guards the set-up: if Touch were not the shorter clip, the other sources would be idle too and
  // "first idle" would prove nothing.
  ASSERT_LT(plat::SoundBank::Length(plat::Audio::Effect(SoundManager::Touch)),
            plat::SoundBank::Length(plat::Audio::Effect(SoundManager::Special_Visit)));
  rt.RunFor(plat::SoundBank::Length(plat::Audio::Effect(SoundManager::Touch)) + 0.02);
  ASSERT_FALSE(sound->Effects[0]->isPlaying());
  // Asking for a source does not reserve it. The effect requested next lands on this same source.
  EXPECT_EQ(sound->Get_SFX_Soruces(), sound->Effects[0]);
  sound->SFX_Sound(SoundManager::ScreenMove);
  EXPECT_TRUE(sound->Effects[0]->isPlaying());
}

TEST_F(SoundManagerTest, EffectsSwitchedOffOrUnknownIdsPlayNothing) {
  options->OptionData->Option_SFX = 1;
  sound->SFX_Sound(SoundManager::Touch);
  EXPECT_EQ(Playing(), 0);
  options->OptionData->Option_SFX = 0;
  // These are the ids just outside both ends of the list. The option is back on, so the silence
  // comes from the ids alone.
  for (int id : {-1, plat::SoundBank::kEffectCount}) sound->SFX_Sound(id);
  EXPECT_EQ(Playing(), 0);
  sound->SFX_Sound(SoundManager::Rest_SpeechBox);  // the last id of the list
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundManagerTest, SwitchingOffMutesNewEffectsOnlyAndThoseSoundingFinish) {
  sound->SFX_Sound(SoundManager::Facility_Buy);
  options->OptionData->Option_SFX = 1;
  sound->SFX_Sound(SoundManager::Facility_Buy);
  EXPECT_EQ(Playing(), 1);
  EXPECT_TRUE(sound->Effects[0]->isPlaying());
}

TEST_F(SoundManagerTest, MusicSwitchSetsTheVolumeAndRestartsTheMainTrackEvenAtNight) {
  struct Case {
    int bgm;
    float volume;
  };
  for (Case c : {Case{0, 1.0f}, Case{1, 0.0f}, Case{0, 1.0f}}) {
    // Moving to Night first makes the later check for Main meaningful; otherwise Main could simply
    // be left over from the previous case.
    sound->Change_BGM(SoundManager::Night);
    options->OptionData->Option_BGM = c.bgm;
    sound->Initialized_Sound();
    EXPECT_EQ(music->volume, c.volume) << c.bgm;
    EXPECT_EQ(music->clip, plat::Audio::Music(SoundManager::Main));
    ASSERT_TRUE(sound->current_BGM);
    EXPECT_EQ(*sound->current_BGM, plat::Audio::Music(SoundManager::Main));
    EXPECT_TRUE(music->isPlaying()) << "music off still runs, silently";
  }
}

TEST_F(SoundManagerTest, AnUnknownTrackChangesNothing) {
  // Starting from Ad would expose a fall back to the main track as well as a stop.
  sound->Change_BGM(SoundManager::Ad);
  sound->Change_BGM(7);
  EXPECT_EQ(*sound->current_BGM, plat::Audio::Music(SoundManager::Ad));
  EXPECT_EQ(music->clip, plat::Audio::Music(SoundManager::Ad));
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
