/*
 * Gives a pooled guest its shared groundwork: taps, walks along routes, draw order, look-ups and
 * reports. A press asks the game manager to select the guest, and the release serves it only if it
 * is still the selected one. Walks chain the guest's steps, since each is handed the method to
 * call on arrival. Disabling the guest stops its tweens and coroutines before the object is used
 * again.
 */
#include "guests/Guest_BehaviourTree_Shared.h"

using namespace guest_tree;

// ---------------------------------------------------------------- set-up and taps

void Guest_BehaviourTree::Awake() { Set_Collider(false); }

void Guest_BehaviourTree::OnDisable() {
  // Back in the pool: nothing of this life may move or call the next one.
  plat::Runtime::Current().tweens().KillTarget(gameObject());
  StopAllCoroutines();
}

// Taps are switched by installing or removing the handlers, so a guest with the collider off
// reacts to none of them.
void Guest_BehaviourTree::Set_Collider(bool on) {
  collider_ = on;
  GameObject* obj = gameObject();
  if (on) {
    obj->onPress = Guard([this] { OnPress(); });
    obj->onRelease = Guard([this] { OnRelease(); });
    obj->onPointerExit = Guard([this] { OnPointerExit(); });
  } else {
    obj->onPress = nullptr;
    obj->onRelease = nullptr;
    obj->onPointerExit = nullptr;
  }
}

void Guest_BehaviourTree::OnPress() {
  auto* gm = GameManager::instance;
  if (!gm || gm->Select_Guest == gameObject()) return;
  // Popups, the story and the tutorial block selecting.
  if (plat::Runtime::Current().popups().IsAnyVisible() || gm->isStory || gm->isTutorial) return;
  gm->Select_Scale(gameObject());
}

void Guest_BehaviourTree::OnRelease() {
  auto* gm = GameManager::instance;
  if (!gm) return;
  // Popups are tested again because one may have opened since the press. Unselecting follows
  // whether or not the guest was served.
  if (gm->Select_Guest == gameObject() && Tutorial_Done(&Json_Tutorial::Tutorial_LearnSkill) &&
      !plat::Runtime::Current().popups().IsAnyVisible() &&
      !(gm->Tutorial_Canvas && gm->Tutorial_Canvas->activeInHierarchy()))
    ReceiveService();
  gm->UnSelect_Scale(gameObject());
}

void Guest_BehaviourTree::OnPointerExit() {
  // The test keeps a pointer leaving this guest from unselecting another one.
  if (GameManager::instance && GameManager::instance->Select_Guest == gameObject())
    GameManager::instance->UnSelect_Scale(gameObject());
}

void Guest_BehaviourTree::Sort(const std::string& layer, int order) {
  if (GameManager::instance) GameManager::instance->Sprite_Sort_Group(guest_sprite, layer, order);
  Sort_Marker();
}

void Guest_BehaviourTree::Sort_Marker() {
  // Set wherever the body is sorted, so nothing has to watch the body every step.
  if (!promote_Marker || !guest_sprite) return;
  promote_Marker->sortingLayer = guest_sprite->sortingLayer;
  // One below the body, so the marker is drawn behind it: a body at 12 puts it at 11.
  promote_Marker->sortingOrder = guest_sprite->sortingOrder - 1;
}

void Guest_BehaviourTree::Show_Marker_By_Type() {
  if (!promote_Marker) return;
  promote_Marker->SetActive(promote_type != 0);
  Sort_Marker();
}

void Guest_BehaviourTree::Walk(const PathManager::Routes* routes, int element, void (Guest_BehaviourTree::*next)(),
                               double speed, double delay) {
  // Null routes and an element out of range both count as missing: with three routes, 0 to 2 are
  // valid and 3 is not.
  GameObject* route = routes && element >= 0 && element < int(routes->size()) ? (*routes)[element] : nullptr;
  auto* data = route ? route->GetComponent<Data_Path>() : nullptr;
  if (!data) {
    // Going straight on keeps the guest from getting stuck. The next step then runs before Walk
    // returns, without the delay, so callers should set their state before calling.
    plat::Log::Error("Guest route missing (element " + std::to_string(element) + "); the guest skips the walk");
    (this->*next)();
    return;
  }
  plat::Runtime::Current()
      .tweens()
      .Path(gameObject(), data->path, speed)
      ->SetEase(plat::Ease::Linear)
      .SetDelay(delay)
      .OnComplete(Guard([this, next] { (this->*next)(); }));
}

// ---------------------------------------------------------------- helpers

Data_MassageTable* Guest_BehaviourTree::Table() const {
  // Null without a target or when the target lacks the component, so callers must check; Chair
  // works the same way.
  return Target_Table ? Target_Table->GetComponent<Data_MassageTable>() : nullptr;
}

Data_Hair_Chair* Guest_BehaviourTree::Chair() const {
  return Target_Chair ? Target_Chair->GetComponent<Data_Hair_Chair>() : nullptr;
}

bool Guest_BehaviourTree::Trash() { return ItemManager::instance && ItemManager::instance->Check_Trash(); }

void Guest_BehaviourTree::Report(int id) {
  if (ReportManager::instance) ReportManager::instance->Get_Report(id);
}

void Guest_BehaviourTree::Report_By_Chance(int id) { ReportManager::Get_Report_By_Chance(id); }

void Guest_BehaviourTree::Report_Start() {
  // The random draw comes last, so it is made only for a guest that passes the other tests.
  if (data_Guest && data_Guest->index == 1035 && Guest_Met(34) && plat::Random::OneIn(20)) Report(kReportKind1035);
}

void Guest_BehaviourTree::Report_Service() {
  // Unlike Report_Start, this also waits for the completed tutorial.
  if (Tutorial_Done(&Json_Tutorial::Tutorial_Complete) && Guest_Met(21) && data_Guest && data_Guest->index == 1021 &&
      plat::Random::OneIn(20))
    Report(kReportService);
}

void Guest_BehaviourTree::Message(const std::string& text) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(text);
}

std::string Guest_BehaviourTree::Text(const std::string& key) { return Json_TextData::Text(key); }
