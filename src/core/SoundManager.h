#pragma once
// Music and sound effects of the main scene: one music source, twenty effect
// sources copied once from a template, both lists looked up by id.
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/singleton.h"

class SoundManager : public plat::SceneSingleton<SoundManager> {
 public:
  static constexpr int kEffectSources = 20;

  enum SoundLIst_BGM { Main, Ad, Night };
  enum SoundLIst_SFX {
    Touch,
    Service_Start,
    Service_Speed,
    Staff_Rest,
    Facility_Buy,
    Get_Apple,
    Employee_Staff,
    Pc_Open,
    Cleaning,
    ScreenMove,
    Get_Report,
    End_Report,
    Minigame_UFO_Move,
    Minigame_UFO_CountDown,
    Special_Swatter,
    Special_Hotdog,
    Get_MassageSkill,
    Open_MassageSkill,
    Hair_Perm_Start,
    Hair_Perm_Speed,
    Hair_Shampoo_Start,
    Hair_Shampoo_Speed,
    Hair_Craft_Wig,
    Waterpark_Palmtree_01,
    Waterpark_Palmtree_02,
    Waterpark_Parasol_01,
    Waterpark_Parasol_02,
    Waterpark_Pool_01,
    Special_Visit,
    Speech_Box,
    Object_Train,
    Object_Pond,
    Get_Dictionary,
    Prepare_Guest,
    Rest_SpeechBox
  };

  struct BGM_LIST {
    SoundLIst_BGM BGM_NAMES;
    plat::AudioClip clip;
  };
  struct SFX_LIST {
    SoundLIst_SFX SFX_NAMES;
    plat::AudioClip clip;
  };

  plat::AudioSource* BGM = nullptr;
  std::vector<BGM_LIST> List_BGM;  // entry i is music id i
  std::optional<plat::AudioClip> current_BGM;
  plat::AudioSource* Prefab_SFX = nullptr;
  plat::GameObject* Panel_SFX = nullptr;
  std::vector<plat::AudioSource*> Effects;
  std::vector<SFX_LIST> List_SFX;  // entry i is effect id i

  void Initialized_Sound();
  void Change_BGM(int num);
  void BGM_SpeedSet(float value);
  // Dropped, not queued, when all twenty sources are busy.
  void SFX_Sound(int id);
  // The same wherever the scene has no sound manager (nothing plays).
  static void Play(int id) {
    if (instance) instance->SFX_Sound(id);
  }
  plat::AudioSource* Get_SFX_Soruces();

 protected:
  void OnSingletonAwake() override;
};
