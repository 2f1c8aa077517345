#pragma once
// The hub of the main scene: start-up sequence, the fixed-rate step with its
// timers, save-all, offline catch-up, pause handling and the exit popup.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/singleton.h"
#include "platform/tween.h"

// The tutorial chapters' flags that decide how the main scene starts.
struct TutorialFlags {
  int Tutorial_Complete = 0;
  int Tutorial_Facility = 0;
  int Tutorial_Working = 0;
  int Tutorial_Promote = 0;
  int Tutorial_Rest_Instant = 0;
  int Tutorial_Rest = 0;
};

enum class StartAction {
  NormalStart,
  Tutorial_100,  // with the service-start sound first
  Tutorial_110,
  Tutorial_Guest,
  Tutorial_160,
  Tutorial_170,
  Nothing,
  FinishTutorial,
};

class GameManager : public plat::SceneSingleton<GameManager> {
 public:
  static constexpr double kBannerSeconds = 3;
  static constexpr double kServerTimeSeconds = 60;
  static constexpr double kSaveSeconds = 300;
  static constexpr double kInviteSeconds = 60;
  static constexpr float kBoostSeconds = 300;
  static constexpr float kBoostCoolSeconds = 180;
  static constexpr int kAchievementDays = 0;
  static constexpr int kDailyInvitations = 4;

  plat::GameObject* fade = nullptr;
  bool isPaused = false;
  plat::GameObject* Canvas_SystemMessage = nullptr;
  plat::GameObject* SystemMessage = nullptr;
  float Invite_Time = 0;
  bool isGameInitialize = false;
  float saveTime = 0;
  float changeTime = 0;
  float bannerTime = 0;
  plat::GameObject* Cur_Popup_Report = nullptr;
  int SpecialGuest_Count = 0;
  plat::GameObject* Resources_Apple = nullptr;
  int Promote_Count = 0;
  int tuto_count = 10;
  plat::GameObject* Select_Guest = nullptr;
  plat::GameObject* UI_Boost = nullptr;
  float BoostTime = 0;
  plat::GameObject* BoostTime_Fill = nullptr;
  plat::GameObject* UI_BoostTime = nullptr;
  float HumanbirdCoolTime = 0;
  float BoostCoolTime = 0;
  bool isNight = false;
  plat::GameObject* Story_Canvas = nullptr;
  plat::GameObject* Tutorial_Canvas = nullptr;
  plat::GameObject* Tutorial_Fade = nullptr;
  bool isStory = false;
  bool isTutorial = false;
  int Custom_Guest = -1;
  plat::GameObject* FrameCheck = nullptr;
  // The promote button, the boost button and the night overlay.
  plat::GameObject* Promote = nullptr;
  plat::GameObject* Promote_Bar = nullptr;
  plat::GameObject* Promote_Effect = nullptr;
  plat::GameObject* Tutorial_Promote_Count = nullptr;
  plat::GameObject* Tutorial_Promote_Count_Value = nullptr;
  plat::GameObject* BoostApple = nullptr;
  std::vector<std::string> BoostApple_Spirte;  // 0 idle, 1 active
  plat::SequencePtr Active_Boost;
  plat::GameObject* NightObject = nullptr;
  plat::GameObject* NightBackground = nullptr;

  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

  plat::Co GameInitialize();
  void GameDataSave();
  void Check_OfflineTime();
  void Check_AutoUpdate_CloudData();
  void FadeOff();
  void Open_Attendance();
  void Complete_Tutorial();
  void GameDataSaveWithRestart();
  plat::Co Show_ExitPopup();

  // Guest invitations, boost mode and the start-up report rolls.
  void Check_Spawn_Guest(int promote_type);
  void Spawn_Guest(int promote_type);
  void Spawn_Guest_Promote();
  void Spawn_Guest_Special(int promote_type);
  void Spawn_Guest_Tutorial();
  void Spawn_Guest_Cricket();
  void Promote_Guest();
  void Check_Boostmode();
  void Off_Boostmode();
  void GetReport_GateKeeper();
  void GetReport_Strike();
  void Active_Promote_Effect();
  void Open_BoostMode();
  void Active_Boostmode();
  void ChangeNightTime(int night);
  void OffNight();
  void Sprite_Sort_Group(plat::GameObject* obj, const std::string& sortLayer, int sortOrder);
  void Popup_Resources_UI(bool open);

  // The system message banner's entries; callers pass finished texts.
  void Send_System_Message(const std::string& text);
  void Send_System_Message_Honor(int honor);

  // The pressed object and the punch tweens of taps.
  void Select_Scale(plat::GameObject* target);
  void UnSelect_Scale(plat::GameObject* target);
  void Select_DontScale(plat::GameObject* target);
  void UnSelect_DontScale(plat::GameObject* target);
  void Punch_Sacle(plat::GameObject* target);
  void Punch_Scale_Size(plat::GameObject* target, float size);
  // A cloud puff where something appears or goes; nothing before start-up has finished.
  void Effect_Cloud(plat::GameObject* target);

  // How start-up step 3 goes on: the first matching row of the resume table.
  static StartAction Decide_Start(const TutorialFlags& flags);
  static TutorialFlags Read_Tutorial_Flags();

 protected:
  void OnSingletonAwake() override;

 private:
  plat::Co ForceSave_Restart();
  void Normal_Start();
  void Count_Down(float& value, float dt);
  void Step_Boost(float dt);
  bool Active(plat::GameObject* obj) const;
  plat::GameObject* Place_Guest(plat::GameObject* guest, float y);
  // The player-data tables' side of start-up, save-all and the tutorial's end.
  void Finish_Tutorial_Table();
  void Check_Open_Guests();
  void Start_Day_Counter();
  void Count_Days_Played();
  void Count_Invitation();
  void Save_Options();
  void Show_Boost_Offer_Text();
  [[gnu::noinline]] void Read_Boost_Offer_Text();
  // Writes the boost label only when its text changes; the texts are kept between steps.
  void Set_Boost_Label(const std::string& text);
  [[gnu::noinline]] void Write_Boost_Label(const std::string& text);
  // Once a second of the countdown, out of the step's way.
  [[gnu::noinline]] void Make_Boost_Countdown_Text(int minute, int second);

  static constexpr const char* kBoostOfferKey = "AD_Apple_Button";
  std::string boostOfferText_;  // as the text table had it at boostOfferTextVersion_
  uint64_t boostOfferTextVersion_ = UINT64_MAX;
  int boostShownSeconds_ = -1;  // the whole seconds the countdown text was made for
  std::string boostCountdownText_;
};
