/*
 * Decides what the player may do with the cloud snapshot by comparing its honor and age with the
 * running game. SetValue_CloudData receives the snapshot's figures and either sets the upload
 * button or offers the choice between device and cloud. Upload_CloudData and Keep_Device send this
 * game up through PlayfabCloudSave, while Take_Cloud fetches the snapshot and Restore spreads it
 * over the saved tables. Each action withdraws its own offer before it sends anything, so a second
 * tap is refused.
 */
#include "services/UI_Popup_CloudData.h"

#include "core/GameManager.h"
#include "core/GetText.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "platform/env.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "services/PlayfabCloudSave.h"
#include "services/ToolAdsManager.h"
#include "tables/TableRegistry.h"

namespace {
void Touch() { SoundManager::Play(SoundManager::Touch); }
// The honor held now; without a resource bar (outside the main scene) the user record's.
double Current_Honor() {
  // The resource bar is preferred as it holds the running value; the result is 0 when neither
  // source exists.
  if (ResourcesManager::instance) return ResourcesManager::instance->Value_Honor;
  auto* users = Json_UserData::instance;
  return users && users->UserData ? double(users->UserData->UserData_Honor) : 0.0;
}
}  // namespace

void UI_Popup_CloudData::GetCloudData() {
  if (PlayfabCloudSave::instance) PlayfabCloudSave::instance->OnGetCloudData();
}

void UI_Popup_CloudData::Show_Upload(bool on, const std::string& key) {
  if (Btn_Upload) {
    Btn_Upload->button->interactable = on;
    if (!Btn_Upload->image) Btn_Upload->image.emplace();
    Btn_Upload->image->sprite = sprite_Upload[on ? 0 : 1];
  }
  GetText::Show_Key(T_Upload, key);
}

// The upload button and the two choice buttons exclude each other. choice_ is what Keep_Device and
// Take_Cloud test, so they refuse calls even when the button objects are missing.
void UI_Popup_CloudData::Offer_Choice(bool on) {
  choice_ = on;
  if (Btn_KeepDevice) Btn_KeepDevice->SetActive(on);
  if (Btn_TakeCloud) Btn_TakeCloud->SetActive(on);
  if (Btn_Upload) Btn_Upload->SetActive(!on);
}

void UI_Popup_CloudData::SetValue_CloudData(int honor, const std::string& date) {
  Value_Cloud_Honor = honor;
  plat::SetLabelText(T_Cloud_Honor, std::to_string(honor));
  plat::SetLabelText(T_Cloud_Date, date);
  // Withdraws a choice left from an earlier answer before this one is judged.
  Offer_Choice(false);

  const double current = Current_Honor();
  // The game's honor is a double, so 100.5 against a snapshot of 100 is not equal and goes on to
  // the checks below.
  if (Value_Cloud_Honor == current) {
    Show_Upload(false, "Popup_Upload_Button_02");
    return;
  }
  if (Value_Cloud_Honor > current) {
    // The snapshot is worth more than this game: only the player may replace it.
    Show_Upload(false, "Popup_Upload_Button_03");
    Offer_Choice(true);
    return;
  }
  // Reached only when this game holds more honor than the figure given, so an empty cloud with
  // equal honor still keeps the upload off.
  if (date == kNoSnapshot) {
    // Nothing is kept in the cloud yet, so an upload loses nothing.
    Show_Upload(true, "Popup_Upload_Button_00");
    return;
  }
  // The age uses the time held now; the fresh request is for later showings.
  plat::DateTime now = TimeManager::instance ? TimeManager::instance->current_ServerTime : plat::DateTime();
  if (TimeManager::instance) TimeManager::instance->GetServerTime(TimeType::None);
  auto stamp = plat::DateTime::Parse(date);
  if (!stamp || !now.IsSet()) {
    plat::Log::Error("Snapshot date \"" + date + "\" or the server time cannot be read; the upload stays off");
    Show_Upload(false, "Popup_Upload_Button_01");
    return;
  }
  // The limit is strict: at exactly 300 seconds the upload stays off, at 301 it opens. A stamp
  // later than the server time gives a negative age and also keeps it off.
  double age = TimeManager::ConverTimeUTC(now).SecondsSince(*stamp);
  if (age > kUploadAge)
    Show_Upload(true, "Popup_Upload_Button_00");
  else
    Show_Upload(false, "Popup_Upload_Button_01");
}

void UI_Popup_CloudData::Upload_CloudData() {
  Touch();
  // Checks the button's own state, so a call from elsewhere cannot upload while the button is off
  // or hidden behind the choice.
  if (!Btn_Upload || !Btn_Upload->button->interactable || !Btn_Upload->activeInHierarchy()) {
    plat::Log::Info("The snapshot is not replaced: the upload is not offered now");
    return;
  }
  Show_Upload(false, "Popup_Upload_Button_01");
  if (PlayfabCloudSave::instance) PlayfabCloudSave::instance->CloudUpdate();
}

void UI_Popup_CloudData::Keep_Device() {
  Touch();
  if (!choice_) return;
  plat::Log::Info("The player keeps this game; it replaces the snapshot of " + std::to_string(int(Value_Cloud_Honor)) +
                  " honor");
  Offer_Choice(false);
  Show_Upload(false, "Popup_Upload_Button_01");
  if (PlayfabCloudSave::instance) PlayfabCloudSave::instance->CloudUpdate();
}

// The answer comes later through Restore. A failed request is only logged, and no table is
// touched.
void UI_Popup_CloudData::Take_Cloud() {
  Touch();
  if (!choice_) return;
  Offer_Choice(false);
  Show_Upload(false, "Popup_Upload_Button_01");
  plat::Env::Current().backend->GetUserData(
      {PlayfabCloudSave::kKey}, Guard([this](const std::map<std::string, plat::UserDataRecord>& r) { Restore(r); }),
      Guard([](const plat::BackendError& e) { plat::Log::Error(e.GenerateErrorReport()); }));
}

void UI_Popup_CloudData::Restore(const std::map<std::string, plat::UserDataRecord>& result) {
  auto it = result.find(PlayfabCloudSave::kKey);
  std::optional<plat::Json> snapshot;
  if (it != result.end()) snapshot = plat::ParseJson(it->second.value);
  // One test covers a missing key, text that does not parse and JSON that is not an object, such
  // as an array. It must pass before the first table is changed.
  if (!snapshot || !snapshot->is_object()) {
    plat::Log::Error("The snapshot cannot be read; the game is left as it is");
    return;
  }
  // Each table takes the snapshot's rows and saves them under its own key,
  // which the next load reads; a table the snapshot lacks keeps its own.
  for (SavedTable* table : TableRegistry::InLoadOrder())
    if (!table->RestoreFromCloud(*snapshot)) plat::Log::Info(table->Key() + " keeps this game's rows");
  plat::Log::Info("The snapshot is taken; the game starts again with it");
  if (ToolAdsManager::instance) ToolAdsManager::instance->ShowBannerAd(false);
  plat::Runtime::Current().popups().Hide(kPopup);
  // Comes last, after the tables have taken their rows, because the game that starts again reads
  // them.
  plat::Runtime::Current().LoadScene(0);
}
