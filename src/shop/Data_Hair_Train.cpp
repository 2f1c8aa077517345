/*
 * Sends a train out of the room on a timed trip and brings it back with a drawn reward. A tap ends
 * in Release, which opens the reward popup if a reward is waiting and otherwise starts a trip.
 * Each leg is a Drive tween that calls the next step on arrival: Train_Adventure at the far end,
 * Train_Arrived at home. Taps are off from departure until arrival. The saved
 * UserData_TrainAdventure_Reward links the steps: 0 means no reward yet.
 */
#include "shop/Data_Hair_Train.h"

#include "core/GameManager.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_UserData.h"
#include "screens/UI_Popup_Train_Adventure.h"
#include "shop/HairManager.h"
#include "shop/Room_Taps.h"

void Data_Hair_Train::Awake() { Set_Tap_Area(true); }

// Turning taps off clears all three handlers. The explicit std::function gives both arms of each
// conditional a common type, since a lambda and nullptr have none.
void Data_Hair_Train::Set_Tap_Area(bool on) {
  plat::GameObject* self = gameObject();
  self->onPress = on ? std::function<void()>(Guard([this] { room::Press_Select(gameObject()); })) : nullptr;
  self->onRelease = on ? std::function<void()>(Guard([this] { Release(); })) : nullptr;
  self->onPointerExit =
      on ? std::function<void()>(Guard([this] { room::Unselect_If_Selected(gameObject()); })) : nullptr;
}

void Data_Hair_Train::Drive(float to_x, void (Data_Hair_Train::*arrival)()) {
  if (!m_Train) return;
  auto& tweens = plat::Runtime::Current().tweens();
  // An earlier drive is dropped first, so that two tweens never pull the train at once.
  tweens.KillTarget(m_Train);
  plat::Vec3 to = m_Train->position;
  to.x = to_x;
  auto move = tweens.MoveLocal(m_Train, to, kDriveSeconds);
  move->SetEase(plat::Ease::InOutQuad);
  move->OnComplete(Guard([this, arrival] { (this->*arrival)(); }));
}

void Data_Hair_Train::Action_Train() {
  Data_User* user = room::User();
  if (isAction || !user) return;
  room::Sound(kSoundTrain);
  // The cleared reward and the trip time are saved before the train moves, so the trip is on
  // record even if the game closes during the drive.
  user->UserData_TrainAdventure_Reward = 0;
  user->UserData_TrainAdventure_Time = kTripSeconds;
  room::Save_User();
  Set_Tap_Area(false);
  room::Show(m_Train_Effect, true);
  if (m_Train) {
    m_Train->SetBool("Return", false);
    // The negative x scale mirrors the train for the way out; Train_Return sets it positive again.
    m_Train->scale = {-kScale, kScale, 1};
  }
  Drive(kAwayX, &Data_Hair_Train::Train_Adventure);
}

void Data_Hair_Train::Train_Adventure() { room::Show(m_Train, false); }

void Data_Hair_Train::Train_Return() {
  room::Sound(kSoundTrain);
  // A train that was away at start-up comes back into a room that hid it.
  gameObject()->SetActive(true);
  room::Show(m_Train, true);
  if (m_Train) {
    m_Train->SetBool("Return", true);
    // Drive starts from wherever the train stands, so it is first put at the far end: a train that
    // was already away at start-up has not driven there.
    m_Train->position.x = kAwayX;
    m_Train->scale = {kScale, kScale, 1};
  }
  Drive(0, &Data_Hair_Train::Train_Arrived);
}

void Data_Hair_Train::Train_Arrived() {
  // A reward is drawn only if none is recorded, so one already saved is kept. Range(1, 4) gives 1,
  // 2 or 3.
  if (Data_User* user = room::User(); user && int(user->UserData_TrainAdventure_Reward) == 0) {
    user->UserData_TrainAdventure_Reward = plat::Random::Range(1, kRewardKinds + 1);
    room::Save_User();
  }
  room::Show(m_Train_Reward, true);
  Set_Tap_Area(true);
  room::Show(m_Train_Effect, false);
}

void Data_Hair_Train::Train_Reset() {
  Set_Tap_Area(true);
  if (m_Train) m_Train->SetBool("Return", false);
  room::Show(m_Train_Reward, false);
  const auto& looks = HairManager::instance ? HairManager::instance->Sprite_Hair_Train : std::vector<std::string>{};
  // A train_id outside the list leaves the current sprite in place.
  if (m_Train && train_id >= 0 && train_id < int(looks.size())) m_Train->sprite = looks[size_t(train_id)];
}

// Undoes the switch-off that Release makes when it opens the popup, but only while a reward is
// still recorded.
void Data_Hair_Train::Offer_Reward_Again() {
  if (Data_User* user = room::User(); user && int(user->UserData_TrainAdventure_Reward) != 0) Set_Tap_Area(true);
}

void Data_Hair_Train::Release() {
  auto* gm = GameManager::instance;
  plat::GameObject* self = gameObject();
  if (!gm || !room::Is_Selected(self) || room::Popup_Visible() || gm->isTutorial || room::Story_Shown()) return;
  Data_User* user = room::User();
  if (user && int(user->UserData_TrainAdventure_Reward) != 0) {
    room::Sound(kSoundTouch);
    // The tap area goes off only once the popup is up, so that a missing
    // popup leaves the reward to be collected later.
    plat::GameObject* popup = plat::Runtime::Current().popups().Show(kRewardPopup);
    if (!popup) return;
    Set_Tap_Area(false);
    if (auto* reward = popup->GetComponent<UI_Popup_Train_Adventure>()) reward->Show_TrainReward();
  } else {
    Action_Train();
  }
  gm->UnSelect_Scale(self);
}
