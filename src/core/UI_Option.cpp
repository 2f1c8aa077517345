/*
 * Drives the options popup on top of the stored option data, which each switch changes in place,
 * saves, and then shows through its sprite. Options are stored as 0 for on and 1 for off, the same
 * order as the sprite pairs. Other entries open a further popup, some of them closing this one.
 * The banner goes through ToolAdsManager with loadBanner as its state, and is first shown by a
 * delayed coroutine started at awake.
 */
#include "core/UI_Option.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UI_Option_Language.h"
#include "platform/env.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_TextData.h"
#include "services/ToolAdsManager.h"
#include "services/UI_Popup_FB_Login.h"

namespace {
void Touch() { SoundManager::Play(SoundManager::Touch); }
Data_Option* Options() {
  auto* json = Json_OptionData::instance;
  return json && json->OptionData ? json->OptionData.get() : nullptr;
}
void Save_Options() {
  if (Json_OptionData::instance) Json_OptionData::instance->Save_Json_OptionData();
}
// Any nonzero value counts as off, so 0 becomes 1 while both 1 and 2 become 0.
int Flipped(int value) { return value == 0 ? 1 : 0; }
void Show_Sprite(plat::GameObject* button, const std::array<std::string, 2>& sprites, int value) {
  if (!button) return;
  if (!button->image) button->image.emplace();
  button->image->sprite = sprites[value == 0 ? 0 : 1];
}
}  // namespace

bool UI_Option::Developer_Enabled() { return plat::Env::Current().settings.GetBool(kDeveloperSetting, false); }

void UI_Option::OnSingletonAwake() {
  if (_cheat) _cheat->SetActive(Developer_Enabled());
  StartCoroutine(Banner_Later(), "Show_Banner");
}

plat::Co UI_Option::Banner_Later() {
  co_await plat::Wait(kBannerDelaySeconds);
  Show_Banner();
}

void UI_Option::Show_Banner() {
  auto* gm = GameManager::instance;
  // The second argument is false only during a tutorial; with no GameManager it is true.
  ToolAdsManager::Show_Screen_Banner(loadBanner, !(gm && gm->isTutorial));
}

void UI_Option::Hide_Banner() { ToolAdsManager::Hide_Screen_Banner(loadBanner); }

void UI_Option::Open_Option() {
  auto& env = plat::Env::Current();
  plat::SetLabelText(Text_GameVer, "Ver " + env.device.appVersion);
  Show_Switches();
  int loginType = env.prefs->GetInt("LoginType");
  std::string statusKey;
  // Types 0 and 2 show key 02 and leave the button usable, type 1 shows key 01 and disables it;
  // any other value returns with the status and the button as they were.
  if (loginType == 0 || loginType == 2)
    statusKey = "Popup_Login_Button_Facebook_02";
  else if (loginType == 1)
    statusKey = "Popup_Login_Button_Facebook_01";
  else
    return;
  if (Json_TextData::instance) plat::SetLabelText(FB_Status, Json_TextData::instance->GetTextData(statusKey));
  if (FB_Btn) {
    if (!FB_Btn->button) FB_Btn->button.emplace();
    FB_Btn->button->interactable = loginType != 1;
  }
}

void UI_Option::Show_Switches() {
  if (Data_Option* o = Options()) {
    Show_Sprite(Btn_BGM, Sprite_BGM, o->Option_BGM);
    Show_Sprite(Btn_SFX, Sprite_SFX, o->Option_SFX);
  }
}

void UI_Option::BGM_Switch() {
  Touch();
  Data_Option* o = Options();
  if (!o) return;
  o->Option_BGM = Flipped(o->Option_BGM);
  Save_Options();
  Show_Sprite(Btn_BGM, Sprite_BGM, o->Option_BGM);
  // Comes after the flip, so that SoundManager works from the new setting.
  if (SoundManager::instance) SoundManager::instance->Initialized_Sound();
}

// The click comes after the switch, so it is heard only when effects come on.
void UI_Option::SFX_Switch() {
  Data_Option* o = Options();
  if (!o) return;
  o->Option_SFX = Flipped(o->Option_SFX);
  Save_Options();
  Show_Sprite(Btn_SFX, Sprite_SFX, o->Option_SFX);
  Touch();
}

void UI_Option::Translation_Language() {
  Touch();
  plat::GameObject* chooser = plat::Runtime::Current().popups().Show(UI_Option_Language::kPopup);
  if (!chooser) return;
  if (auto* language = chooser->GetComponentInChildren<UI_Option_Language>()) language->Init_Language();
}

void UI_Option::Open_Rename() { plat::Runtime::Current().popups().Show("UI-Popup_AD_Rename"); }

void UI_Option::FB_Connect() {
  Touch();
  auto& popups = plat::Runtime::Current().popups();
  // The options are hidden only once the login popup is up, so a failed Show leaves the player
  // here.
  if (!popups.Show(UI_Popup_FB_Login::kByOption)) return;
  popups.Hide(kPopup);
}

void UI_Option::Cloud_Save() {
  Touch();
  auto& popups = plat::Runtime::Current().popups();
  auto& env = plat::Env::Current();
  // A missing social service counts as logged out, which leads to the login popup instead of the
  // cloud data.
  if (env.social && env.social->IsLoggedIn()) {
    if (!popups.Show("UI-Popup_CloudData")) return;
  } else {
    Show_FB_Login();
  }
  popups.Hide(kPopup);
}

void UI_Option::Show_FB_Login() { plat::Runtime::Current().popups().Show(UI_Popup_FB_Login::kByRank); }
