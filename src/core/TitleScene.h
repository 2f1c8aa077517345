#pragma once
// The title: first-run funnel event, the logo, and the login by the stored
// login type; a successful login moves on to the loading scene.
#include "platform/coroutine.h"
#include "platform/singleton.h"

class TitleScene : public plat::SceneSingleton<TitleScene> {
 public:
  plat::GameObject* Title_Logo = nullptr;
  plat::GameObject* Fade = nullptr;

  void Start() override;
  // Starts the title once per visit, and only once the login facade is ready;
  // an earlier or a second call does nothing.
  void Init_Title();
  // A new login attempt after a failed one.
  void Restart_Title();
  void Skip_Title();
  void LoginToGuest();
  void Refresh_Text();
  plat::Co Show_Title();

 private:
  plat::Co Skip();
  void Bob_Logo();
  // The options file and the language's text table.
  void Check_Options_And_Texts();
  bool started_ = false;
};
