#include "guests/SpecialGuestManager.h"

#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "guests/UI_Special_Story.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "playerdata/Json_Guest.h"
#include "progression/UI_DictionaryInfo_Guest.h"

namespace {
constexpr int kSoundGetDictionary = 32;
}

void SpecialGuestManager::Show_SpecialStory(int id) {
  auto* story = SpecialStory_Canvas ? SpecialStory_Canvas->GetComponent<UI_Special_Story>() : nullptr;
  if (!story) {
    plat::Log::Error("No story canvas for special story " + std::to_string(id));
    return;
  }
  SpecialStory_Canvas->SetActive(true);
  story->Show_Story(id);
}

void SpecialGuestManager::GetDictionary_SpecialGuest(int special_num) {
  auto* guests = Json_Guest::instance;
  if (!guests) return;
  std::shared_ptr<Data_Guest> target;
  for (const auto& row : guests->List_Guest_Normal)
    if (row->Guest_Type == 1 && row->Guest_Sprite_Num == special_num) target = row;
  if (!target || target->Guest_Open != 1 || target->Guest_Get != 0) return;
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(kSoundGetDictionary);
  guests->Get_Guest(target->index);
  plat::GameObject* card = plat::Runtime::Current().popups().Show(kDictionaryPopup);
  if (!card) return;
  if (auto* info = card->GetComponent<UI_DictionaryInfo_Special>()) {
    info->guest_data = target;
    info->Show_Info();
  }
  if (UIManager::instance) UIManager::instance->Dictionary_Notice = true;
}
