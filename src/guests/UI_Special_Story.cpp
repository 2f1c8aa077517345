/*
 * Plays a special guest's story line by line and carries out what its ending demands. Show_Story
 * loads a list by id, Next_Story steps through it, and both the last line and a skip lead to
 * Story_Complete. That method finds the story's row in kEndings by the index of the list's first
 * line, so this index must equal the row's id. The row then decides between closing, recording,
 * chaining to another story and handing control back to the guest.
 */
#include "guests/UI_Special_Story.h"

#include <cmath>

#include "core/SoundManager.h"
#include "guests/Guest_Special_Cricket.h"
#include "guests/Guest_Special_EmperorNyang.h"
#include "guests/Guest_Special_Giraffe.h"
#include "guests/Guest_Special_Hotdog.h"
#include "guests/Guest_Special_HumanBird.h"
#include "guests/Guest_Special_Polibear.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "guests/SpecialGuestManager.h"
#include "platform/log.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"

namespace {
using Story = Json_Special_Story;
// First stories are recorded and act once; the loops and the quiz's turns act every time.
const UI_Special_Story::Ending kEndings[] = {
    {1000, &Story::List_Special_Humanbird_Story, &Story::Complete_Story_Humanbird, 1100, true, 0},
    {1100, &Story::List_Special_Humanbird_Loop, nullptr, 0, false, 0},
    {2000, &Story::List_Special_Emperornyang_Story, &Story::Complete_Story_Emperornyang, 0, true, 0},
    {3000, &Story::List_Special_Hotdog_Story, &Story::Complete_Story_Hotdog, 0, true, 0},
    {4000, &Story::List_Special_Giraffe_Story, &Story::Complete_Story_Giraffe, 0, true, 0},
    {5000, &Story::List_Special_SpaceRabbit_Story, &Story::Complete_Story_SpaceRabbit, 5100, true, 0},
    {5100, &Story::List_Special_SpaceRabbit_Start, nullptr, 0, false, 0},
    {5200, &Story::List_Special_SpaceRabbit_Replay, nullptr, 0, false, 0},
    {5300, &Story::List_Special_SpaceRabbit_Lose, nullptr, 0, false, 0},
    {5400, &Story::List_Special_SpaceRabbit_Win, nullptr, 0, false, 0},
    {6000, &Story::List_Special_Polibear_Story, &Story::Complete_Story_Polibear, 6100, true, 0},
    {6100, &Story::List_Special_Polibear_Loop, nullptr, 0, false, 0},
    {7000, &Story::List_Special_Cricket_Story, &Story::Complete_Story_Cricket, 0, true, 15},
};

void Sound(int id) { SoundManager::Play(id); }

void Set_Label(plat::GameObject* obj, const std::string& text) {
  if (obj && obj->label) obj->label->text = text;
}
}  // namespace

// A linear search by exact id. The result points into the constant table, so it stays valid; an id
// without a row gives null, which callers must test.
const UI_Special_Story::Ending* UI_Special_Story::EndingOf(int id) {
  for (const auto& ending : kEndings)
    if (ending.id == id) return &ending;
  return nullptr;
}

SpecialGuest* UI_Special_Story::Teller(int id) {
  // Integer division drops the part of the story, so 5000, 5300 and 5400 all give 5, the rabbit.
  switch (id / 1000) {
    case 1: return Guest_Special_HumanBird::instance;
    case 2: return Guest_Special_EmperorNyang::instance;
    case 3: return Guest_Special_Hotdog::instance;
    case 4: return Guest_Special_Giraffe::instance;
    case 5: return Guest_Special_Spacerabbit::instance;
    case 6: return Guest_Special_Polibear::instance;
    case 7: return Guest_Special_Cricket::instance;
    default: return nullptr;
  }
}

// An unknown id keeps the list already loaded and shows it from its first line again. If that list
// is empty nothing is drawn, and the next tap closes the canvas. The method does not activate the
// canvas itself.
void UI_Special_Story::Show_Story(int id) {
  const Ending* ending = EndingOf(id);
  if (ending && Json_Special_Story::instance)
    Cur_SpecialStory = Json_Special_Story::instance->*(ending->story);
  else
    plat::Log::Error("No special story " + std::to_string(id) + "; the current one goes on");
  Story_num = 0;
  Show_Line();
}

void UI_Special_Story::Next_Story() {
  Sound(kSoundTouch);
  ++Story_num;
  // With three lines, taps move Story_num to 1 and 2; the third tap makes it 3 and completes the
  // story.
  if (Story_num >= int(Cur_SpecialStory.size()))
    Story_Complete();
  else
    Show_Line();
}

void UI_Special_Story::Story_Skip() {
  Sound(kSoundTouch);
  Story_Complete();
}

void UI_Special_Story::Show_Line() {
  if (Story_num < 0 || Story_num >= int(Cur_SpecialStory.size())) return;
  const Data_Special_Story& line = *Cur_SpecialStory[Story_num];
  const int image = line.Story_Image;
  // A picture number outside the list leaves the previous speaker's picture in place.
  if (image >= 0 && image < int(Story_sprites.size())) plat::SetSprite(Story_NPC, Story_sprites[image]);
  Set_Label(Story_Name, Json_TextData::Text(line.Story_Character_Name));
  std::string message = Json_TextData::Text(line.Story_Content);
  if (int(line.index) == kQuizLine) {
    const double honor = Json_UserData::instance && Json_UserData::instance->UserData
                             ? double(Json_UserData::instance->UserData->UserData_Honor)
                             : 0;
    // Honor is cut to a whole number before it is multiplied: 12.7 gives 12 * 20 = 240 apples.
    // Without user data the text shows 0.
    const std::string apples = std::to_string(int64_t(std::trunc(honor)) * kQuizApplesPerHonor);
    if (auto at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, apples);
  }
  Set_Label(Story_Message, message);
  Place_Speaker(Story_NPC, line.Story_Image_Position);
}

void UI_Special_Story::Place_Speaker(plat::GameObject* portrait, int position) {
  if (!portrait) return;
  if (position == 1) {
    portrait->position.x = -kSpeakerX;
    // Taking the absolute value first keeps the mirroring stable when the same speaker has several
    // lines; plain negation would flip the portrait on each one.
    portrait->scale.x = -std::abs(portrait->scale.x);
  } else if (position == 0) {
    portrait->position.x = kSpeakerX;
    portrait->scale.x = std::abs(portrait->scale.x);
  }
}

void UI_Special_Story::Story_Complete() {
  const int id = Cur_SpecialStory.empty() ? 0 : int(Cur_SpecialStory.front()->index);
  const Ending* ending = EndingOf(id);
  // Read before the completion call below, which may change the record. An empty list gives id 0,
  // which has no row, so it simply closes.
  const bool fresh = Cur_SpecialStory.empty() || int(Cur_SpecialStory.front()->Story_Get) == 0;
  if (!ending || (ending->actsOnlyWhenNew && !fresh)) {
    Close();
    return;
  }
  if (ending->complete && Json_Special_Story::instance) (Json_Special_Story::instance->*(ending->complete))();
  if (ending->dictionary && SpecialGuestManager::instance)
    SpecialGuestManager::instance->GetDictionary_SpecialGuest(ending->dictionary);
  // A chained story replaces the list and keeps the canvas open, so After_Story is not called for
  // the first part. Hearing 1000 for the first time leads to 1100, and the guest is called with
  // 1100 when that ends.
  if (ending->chain) {
    Show_Story(ending->chain);
    return;
  }
  // The canvas is hidden before the guest takes over, so this call cannot hide anything
  // After_Story puts on it.
  Close();
  if (SpecialGuest* teller = Teller(id))
    teller->After_Story(id);
  else
    plat::Log::Info("Special story " + std::to_string(id) + " ended with its teller gone");
}

void UI_Special_Story::Close() { gameObject()->SetActive(false); }
