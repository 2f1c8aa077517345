/*
 * Shows one massage skill and carries out learning and levelling it. Open_Skill_Info remembers the
 * id and fills either the learned or the learning half from the skill's row; buying, upgrading and
 * starting the video all work from that id. Both ways to learn, apples and video, meet in Learn,
 * which marks and saves the row, then tells the list, guests, reports, achievements and tutorial.
 * A delayed video offer is held in pending_ad_ and is cancelled before a new one is weighed and
 * when the popup is destroyed.
 */
#include "progression/UI_Popup_Massage_Skill_Info.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "core/TextManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Guest.h"
#include "progression/UI_Popup_Massage_Skill.h"
#include "progression/book_ui.h"
#include "screens/UI_Salestand_Wig_Craft.h"
#include "services/ADManager.h"
#include "shop/ReportManager.h"
#include "shop/Room_Taps.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/Json_Skill_Massage.h"
#include "progression/TutorialManager.h"

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

namespace {
// A value line's anchor stands this many icon widths before its label's left edge.
constexpr float kLineAnchor = 3.0f;
struct LineLayout {
  float icon, value;  // offsets from the label's end, in icon widths
};
// With kLineAnchor added, the apple line puts its icon 1.1 and its value 1.6 icon widths past the
// text's end; the time line uses 0.5 and 1.2.
constexpr LineLayout kAppleLine{-1.9f, -1.4f};
constexpr LineLayout kTimeLine{-2.5f, -1.8f};

void Message(const std::string& key) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(book_ui::Text(key));
}

// A massage's length, in whole seconds and in the form every other duration of the game takes ("20s", "2m").
std::string Seconds_Text(double seconds) { return UI_Salestand_Wig_Craft::Time_Text(std::round(seconds)); }

// Places icon and value by the measured width of the text, so a longer translation pushes them to
// the right. With a left edge at 100, text 80 wide and an icon 40 wide, the apple icon goes to 180
// + 1.1 * 40 = 224.
void Lay_Out(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value, LineLayout line) {
  if (!label || !label->label || !icon) return;
  const float left = label->position.x - label->label->boxWidth / 2;
  const float end = left + label->label->PreferredWidth();
  const float width = icon->size * 100 * icon->scale.x;
  icon->position.x = end + (line.icon + kLineAnchor) * width;
  // Positions are box centres, so half the box width is added to make the value's box begin at its
  // offset. In the same example a box 60 wide is centred at 180 + 64 + 30 = 274.
  if (value && value->label) value->position.x = end + (line.value + kLineAnchor) * width + value->label->boxWidth / 2;
}

void Set_Int(plat::GameObject* obj, int value) { book_ui::Set_Text(obj, std::to_string(value)); }
}  // namespace

void UI_Popup_Massage_Skill_Info::OnSingletonDestroy() { Cancel_AD(); }

void UI_Popup_Massage_Skill_Info::Text_IconPos_Apple(plat::GameObject* label, plat::GameObject* icon,
                                                     plat::GameObject* value) {
  Lay_Out(label, icon, value, kAppleLine);
}

void UI_Popup_Massage_Skill_Info::Text_IconPos_Time(plat::GameObject* label, plat::GameObject* icon,
                                                    plat::GameObject* value) {
  Lay_Out(label, icon, value, kTimeLine);
}

void UI_Popup_Massage_Skill_Info::Open_Skill_Info(int id) {
  auto s = UI_Massage_Skill::Skill_At(id);
  if (!s) return;
  // Id changes only once the row is found; an unknown id leaves the skill on show as it was.
  Id = id;
  plat::SetSprite(Skill_Icon, book_ui::Sprite_At(Skill_Icon_Sprites, Id));
  book_ui::Set_Text(Skill_Name, book_ui::Text(s->Skill_Massage_name));
  book_ui::Set_Text(Skill_Content, book_ui::Text(s->Skill_Massage_content));
  const int skill = s->index, lv = s->Skill_massage_lv, get = s->Skill_massage_get;
  if (get == 1) {
    room::Show(Field_Learned_Info, true);
    room::Show(Field_Learning_Info, false);
    room::Show(AD_Object, false);
    // An offer still waiting would otherwise appear over the learned half when its delay runs out.
    Cancel_AD();
    book_ui::Set_Text(Learned_Field_01_Text, book_ui::Text(s->Skill_Massage_field_01));
    Learned_Field_01_Value = CalcurationMassageSkill::CalcurationMassageSkill_Tip(skill, lv);
    Set_Int(Learned_Field_01_Value_Text, Learned_Field_01_Value);
    Text_IconPos_Apple(Learned_Field_01_Text, Learned_Field_01_Icon, Learned_Field_01_Value_Text);
    // Fields 02 and 04 use the formulas of fields 01 and 03 one level higher. At level 3, the
    // first and third show level 3 and the other two show level 4.
    Learned_Field_02_Value = CalcurationMassageSkill::CalcurationMassageSkill_Tip(skill, lv + 1);
    Set_Int(Learned_Field_02_Value_Text, Learned_Field_02_Value);
    book_ui::Set_Text(Learned_Field_03_Text, book_ui::Text(s->Skill_Massage_field_03));
    Learned_Field_03_Value = CalcurationMassageSkill::CalcurationMassageSkill_MassageTime(skill, lv);
    book_ui::Set_Text(Learned_Field_03_Value_Text, Seconds_Text(Learned_Field_03_Value));
    Text_IconPos_Time(Learned_Field_03_Text, Learned_Field_03_Icon, Learned_Field_03_Value_Text);
    Learned_Field_04_Value = CalcurationMassageSkill::CalcurationMassageSkill_MassageTime(skill, lv + 1);
    book_ui::Set_Text(Learned_Field_04_Value_Text, Seconds_Text(Learned_Field_04_Value));
    // The gauge is experience divided by need, so 30 of 120 fills a quarter. A need of zero or
    // less gives an empty gauge and avoids the division.
    const int need = CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(skill, lv);
    if (Field_Price_Info_Exp && Field_Price_Info_Exp->image)
      Field_Price_Info_Exp->image->SetFill(need > 0 ? float(double(int(s->Skill_massage_exp)) / need) : 0.0f);
    // Upgrade_Skill applies the same test, so the button on show and the upgrade it accepts agree.
    const bool full = UI_Massage_Skill::Full(s->Skill_massage_exp, skill, lv);
    room::Show(Upgrade_Btn, full);
    room::Show(NonUpgrade_Btn, !full);
  } else if (get == 0) {
    room::Show(Field_Learning_Info, true);
    room::Show(Field_Learned_Info, false);
    book_ui::Set_Text(Learning_Field_01_Text, book_ui::Text(s->Skill_Massage_field_01));
    Learning_Field_01_Value = CalcurationMassageSkill::CalcurationMassageSkill_Tip(skill, lv);
    Set_Int(Learning_Field_01_Value_Text, Learning_Field_01_Value);
    Text_IconPos_Apple(Learning_Field_01_Text, Learning_Field_01_Icon, Learning_Field_01_Value_Text);
    book_ui::Set_Text(Learning_Field_02_Text, book_ui::Text(s->Skill_Massage_field_03));
    Learning_Field_02_Value = CalcurationMassageSkill::CalcurationMassageSkill_MassageTime(skill, lv);
    book_ui::Set_Text(Learning_Field_02_Value_Text, Seconds_Text(Learning_Field_02_Value));
    Text_IconPos_Time(Learning_Field_02_Text, Learning_Field_02_Icon, Learning_Field_02_Value_Text);
    // The price must be stored before Check_AD below, which measures the apple shortfall from it.
    Value_Price = s->Skill_massage_buy;
    Set_Int(Field_Learning_Value, Value_Price);
    if (Field_Learning_Value) TextManager::TextValueSize(room::Label(*Field_Learning_Value));
    // The offer is weighed whenever an unlearned skill is shown with its price.
    Check_AD();
  }
}

void UI_Popup_Massage_Skill_Info::Buy_Skill() {
  room::Sound(SoundManager::Get_MassageSkill);
  auto s = UI_Massage_Skill::Skill_At(Id);
  // A second tap of the button, or a skill learned meanwhile, takes nothing more.
  if (!s || int(s->Skill_massage_get) != 0) return;
  const int price = s->Skill_massage_buy;
  auto* resources = ResourcesManager::instance;
  // Holding exactly the price is enough. With too few apples, or no resources object, only the
  // message goes out and the skill stays unlearned.
  if (!resources || int(resources->Value_Apple) < price) {
    Message("Popup_Apple_Message_00");
    return;
  }
  // The price is taken here because Learn charges nothing itself.
  resources->Update_Apple("-", price, 0);
  Learn(Id);
}

void UI_Popup_Massage_Skill_Info::Learn(int id) {
  auto s = UI_Massage_Skill::Skill_At(id);
  if (!s) return;
  Message("Popup_Massage_Skill_Message_01");
  // Marked and saved before anything is redrawn, since both the list cell and this popup read this
  // flag to choose their look.
  s->Skill_massage_get = 1;
  Json_Skill_Massage::instance->Save_Json_Skill_Massage();
  if (auto* list = UI_Popup_Massage_Skill::instance)
    if (id < int(list->List_Massage_Skills.size()) && list->List_Massage_Skills[size_t(id)])
      list->List_Massage_Skills[size_t(id)]->Check_Skill();
  // A video may end when the popup is gone or shows another skill, so it is redrawn, and further
  // down closed, only if it still shows this one.
  if (instance && instance->Id == id) instance->Open_Skill_Info(id);
  if (Json_Guest::instance) Json_Guest::instance->Check_Open_Guest();
  // Matched by the row's index field and not by its position in the list: learning the skill with
  // index 1019 advances report 5.
  for (const SkillReport& r : kSkillReports)
    if (int(s->index) == r.skill_id && ReportManager::instance) ReportManager::instance->Get_Report(r.report);
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementSkills, 1);
  if (instance && instance->Id == id) plat::Runtime::Current().popups().Hide(kPopup);
  if (TutorialManager::Undone(&Json_Tutorial::Tutorial_LearnSkill) && TutorialManager::instance) {
    plat::Runtime::Current().popups().Hide(UI_Popup_Massage_Skill::kPopup);
    TutorialManager::instance->Tutorial_Skill_Step4();
  }
}

void UI_Popup_Massage_Skill_Info::Upgrade_Skill() {
  auto s = UI_Massage_Skill::Skill_At(Id);
  // The button shows only while the gauge is full; a second tap after the level-up finds it empty.
  if (!s || int(s->Skill_massage_get) != 1 ||
      !UI_Massage_Skill::Full(s->Skill_massage_exp, s->index, s->Skill_massage_lv))
    return;
  room::Sound(SoundManager::Touch);
  Message("Popup_Massage_Skill_Message_02");
  s->Skill_massage_lv = int(s->Skill_massage_lv) + 1;
  // Experience past the need is dropped and not carried over: 130 of 120 becomes 0 at the next
  // level.
  s->Skill_massage_exp = 0;
  Open_Skill_Info(Id);
  Json_Skill_Massage::instance->Save_Json_Skill_Massage();
  // The whole list is redrawn, so the cell of this skill drops its upgrade mark.
  if (UI_Popup_Massage_Skill::instance) UI_Popup_Massage_Skill::instance->Open_Massage_Skill();
}

// The limits are strict: honor 99 gives 3000 to 8000, while honor 100 already gives 10000 to
// 50000.
UI_Popup_Massage_Skill_Info::Band UI_Popup_Massage_Skill_Info::Ad_Band(double honor) {
  if (honor < 100) return {3000, 8000};
  if (honor < 500) return {10000, 50000};
  if (honor < 1000) return {35000, 100000};
  return {75000, 150000};
}

void UI_Popup_Massage_Skill_Info::Cancel_AD() {
  // Zero stands for no waiting offer, so a repeated call does nothing more.
  if (pending_ad_) plat::Runtime::Current().Cancel(pending_ad_);
  pending_ad_ = 0;
}

void UI_Popup_Massage_Skill_Info::Check_AD() {
  Cancel_AD();
  auto* resources = ResourcesManager::instance;
  const int apples = resources ? int(resources->Value_Apple) : 0;
  // Negative when the player can already pay, which lies below each band. A price of 20000 with
  // 5000 apples leaves 15000: offered at honor 200, but too much at honor 50.
  const int64_t gap = int64_t(Value_Price) - apples;
  const Band band = Ad_Band(resources ? double(resources->Value_Honor) : 0.0);
  if (gap >= band.lower && gap <= band.upper) {
    pending_ad_ = plat::Runtime::Current().Schedule(kAdDelaySeconds, Guard([this] {
                                                      // The handle is cleared as soon as the timer fires,
                                                      // so a later Cancel_AD does not try to cancel a
                                                      // finished one.
                                                      pending_ad_ = 0;
                                                      Active_AD();
                                                    }),
                                                    false);
  } else {
    room::Show(AD_Object, false);
  }
}

void UI_Popup_Massage_Skill_Info::Active_AD() { room::Show(AD_Object, true); }

void UI_Popup_Massage_Skill_Info::View_Ad() {
  if (!ADManager::instance) return;
  // The id is copied and the callback is static, so a video ending after the popup closed or moved
  // on still teaches the skill it was started for.
  const int id = Id;
  ADManager::instance->ViewAD(ADType::Learn_Skill_Massage, [id] { View_Ad_Complete(id); });
}

void UI_Popup_Massage_Skill_Info::View_Ad_Complete(int id) {
  auto s = UI_Massage_Skill::Skill_At(id);
  if (!s || int(s->Skill_massage_get) != 0) return;
  room::Sound(SoundManager::Get_MassageSkill);
  if (auto* resources = ResourcesManager::instance) {
    // The smaller of holdings and price is taken: 4000 apples against a price of 9000 costs 4000,
    // and 10000 apples cost 9000. With none held, the update is skipped and the skill is still
    // learned.
    const int take = std::min<int>(resources->Value_Apple, s->Skill_massage_buy);
    if (take > 0) resources->Update_Apple("-", take, 0);
  }
  Learn(id);
}
