#pragma once
// A returning player in the main scene, with what the quest and attendance
// tests read: the resources held, what the back-end holds, the popups' objects.
#include <string>

#include "core/ResourcesManager.h"
#include "platform/json.h"
#include "platform/popup.h"
#include "support/GameFixture.h"

class QuestFixture : public GameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(BootReturningPlayer()); }

  static int Apples() { return ResourcesManager::instance->Value_Apple; }
  static int Churu() { return ResourcesManager::instance->Value_Churu; }
  static double Honor() { return ResourcesManager::instance->Value_Honor; }

  // A saved table or record as the back-end holds it now.
  plat::Json Saved(const std::string& key) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), key);
    auto json = rec ? plat::ParseJson(rec->value) : std::nullopt;
    return json ? *json : plat::Json();
  }
  double Saved_Honor() {
    plat::Json user = Saved("UserData");
    return user.contains("UserData_Honor") ? user["UserData_Honor"].get<double>() : -1;
  }
  plat::Json Saved_Row(const std::string& key, int index) {
    for (const auto& row : Saved(key))
      if (row.value("index", -1) == index) return row;
    return plat::Json();
  }

  bool Visible(const std::string& popup) { return rt.popups().IsVisible(popup); }
  // An object of a shown popup, active or not; null when the popup is not shown.
  plat::GameObject* Part(const std::string& popup, const std::string& path) {
    plat::GameObject* shown = rt.popups().Visible(popup);
    return shown ? shown->Find(path) : nullptr;
  }
  // Opens a menu entry the way a person does.
  bool From_Menu(const std::string& entry) {
    RunFor(0.2);
    if (!player.Tap("Btn_Menu")) return false;
    RunFor(0.2);
    if (!player.Tap("UI-Popup_Menu/" + entry)) return false;
    RunFor(0.2);  // the popup sets itself up on its first step
    return true;
  }
  // The game closed and opened again (a new session on the same account), the day moved on by `days`.
  bool Restart(int days = 0) {
    AdvanceServerTime(days * 86400.0);
    env.device.AdvanceClock(days * 86400.0);
    rt.LoadScene(0);
    return RunUntilMainStarted(20);
  }
};
