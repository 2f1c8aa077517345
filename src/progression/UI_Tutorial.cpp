/*
 * Runs the tutorial's dialogue and decides what follows each group of lines. Tutorial_Show picks a
 * group by number, Next_Tutorial turns its pages, and the last page or a skip leads to End_Group,
 * which starts the matching TutorialManager step or completes the tutorial. Cur_Tutorial and
 * tutorial_num hold the open group and page; a null Cur_Tutorial means no group is open.
 * Tutorial_AllSkip is the other way out: it grants the first table, staff member, skill and
 * cushion, pays for the first massage if that is still due, and marks the tutorial complete.
 */
#include "progression/UI_Tutorial.h"

#include <string>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "core/SoundManager.h"
#include "core/TextManager.h"
#include "guests/UI_Special_Story.h"
#include "platform/analytics.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/object.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "progression/TutorialManager.h"
#include "shop/EmployeeManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "shop/RestManager.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Massage.h"

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

namespace {

constexpr int kSfxMuted = 1;
constexpr int kLineBeforeFocus = 101;

// Returns nothing, so a grant can log and leave in a single return statement.
void Missing(const std::string& what) { plat::Log::Error("Tutorial skip: no " + what + " to grant"); }

void Add_Honor(double honor) {
  if (ResourcesManager::instance) ResourcesManager::instance->Update_Honor("+", honor, 1);
}

void Sound(int id) { SoundManager::Play(id); }

void Event(const char* name) { plat::Env::Current().analytics->CustomEvent(name); }

// Experience or level is enough: a skill at level 2 with 0 experience counts as used, while level
// 1 with 0 does not. A missing or empty table counts as unused.
bool First_Skill_Used() {
  auto* skills = Json_Skill_Massage::instance;
  if (!skills || skills->List_Skill_Massage.empty()) return false;
  const Data_Skill_Massage& skill = *skills->List_Skill_Massage.front();
  return int(skill.Skill_massage_exp) > 0 || int(skill.Skill_massage_lv) > 1;
}

// The staff member who speaks in the lessons is the hire the tutorial hands
// out (its portrait is that look's): the name is the one its card will show.
constexpr const char* kStaffSpeaker = "Tutorial_Name_Staff";
// Keys other than the staff speaker's go straight to the text table. The staff key does so too
// when the dictionary is not loaded or has no row for the tutorial's look, so the page still gets
// a name.
std::string Speaker_Name(const Data_Tutorial& page) {
  const std::string key = page.Tutorial_Character_Name;
  if (auto* dictionary = Json_Dictionary_Staff_Massage::instance; dictionary && key == kStaffSpeaker) {
    const auto& rows = dictionary->List_Dictionary_Staff_Massage;
    const size_t look = size_t(EmployeeManager::kTutorialLook);
    if (look < rows.size() && rows[look])
      return Json_TextData::Text(std::string(rows[look]->Dictionary_Staff_Massage_Name));
  }
  return Json_TextData::Text(key);
}

// Takes the group as a member pointer, so one test serves all groups. Without a loaded tutorial
// table the answer is false, and callers go on as if the group were still to do.
bool Done(List<Data_Tutorial> Json_Tutorial::*group) {
  return Json_Tutorial::instance && Json_Tutorial::IsDone(Json_Tutorial::instance->*group);
}

// Ties a group's number to its list of lines. The numbers are multiples of ten because Group works
// them out again from a line's index, so a new group needs a free multiple of ten and lines
// numbered within that ten.
struct GroupList {
  int id;
  List<Data_Tutorial> Json_Tutorial::*list;
};
const GroupList kGroups[] = {
    {100, &Json_Tutorial::Tutorial_Facility},
    {110, &Json_Tutorial::Tutorial_Promote},
    {120, &Json_Tutorial::Tutorial_EmployeeStaff},
    {130, &Json_Tutorial::Tutorial_LearnSkill},
    {140, &Json_Tutorial::Tutorial_Working},
    {150, &Json_Tutorial::Tutorial_Complete},
    {160, &Json_Tutorial::Tutorial_Rest},
    {170, &Json_Tutorial::Tutorial_Rest_Instant},
    {180, &Json_Tutorial::Tutorial_Craft_Wig},
    {190, &Json_Tutorial::Tutorial_Sale_Wig},
    {200, &Json_Tutorial::Tutorial_Salestand_Complete},
};

}  // namespace

// The open group's number is not stored but taken from its first line by dropping the last digit:
// 153 / 10 * 10 gives 150. With no open group the result is 0, which matches no case in End_Group.
int UI_Tutorial::Group() const {
  if (!Cur_Tutorial || Cur_Tutorial->empty()) return 0;
  return int(Cur_Tutorial->front()->index) / 10 * 10;
}

void UI_Tutorial::Tutorial_Show(int id) {
  if (id == 100) Event("Tutorial2_Welcome");
  // The closing lines are shown over the massage room, so the view is moved there before the
  // dialogue is filled.
  if (id == 150 && ScreenControl::instance) ScreenControl::instance->SwipeToMassage();
  Cur_Tutorial = nullptr;
  for (const GroupList& group : kGroups)
    if (group.id == id && Json_Tutorial::instance) Cur_Tutorial = &(Json_Tutorial::instance->*group.list);
  // An unknown number, an unloaded table and an empty group end alike: the dialogue is hidden,
  // since it would have no page to show and no last page to leave by.
  if (!Cur_Tutorial || Cur_Tutorial->empty()) {
    plat::Log::Error("No tutorial lines for group " + std::to_string(id));
    Cur_Tutorial = nullptr;
    if (Tutorial_Canvas) Tutorial_Canvas->SetActive(false);
    return;
  }
  if (Btn_Allskip) Btn_Allskip->SetActive(id == kSkipAllGroup);
  // The dialogue slept through the scene's first filling of texts.
  if (TextManager::instance) TextManager::instance->Refresh_Text();
  // The page is filled after the refresh, so its name and message are the last texts written to
  // the labels.
  tutorial_num = 0;
  Show_Page();
}

void UI_Tutorial::Show_Page() {
  // Callers may come with no open group or a page number past the end; the labels then stay as
  // they are.
  if (!Cur_Tutorial || tutorial_num < 0 || tutorial_num >= int(Cur_Tutorial->size())) return;
  const Data_Tutorial& page = *(*Cur_Tutorial)[size_t(tutorial_num)];
  const int image = page.Tutorial_Image;
  // An image number outside the sprite list keeps the portrait of the page before.
  if (image >= 0 && image < int(tutorial_sprites.size()))
    plat::SetSprite(Tutorial_NPC, tutorial_sprites[size_t(image)]);
  plat::SetLabelText(Tutorial_Name, Speaker_Name(page));
  plat::SetLabelText(Tutorial_Message, Json_TextData::Text(page.Tutorial_Content));
  UI_Special_Story::Place_Speaker(Tutorial_NPC, page.Tutorial_Image_Position);
}

void UI_Tutorial::Next_Tutorial() {
  Sound(kSoundTouch);
  if (!Cur_Tutorial) return;
  // The number moves first and is then compared with the group's size: in a group of 3 lines, the
  // tap on page 2 makes it 3 and ends the group.
  ++tutorial_num;
  if (tutorial_num < int(Cur_Tutorial->size())) {
    // The event belongs to the line being turned to, not the one just read.
    if (int((*Cur_Tutorial)[size_t(tutorial_num)]->index) == kLineBeforeFocus) Event("Tutorial3-1_NextTutorial");
    Show_Page();
    return;
  }
  End_Group(true);
}

void UI_Tutorial::Tutorial_Skip() {
  Sound(kSoundTouch);
  // Skipping leads to the same next step as reading to the end; the flag just keeps the
  // paged-through event from being sent.
  End_Group(false);
}

// What follows a group's lines; the dialogue is hidden afterwards.
void UI_Tutorial::End_Group(bool pagedThrough) {
  // Group reads Cur_Tutorial, so the number is taken before the pointer is cleared. Clearing it
  // before the switch also means that a group opened by one of the steps is not wiped here.
  const int group = Group();
  Cur_Tutorial = nullptr;
  auto* steps = TutorialManager::instance;
  // Groups 150 and 200 need no step from TutorialManager, so its absence is not logged for them.
  if (!steps && group != 150 && group != 200) plat::Log::Error("No tutorial steps to go on with");
  switch (group) {
    case 100:
      if (pagedThrough) Event("Tutorial3-2_FocusMat");
      if (steps) steps->Tutorial_Facility_Step1();
      break;
    case 110:
      if (steps) steps->Tutorial_Promote_Step1();
      break;
    case 120:
      if (steps) steps->Tutorial_Employee_Step1();
      break;
    case 130:
      if (steps) steps->Tutorial_Skill_Step1();
      break;
    case 140:
      if (steps) steps->Tutorial_Working_Step1();
      break;
    case 150: Complete_First_Run(); break;
    case 160:
      if (steps) steps->Tutorial_Rest_Step1();
      break;
    case 170:
      // The lesson takes place in the rest room, so the view goes there before its step begins.
      if (ScreenControl::instance) ScreenControl::instance->SwipeToRestroom();
      if (steps) steps->Tutorial_Rest_Instant_Step1();
      break;
    case 180:
      if (steps) steps->Tutorial_Craft_Wig_Step1();
      break;
    case 190:
      if (steps) steps->Tutorial_Sale_Wig_Step1();
      break;
    case 200:
      // The group is recorded as complete once; showing its lines again does not repeat that.
      if (Json_Tutorial::instance && !Done(&Json_Tutorial::Tutorial_Salestand_Complete))
        Json_Tutorial::instance->Complete_Tutorial_Salestand_Complete();
      break;
    default: break;
  }
  // This comes after the step, so a dialogue that a step put up directly would be hidden again
  // here.
  if (Tutorial_Canvas) Tutorial_Canvas->SetActive(false);
}

// The tutorial's last word: the normal game begins, once.
void UI_Tutorial::Complete_First_Run() {
  // The report and the guest check below belong to the first completion, so a replay of the
  // closing lines stops here.
  if (Done(&Json_Tutorial::Tutorial_Complete)) return;
  if (Json_Tutorial::instance) Json_Tutorial::instance->Complete_Tutorial_Complete();
  if (TutorialManager::instance) TutorialManager::instance->Close_Gates();
  if (GameManager::instance) GameManager::instance->Complete_Tutorial();
  if (ReportManager::instance) ReportManager::instance->Get_Report(kFirstReport);
  if (Json_Guest::instance) Json_Guest::instance->Check_Open_Guest();
}

// The message is looked up again after the language changes, because the label holds finished text
// and not its key. With no group open, just the language is changed.
void UI_Tutorial::Temp_Trans(int language) {
  if (Json_TextData::instance) Json_TextData::instance->Trans_Location(language);
  if (Cur_Tutorial && tutorial_num >= 0 && tutorial_num < int(Cur_Tutorial->size()))
    plat::SetLabelText(Tutorial_Message, Json_TextData::Text((*Cur_Tutorial)[size_t(tutorial_num)]->Tutorial_Content));
}

// Each grant looks at what the shop already has: a save caught half-way
// through the tutorial must not hand the table, the member or the cushion (and
// their honor) out a second time.
void UI_Tutorial::Tutorial_AllSkip() {
  Sound(kSoundTouch);
  if (Done(&Json_Tutorial::Tutorial_Complete)) {
    plat::Log::Info("Tutorial skip: the tutorial is already over");
    if (Tutorial_Canvas) Tutorial_Canvas->SetActive(false);
    return;
  }
  // The grants' own buy and equip sounds would all play at once.
  auto options = Json_OptionData::instance ? Json_OptionData::instance->OptionData : nullptr;
  // The player's own setting is kept here and put back after the grants; a return added between
  // the two would leave the game muted.
  const int sfx = options ? int(options->Option_SFX) : 0;
  if (options) options->Option_SFX = kSfxMuted;

  // A served guest leaves its experience on the skill it was served with.
  const bool firstMassagePending = !Done(&Json_Tutorial::Tutorial_Working) && !First_Skill_Used();
  // Whether the first massage is still due was settled above, before anything is granted or marked
  // complete. The payment follows the grants because it adds up values from the rows they hand
  // out.
  Grant_First_Table();
  Grant_First_Staff();
  Grant_First_Skill();
  Grant_First_Cushion();
  if (firstMassagePending) Pay_First_Massage();

  if (Json_Tutorial::instance) Json_Tutorial::instance->Complete_Tutorial_All_Skip();
  if (GameManager::instance) GameManager::instance->Complete_Tutorial();
  // Sound comes back before the report is given, so the report is not silenced with the grants.
  if (options) options->Option_SFX = sfx;

  if (ReportManager::instance) ReportManager::instance->Get_Report(kFirstReport);
  if (Json_Guest::instance) {
    Json_Guest::instance->Check_Open_Guest();
    Json_Guest::instance->Check_Open_Guest();
  }
  if (TutorialManager::instance) TutorialManager::instance->Close_Gates();
  if (auto* gm = GameManager::instance; gm && gm->Tutorial_Promote_Count) gm->Tutorial_Promote_Count->SetActive(false);
  Cur_Tutorial = nullptr;
  if (Tutorial_Canvas) Tutorial_Canvas->SetActive(false);
  plat::Log::Info("Tutorial skipped: the first shop is set up");
}

void UI_Tutorial::Grant_First_Table() {
  auto* objects = Json_MassageObject::instance;
  if (!objects || objects->List_Massage_Table_01.empty()) return Missing("first massage table");
  Data_MassageObject& mat = *objects->List_Massage_Table_01.front();
  // A table already owned ends the grant here, before the purchase, the cloud effect and the
  // honor.
  if (int(mat.Massage_get) == 1) return;
  auto* room = MassageManager::instance;
  if (room) room->MassageTable_Buy(0);
  // Owned and placed are both set on the saved row, even when there is no massage room to show the
  // table in.
  mat.Massage_get = 1;
  mat.Massage_set = 1;
  if (room && !room->List_Massage.empty() && GameManager::instance)
    GameManager::instance->Effect_Cloud(room->List_Massage.front());
  if (room) room->Massage_Object_Equip("Table_01", 0);
  objects->Save_Json_MassageObject();
  // The honor is added after the row has been marked and saved as owned.
  Add_Honor(mat.Massage_add_honor);
}

void UI_Tutorial::Grant_First_Staff() {
  auto* staff = Json_Staff_Massage::instance;
  // An empty or unloaded staff list is not reported as missing, unlike the other grants: it means
  // nobody has been hired, so the hire goes ahead.
  if (staff && !staff->List_Massage_Staff.empty() && int(staff->List_Massage_Staff.front()->Staff_Massage_get) == 1)
    return;
  if (EmployeeManager::instance) EmployeeManager::instance->TutorialSkip_Employee();
}

void UI_Tutorial::Grant_First_Skill() {
  auto* skills = Json_Skill_Massage::instance;
  if (!skills || skills->List_Skill_Massage.empty()) return Missing("first massage skill");
  // The skill is just marked as owned and saved; it has no object to place and brings no honor.
  if (int(skills->List_Skill_Massage.front()->Skill_massage_get) == 1) return;
  skills->List_Skill_Massage.front()->Skill_massage_get = 1;
  skills->Save_Json_Skill_Massage();
}

void UI_Tutorial::Grant_First_Cushion() {
  auto* objects = Json_Rest_Object::instance;
  if (!objects || objects->List_Rest_Cushion_01.empty()) return Missing("first cushion");
  Data_RestObject& cushion = *objects->List_Rest_Cushion_01.front();
  // Follows the same order as the first table: stop if owned, buy, mark, equip, save, then add the
  // honor.
  if (int(cushion.Restroom_get) == 1) return;
  auto* room = RestManager::instance;
  if (room) room->Restroom_Cushion_Buy(0);
  cushion.Restroom_get = 1;
  cushion.Restroom_set = 1;
  if (room) room->Restroom_Object_Equip("Cushion_01", 0);
  objects->Save_Json_RestroomObject();
  Add_Honor(cushion.Restroom_add_honor);
}

// What the first massage of the tutorial would have paid.
void UI_Tutorial::Pay_First_Massage() {
  // The sum has three parts: the table's ability, the skill's tip at its present level and the
  // staff member's tip. With 5, 3 and 2 that makes 10 apples; a table that is not loaded or is
  // empty adds 0.
  int apples = 0;
  if (auto* objects = Json_MassageObject::instance; objects && !objects->List_Massage_Table_01.empty())
    apples += objects->List_Massage_Table_01.front()->Massage_add_ability;
  if (auto* skills = Json_Skill_Massage::instance; skills && !skills->List_Skill_Massage.empty()) {
    const Data_Skill_Massage& skill = *skills->List_Skill_Massage.front();
    apples += CalcurationMassageSkill::CalcurationMassageSkill_Tip(skill.index, skill.Skill_massage_lv);
  }
  if (auto* staff = Json_Staff_Massage::instance; staff && !staff->List_Massage_Staff.empty())
    apples += staff->List_Massage_Staff.front()->Staff_Massage_tip;
  if (auto* resources = ResourcesManager::instance) {
    resources->Update_Apple_DontSave("+", apples, 1);
    resources->Update_Churu_DontSave("+", kFirstChuru, 0);
  }
  // Both amounts are added through calls that leave saving to the caller, so this one save covers
  // them.
  if (Json_UserData::instance) Json_UserData::instance->Save_Json_UserData();
}
