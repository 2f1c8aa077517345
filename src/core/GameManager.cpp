/*
 * Brings the main scene from loading into play and then drives it step by step. A start-up
 * coroutine prepares the other managers in timed stages, reads the tutorial flags and either opens
 * normal play or hands over to a tutorial step. Both ways into play set isGameInitialize, and
 * until then the timers in FixedUpdate stand still. Once running, those timers trigger saving,
 * server time requests, banner checks, guest rolls and the boost countdown. Neighbouring managers
 * are reached through their instance pointers and tested for null, so a scene without one of them
 * skips that part.
 */
#include "core/GameManager.h"

#include "playerdata/Json_TextData.h"

#include <array>

#include "core/ItemManager.h"
#include "core/Pooling_PublicEffect.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "core/TextManager.h"
#include "core/TimeManager.h"
#include "core/UI_SystemMessage.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Guest_Special_Cricket.h"
#include "guests/Pooling_Guest.h"
#include "platform/env.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/JsonManager.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_Tutorial.h"
#include "services/PlayfabCloudSave.h"
#include "playerdata/Json_UserData.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "progression/GuideQuestManager.h"
#include "progression/QuestManager.h"
#include "progression/TutorialManager.h"
#include "progression/UI_Popup_Attendance.h"
#include "services/ToolAdsManager.h"
#include "shop/BusinessManager.h"
#include "shop/CraftManager.h"
#include "shop/Data_Counter.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "shop/RestManager.h"
#include "shop/StaffTimeManager.h"
#include "shop/StoreManager.h"
#include "tables/SaveWatch.h"
#include "tables/TableRegistry.h"
#include "playerdata/TableManagers.h"

namespace {
constexpr const char* kSaveFailedKey = "System_Save_Failed_00";
// The x band is 0.3 units wide; Place_Guest draws a position inside it, while y comes from the
// caller.
constexpr float kSpawnMinX = -1.85f, kSpawnMaxX = -1.55f;
}  // namespace

void GameManager::OnSingletonAwake() {
  Promote_Count = 0;
  auto& rt = plat::Runtime::Current();
  rt.targetFrameRate = 60;
  rt.runInBackground = false;
  // A save the disk refused is told once, on the banner.
  SaveWatch::SetNotice([] {
    // The instance is looked up when the notice fires instead of being captured, so a failed save
    // reported while no manager exists shows nothing.
    if (GameManager::instance) GameManager::instance->Send_System_Message(Json_TextData::Text(kSaveFailedKey));
  });
}

void GameManager::Start() {
  auto& rt = plat::Runtime::Current();
  // The back button stays off until Normal_Start or Complete_Tutorial turns it on again, so it
  // plays no part during start-up or an unfinished tutorial.
  rt.popups().SetBackButtonEnabled(false);
  saveTime = 0;
  changeTime = 0;
  StartCoroutine(GameInitialize(), "GameInitialize");
  Invite_Time = 0;
  HumanbirdCoolTime = 0;
  BoostCoolTime = 0;
  plat::Log::Info("Custom Guest = " + std::to_string(Custom_Guest));
  SpecialGuest_Count = 0;
  rt.tweens().SetCapacity(500, 50);
}

// The waits split the work into stages of 0.1, 0.1 and 0.5 s, so the start decision comes no
// sooner than about 0.7 s after the scene starts. Sound, resources and texts go before the rooms.
plat::Co GameManager::GameInitialize() {
  saveTime = 0;
  // Promote_Guest counts this down while the tutorial counter is visible; 10 matches the taps that
  // fill the promote bar.
  tuto_count = 10;
  Check_AutoUpdate_CloudData();
  if (SoundManager::instance) SoundManager::instance->Initialized_Sound();
  if (ResourcesManager::instance) ResourcesManager::instance->Load_Data();
  if (TextManager::instance) TextManager::instance->Refresh_Text();
  co_await plat::Wait(0.1);

  if (MassageManager::instance) MassageManager::instance->Initialize_MassageRoom();
  if (HairManager::instance) HairManager::instance->Initialize_HairRoom();
  if (RestManager::instance) RestManager::instance->Initialize_RestRoom();
  if (StaffTimeManager::instance) StaffTimeManager::instance->Initialize_Time();
  if (CraftManager::instance) CraftManager::instance->Check_MultipleCraft();
  // Asked for only after the rooms, staff times and crafting are initialized, since
  // Check_OfflineTime works on several of the same managers.
  if (TimeManager::instance) TimeManager::instance->GetServerTime(TimeType::OfflineTime);
  co_await plat::Wait(0.1);

  // The overlay fades for 0.5 s, as long as the wait below, and is then deactivated.
  if (fade) {
    plat::Runtime::Current().tweens().Fade(fade, 0.0f, 0.5)->SetEase(plat::Ease::Linear).OnComplete(Guard([this] {
      FadeOff();
    }));
  }
  co_await plat::Wait(0.5);

  // The flags are read here, after the waits, so the choice rests on the tutorial table as it
  // stands now. The cases that show a tutorial step leave isGameInitialize false, which keeps
  // saving and guest timers still until Complete_Tutorial runs.
  switch (Decide_Start(Read_Tutorial_Flags())) {
    case StartAction::NormalStart: Normal_Start(); break;
    case StartAction::Tutorial_100:
      SoundManager::Play(SoundManager::Service_Start);
      if (TutorialManager::instance) TutorialManager::instance->Show_Tutorial(100);
      break;
    case StartAction::Tutorial_110:
      if (TutorialManager::instance) TutorialManager::instance->Show_Tutorial(110);
      break;
    case StartAction::Tutorial_Guest: Spawn_Guest_Tutorial(); break;
    case StartAction::Tutorial_160:
      if (TutorialManager::instance) TutorialManager::instance->Show_Tutorial(160);
      break;
    case StartAction::Tutorial_170:
      if (TutorialManager::instance) TutorialManager::instance->Show_Tutorial(170);
      break;
    case StartAction::Nothing: break;
    // Unlike the tutorial cases, this one opens play in the same pass: the table is marked first,
    // then Complete_Tutorial sets isGameInitialize and the timers begin with the next step.
    case StartAction::FinishTutorial:
      Finish_Tutorial_Table();
      Complete_Tutorial();
      if (ReportManager::instance) ReportManager::instance->Get_Report(0);
      Check_Open_Guests();
      break;
  }
}

// The tests run from the strongest flag down, and Tutorial_Complete == 1 wins over all the others.
// With Working 0, Facility 1 and Promote 1 the result is Tutorial_Guest; with Working 1,
// Rest_Instant 0 and Rest 1 it is Tutorial_170.
StartAction GameManager::Decide_Start(const TutorialFlags& f) {
  if (f.Tutorial_Complete == 1) return StartAction::NormalStart;
  if (f.Tutorial_Working == 0) {
    if (f.Tutorial_Facility == 0) return StartAction::Tutorial_100;
    if (f.Tutorial_Facility == 1) {
      if (f.Tutorial_Promote == 0) return StartAction::Tutorial_110;
      if (f.Tutorial_Promote == 1) return StartAction::Tutorial_Guest;
      return StartAction::Nothing;
    }
  } else if (f.Tutorial_Working == 1 && f.Tutorial_Rest_Instant == 0) {
    if (f.Tutorial_Rest == 0) return StartAction::Tutorial_160;
    if (f.Tutorial_Rest == 1) return StartAction::Tutorial_170;
    return StartAction::Nothing;
  }
  // Reached with Working 1 and a nonzero Rest_Instant, but also with Working 0 and a Facility
  // value other than 0 or 1, or with a Working value other than 0 or 1.
  return StartAction::FinishTutorial;
}

void GameManager::Normal_Start() {
  plat::Runtime::Current().popups().SetBackButtonEnabled(true);
  // This flag starts the timers in FixedUpdate and lets Effect_Cloud draw.
  isGameInitialize = true;
  Open_Attendance();
  GetReport_GateKeeper();
  GetReport_Strike();
  // Rolls for a guest at once, so the shop need not wait the first kInviteSeconds.
  Check_Spawn_Guest(0);
  if (GuideQuestManager::instance) GuideQuestManager::instance->Check_RemainGuide();
}

// The tutorial's counterpart of Normal_Start. It also starts the day counter at 1, accepts a daily
// quest and counts a day played, but makes no report rolls. It does not mark the tutorial table
// itself; the FinishTutorial case does that beforehand.
void GameManager::Complete_Tutorial() {
  plat::Runtime::Current().popups().SetBackButtonEnabled(true);
  isGameInitialize = true;
  Open_Attendance();
  Invite_Time = 0;
  Start_Day_Counter();
  if (QuestManager::instance) QuestManager::instance->Accept_DailyQuest(1);
  Count_Days_Played();
  if (GuideQuestManager::instance) GuideQuestManager::instance->Check_RemainGuide();
  Check_Spawn_Guest(0);
}

bool GameManager::Active(plat::GameObject* obj) const { return obj && obj->activeInHierarchy(); }

// Stops at exactly 0, so callers can test > 0 for a cool-down still running: 0.01 left with a step
// of 0.02 gives 0, not -0.01.
void GameManager::Count_Down(float& value, float dt) {
  if (value > 0) {
    value -= dt;
    if (value <= 0) value = 0;
  }
}

void GameManager::FixedUpdate() {
  auto& rt = plat::Runtime::Current();
  auto& popups = rt.popups();
  if (isGameInitialize) {
    if (rt.GetKeyDown(plat::Key::C) && Guest_Special_Cricket::instance)
      Guest_Special_Cricket::instance->Exit_Special_Guest();

    float dt = float(rt.deltaTime());
    changeTime += dt;
    Invite_Time += dt;
    saveTime += dt;
    bannerTime += dt;

    // The timer restarts whether or not the banner could be shown. If a popup is open at 3 s, the
    // next attempt comes about 3 s later, not as soon as the popup closes.
    if (bannerTime >= kBannerSeconds) {
      if (!popups.IsAnyVisible() && ToolAdsManager::instance && ToolAdsManager::instance->isBanner)
        ToolAdsManager::instance->ShowBannerAd(false);
      bannerTime = 0;
    }
    // Each of these timers restarts from 0 and drops the excess, so a period can run up to one
    // step longer than its constant.
    if (changeTime >= kServerTimeSeconds) {
      if (TimeManager::instance) TimeManager::instance->GetServerTime(TimeType::DayChange);
      changeTime = 0;
    }
    if (saveTime >= kSaveSeconds) {
      GameDataSave();
      saveTime = 0;
    }
    if (Invite_Time >= kInviteSeconds) {
      Check_Spawn_Guest(0);
      Invite_Time = 0;
    }
    // The cool-downs run before Step_Boost. When a boost ends in this step, Off_Boostmode sets a
    // fresh cool-down that is first reduced in the next step.
    Count_Down(BoostCoolTime, dt);
    Count_Down(HumanbirdCoolTime, dt);
    Step_Boost(dt);

    isStory = Active(Story_Canvas);
    isTutorial = Active(Tutorial_Canvas) || Active(Tutorial_Fade);

    // Has to follow the isTutorial update above, so that Escape is judged by the canvases as they
    // are in this step.
    if (rt.GetKeyDown(plat::Key::Escape) && !isTutorial) StartCoroutine(Show_ExitPopup());
  }

  // Stands outside the isGameInitialize test, so a lost connection is reported during start-up
  // too. The visibility test keeps the popup from being requested again at every step while it is
  // open.
  if (!plat::Env::Current().device.internetReachable && !popups.IsAnyVisible()) popups.Show("UI-Popup_NeedInternet");
}

// Asked at every step; the label is written out of line, only when its text differs.
inline void GameManager::Set_Boost_Label(const std::string& text) {
  // UI_BoostTime must not be null here; Step_Boost and Show_Boost_Offer_Text test it before they
  // call.
  if (!UI_BoostTime->label || UI_BoostTime->label->text != text) Write_Boost_Label(text);
}

void GameManager::Write_Boost_Label(const std::string& text) {
  if (!UI_BoostTime->label) UI_BoostTime->label.emplace();
  UI_BoostTime->label->text = text;
}

void GameManager::Show_Boost_Offer_Text() {
  // Read_Boost_Offer_Text uses the text table without a test of its own, so this check has to come
  // first.
  if (!UI_BoostTime || !Json_TextData::instance) return;
  // Looked up again only when the table is read again (a language change).
  if (boostOfferTextVersion_ != Json_TextData::instance->tableVersion()) Read_Boost_Offer_Text();
  Set_Boost_Label(boostOfferText_);
}

void GameManager::Read_Boost_Offer_Text() {
  // The stored version starts at UINT64_MAX, so the first call normally finds a difference and
  // reads the text.
  boostOfferTextVersion_ = Json_TextData::instance->tableVersion();
  boostOfferText_ = Json_TextData::instance->GetTextData(kBoostOfferKey);
}

// Keeps the time as one number of seconds for the next comparison: 4 minutes and 5 seconds is
// stored as 245 and shown as "4m 5s", without zero padding.
void GameManager::Make_Boost_Countdown_Text(int minute, int second) {
  boostShownSeconds_ = minute * 60 + second;
  boostCountdownText_ = std::to_string(minute) + "m " + std::to_string(second) + "s";
}

void GameManager::Step_Boost(float dt) {
  if (BoostTime > 0) {
    BoostTime -= dt;
    if (BoostTime_Fill && BoostTime_Fill->image) BoostTime_Fill->image->SetFill(BoostTime / 60.0f);
    if (UI_BoostTime) {
      int minute = TimeManager::GetMinute(BoostTime), second = TimeManager::GetSecond(BoostTime);
      // Many steps fall within one second, so the string is rebuilt only when the whole seconds
      // change. The empty test covers the first run.
      if (minute * 60 + second != boostShownSeconds_ || boostCountdownText_.empty())
        Make_Boost_Countdown_Text(minute, second);
      Set_Boost_Label(boostCountdownText_);
    }
    // Off_Boostmode sets BoostTime to 0, so the next step takes the other branch and puts the
    // offer text back on the label.
    if (BoostTime <= 0) Off_Boostmode();
  } else {
    Show_Boost_Offer_Text();
  }
}

// Options are saved on their own, then the tables in the order SaveAllOrder gives; a key with no
// registered table is skipped. The save timer and Show_ExitPopup both come through here.
void GameManager::GameDataSave() {
  plat::Log::Info("Game Data Save !!");
  Save_Options();
  for (const std::string& key : SaveAllOrder())
    if (SavedTable* table = TableRegistry::Find(key)) table->SaveTable();
  if (TimeManager::instance) TimeManager::instance->GetServerTime(TimeType::DayChange);
}

// The counter and the sale stand are components on objects held by their managers, so manager,
// object and component are each tested before the call.
void GameManager::Check_OfflineTime() {
  if (BusinessManager::instance) BusinessManager::instance->Check_OfflineTime();
  if (CraftManager::instance) CraftManager::instance->Check_OfflineTime();
  if (HairManager::instance) HairManager::instance->Check_OfflineTime();
  if (RestManager::instance) RestManager::instance->Check_Rest_OfflineTime();
  if (MassageManager::instance && MassageManager::instance->Object_Counter)
    if (auto* counter = MassageManager::instance->Object_Counter->GetComponent<Data_Counter>())
      counter->Check_Offline_Apple();
  if (StoreManager::instance) StoreManager::instance->Check_OfflineTime();
  if (HairManager::instance && HairManager::instance->Object_SaleStand)
    if (auto* stand = HairManager::instance->Object_SaleStand->GetComponent<Data_Hair_SaleStand>())
      stand->Check_OfflineSale();
  if (ItemManager::instance) ItemManager::instance->Initialize_Trash();
}

void GameManager::FadeOff() {
  if (fade) fade->SetActive(false);
}

// Does nothing once today's attendance is claimed or when the popup can't be found. The popup is
// shown before its contents are checked.
void GameManager::Open_Attendance() {
  if (UI_Popup_Attendance::Is_Claimed_Today()) return;
  auto& popups = plat::Runtime::Current().popups();
  plat::GameObject* popup = popups.Get("UI-Popup_Attendance");
  if (!popup) return;
  popups.Show(popup);
  if (auto* attendance = popup->GetComponentInChildren<UI_Popup_Attendance>()) attendance->Check_Attendance();
}

void GameManager::GameDataSaveWithRestart() { StartCoroutine(ForceSave_Restart(), "ForceSave_Restart"); }

// Writes no table itself; it loads scene 0 half a second after the call.
plat::Co GameManager::ForceSave_Restart() {
  co_await plat::Wait(0.5);
  plat::Runtime::Current().LoadSceneAsync(0);
}

plat::Co GameManager::Show_ExitPopup() {
  GameDataSave();
  co_await plat::Wait(0.1);
  auto& popups = plat::Runtime::Current().popups();
  // Tested again after the wait, because another popup, or the exit popup of an earlier key press,
  // may have opened in that 0.1 s.
  if (popups.IsAnyVisible()) co_return;
  popups.Show("UI-Popup_GameExit");
}

// Pause and resume work as a pair: a resume with no recorded pause_time is ignored and leaves
// isPaused as it was.
void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    isPaused = true;
    if (TimeManager::instance) TimeManager::instance->SetPauseTime();
    plat::Log::Info("pause true");
  } else if (TimeManager::instance && !TimeManager::instance->pause_time.empty()) {
    isPaused = false;
    TimeManager::instance->CheckPauseTime();
    plat::Log::Info("pause false");
  }
}

// Passes null through, so callers can test the pool's answer and the placement together. The
// position is set before activation, so a reused guest doesn't appear at its old place.
plat::GameObject* GameManager::Place_Guest(plat::GameObject* guest, float y) {
  if (!guest) return nullptr;
  guest->position = {plat::Random::Range(kSpawnMinX, kSpawnMaxX), y, 0};
  guest->SetActive(true);
  return guest;
}

// A missing table or an empty group counts as 0, and otherwise just the first row of each group is
// read. With no table at all, Decide_Start therefore returns Tutorial_100.
TutorialFlags GameManager::Read_Tutorial_Flags() {
  TutorialFlags f;
  auto* t = Json_Tutorial::instance;
  if (!t) return f;
  auto first = [](const List<Data_Tutorial>& group) { return group.empty() ? 0 : int(group.front()->Tutorial_Get); };
  f.Tutorial_Complete = first(t->Tutorial_Complete);
  f.Tutorial_Facility = first(t->Tutorial_Facility);
  f.Tutorial_Working = first(t->Tutorial_Working);
  f.Tutorial_Promote = first(t->Tutorial_Promote);
  f.Tutorial_Rest_Instant = first(t->Tutorial_Rest_Instant);
  f.Tutorial_Rest = first(t->Tutorial_Rest);
  return f;
}

void GameManager::Check_AutoUpdate_CloudData() {
  auto* cloud = PlayfabCloudSave::instance;
  if (!cloud) return;
  // A missing JsonManager is treated like hasCloud being false and leads to CloudUpdate.
  if (JsonManager::instance && JsonManager::instance->hasCloud)
    cloud->OnGetCloudData_forAutoUpdate();
  else
    cloud->CloudUpdate();
}
void GameManager::Finish_Tutorial_Table() {
  if (Json_Tutorial::instance) Json_Tutorial::instance->Complete_Tutorial_Complete();
}
void GameManager::Check_Open_Guests() {
  if (Json_Guest::instance) Json_Guest::instance->Check_Open_Guest();
}
void GameManager::Start_Day_Counter() {
  if (Json_UserData::instance && Json_UserData::instance->UserData)
    Json_UserData::instance->UserData->UserData_D_Day = 1;
}
void GameManager::Count_Days_Played() {
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementDays, 1);
}

void GameManager::Count_Invitation() {
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailyInvitations, 1);
}
void GameManager::Save_Options() {
  if (Json_OptionData::instance) Json_OptionData::instance->Save_Json_OptionData();
}

void GameManager::Select_Scale(plat::GameObject* target) {
  // Select_Guest changes at once, while the size takes 0.1 s to reach 1.1.
  Select_Guest = target;
  plat::Runtime::Current().tweens().Scale(target, {1.1f, 1.1f, 1.1f}, 0.1)->SetEase(plat::Ease::Linear);
}

void GameManager::UnSelect_Scale(plat::GameObject* target) {
  plat::Runtime::Current().tweens().Scale(target, {1, 1, 1}, 0.1)->SetEase(plat::Ease::Linear);
  Select_Guest = nullptr;
}

void GameManager::Select_DontScale(plat::GameObject* target) { Select_Guest = target; }

// Ignores its argument and clears whatever was selected.
void GameManager::UnSelect_DontScale(plat::GameObject*) { Select_Guest = nullptr; }

void GameManager::Punch_Sacle(plat::GameObject* target) { Punch_Scale_Size(target, 1.0f); }

// The size is the scale the object ends at, so one that rests at another scale must pass its own.
// For 1.0 it jumps to 0.9, grows to 1.1 in 0.15 s and returns to 1.0 in another 0.15 s.
void GameManager::Punch_Scale_Size(plat::GameObject* target, float size) {
  if (!target) return;
  auto& tweens = plat::Runtime::Current().tweens();
  float low = size - 0.1f, high = size + 0.1f;
  target->scale = {low, low, low};
  auto up = tweens.Scale(target, {high, high, high}, 0.15);
  auto back = tweens.Scale(target, {size, size, size}, 0.15);
  up->SetEase(plat::Ease::Linear);
  back->SetEase(plat::Ease::Linear);
  tweens.NewSequence()->Append(up).Append(back);
}

void GameManager::Effect_Cloud(plat::GameObject* target) {
  if (!isGameInitialize || !target || !Pooling_PublicEffect::instance) return;
  plat::GameObject* cloud = Pooling_PublicEffect::instance->GetPooled_Effect_Cloud();
  if (!cloud) return;
  // World position is used because the target may hang under a parent, where its local position
  // would put the cloud elsewhere.
  cloud->position = target->WorldPosition();
  cloud->SetActive(true);
}

void GameManager::Send_System_Message(const std::string& text) {
  // The canvas is switched on before the text goes to the banner. If no banner component is found,
  // the text goes to the error log instead.
  if (Canvas_SystemMessage) Canvas_SystemMessage->SetActive(true);
  if (auto* banner = SystemMessage ? SystemMessage->GetComponent<UI_SystemMessage>() : nullptr)
    banner->ShowText(text);
  else
    plat::Log::Error("No system message banner for: " + text);
}

void GameManager::Send_System_Message_Honor(int honor) {
  if (Canvas_SystemMessage) Canvas_SystemMessage->SetActive(true);
  if (auto* banner = SystemMessage ? SystemMessage->GetComponent<UI_SystemMessage>() : nullptr)
    banner->TextAlignment_Honor(honor);
  else
    plat::Log::Error("No system message banner for the honor message of " + std::to_string(honor));
}
