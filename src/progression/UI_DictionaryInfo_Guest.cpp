/*
 * Fills a guest's card: picture, name and description through Show_Guest, then seven numbered
 * lines. On an ordinary card a need is an id, turned into a name through its table and checked
 * against Json_Guest, with unmet ones coloured. The special card prints the record's own texts
 * instead and shares only the honor line with its check. Both Show_Info methods do nothing without
 * guest_data, and otherwise make all lines visible before deciding which to hide.
 */
#include "progression/UI_DictionaryInfo_Guest.h"

#include "core/SoundManager.h"
#include "guests/SpecialGuestManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/text_markup.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Report.h"
#include "progression/UI_Dictionary.h"
#include "progression/book_ui.h"
#include "services/ShareManager.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/ObjectBands.h"

namespace {
constexpr const char* kNull = "null";

// The key of the first row with that index, as `name` reads it; empty when none.
template <typename Table, typename Rows, typename Name>
std::string Key_Of(const Table* table, const Rows Table::*rows, Name name, int id) {
  // A missing table and an unknown id give the same empty key, so callers need no separate null
  // check. The search is linear and the first match wins.
  if (!table) return {};
  for (const auto& row : table->*rows)
    if (int(row->index) == id) return name(*row);
  return {};
}

// Both names of a pair of needs, the second after ", " when there is one, each
// unmet one in red.
template <typename NameOf, typename MetOf>
std::string Names(int first, int second, NameOf name_of, MetOf met_of) {
  // A guest without this need shows no line for it: there is no name to look up.
  if (first == 0 && second == 0) return {};
  // Zero from met_of means unmet. With the first need met and the second not, the result is the
  // plain first name, a comma and blank, then the coloured second name.
  auto one = [&](int id) {
    const std::string name = name_of(id);
    return met_of(id) != 0 ? name : UI_DictionaryInfo_Guest::ColorText(name);
  };
  std::string names = one(first);
  if (second != 0) names += ", " + one(second);
  return names;
}
}  // namespace

std::string UI_DictionaryInfo_Guest::GetObjectName(int id) {
  // The id alone decides which room's table is searched, and an id outside the three rooms gives
  // an empty key.
  switch (object_band::RoomOf(id)) {
    case object_band::Room::Massage:
      return Key_Of(
          Json_MassageObject::instance, &Json_MassageObject::List_Total_Massage_Object,
          [](const auto& r) { return std::string(r.Massage_name); }, id);
    case object_band::Room::Hair:
      return Key_Of(
          Json_Hair_Object::instance, &Json_Hair_Object::List_Total_Hair_Object,
          [](const auto& r) { return std::string(r.Hair_name); }, id);
    case object_band::Room::Rest:
      return Key_Of(
          Json_Rest_Object::instance, &Json_Rest_Object::List_Total_Rest_Object,
          [](const auto& r) { return std::string(r.Restroom_name); }, id);
    case object_band::Room::None: break;
  }
  return {};
}

std::string UI_DictionaryInfo_Guest::GetMassageSkillName(int id) {
  return Key_Of(
      Json_Skill_Massage::instance, &Json_Skill_Massage::List_Skill_Massage,
      [](const auto& r) { return std::string(r.Skill_Massage_name); }, id);
}

std::string UI_DictionaryInfo_Guest::GetWigName(int id) {
  return Key_Of(
      Json_Hair_Wig::instance, &Json_Hair_Wig::List_Hair_Wig,
      [](const auto& r) { return std::string(r.Hair_Wig_name); }, id);
}

// Unlike the other three lookups, which return a text key, this one returns the finished text.
// Passing its result through book_ui::Text again would look up a text as if it were a key.
std::string UI_DictionaryInfo_Guest::GetReportName(int id) {
  return book_ui::Text(Key_Of(
      Json_Report::instance, &Json_Report::List_Report, [](const auto& r) { return std::string(r.Report_Name); }, id));
}

std::string UI_DictionaryInfo_Guest::ColorText(const std::string& text) { return plat::ColorSpan(kUnmetColor, text); }

void UI_DictionaryInfo_Guest::Share() { ShareManager::Share(ShareManager::kGuestText); }

void UI_DictionaryInfo_Guest::Show_All_Lines() {
  for (plat::GameObject** line : Lines()) room::Show(*line, true);
}

// Needs guest_data to be set; both Show_Info methods check it first. The pictures come from the
// card's own lists, not from the dictionary's.
bool UI_DictionaryInfo_Guest::Show_Guest() {
  const Data_Guest& g = *guest_data;
  plat::SetSprite(Guest_Image, UI_Dictionary::Guest_Picture(g, Sprite_Guest, Sprite_Special_Guest));
  const bool met = int(g.Guest_Get) == 1;
  book_ui::Reveal(Guest_Image, met);
  book_ui::Set_Text(Guest_Name, met ? book_ui::Text(g.Guest_Name) : "???");
  book_ui::Set_Text(Guest_Content, met ? book_ui::Text(g.Guest_Content) : "???");
  return met;
}

void UI_DictionaryInfo_Guest::Show_Line(int line, bool shown, const std::string& label, const std::string& names) {
  plat::GameObject* field = *Lines()[size_t(line - 1)];
  room::Show(field, shown);
  if (!shown || !field) return;
  // Without names the label stands alone, with no trailing blank.
  book_ui::Set_Text(field, names.empty() ? label : label + " " + names);
}

void UI_DictionaryInfo_Guest::Show_Honor_Line() {
  const Data_Guest& g = *guest_data;
  const int honor = g.Guest_Require_Honor;
  // Without the guest table the need counts as met and is drawn plain. For a need of 300 the line
  // reads the label, a blank and 300, coloured when the check gives 0; a need of 0 hides the line.
  const bool met = !Json_Guest::instance || Json_Guest::instance->Check_Require_Honor(honor) != 0;
  const std::string digits = std::to_string(honor);
  Show_Line(5, honor != 0, book_ui::Text(g.Guest_Field_05), met ? digits : ColorText(digits));
}

void UI_DictionaryInfo_Guest::Show_Info() {
  if (!guest_data) return;
  Show_All_Lines();
  Show_Guest();
  const Data_Guest& g = *guest_data;
  const Json_Guest* table = Json_Guest::instance;
  // Wraps one of the table's checks so that Names can call it with just an id. Without a table it
  // answers 1, so no name is coloured.
  auto met = [table](int (Json_Guest::*check)(int) const) {
    return [table, check](int id) { return table ? (table->*check)(id) : 1; };
  };
  // Wraps a key lookup so that it yields the translated name.
  auto text = [](std::string (*key_of)(int)) { return [key_of](int id) { return book_ui::Text(key_of(id)); }; };

  Show_Line(1, g.Guest_Require_Object_01 != 0 || g.Guest_Require_Object_02 != 0, book_ui::Text(g.Guest_Field_01),
            Names(g.Guest_Require_Object_01, g.Guest_Require_Object_02, text(&GetObjectName),
                  met(&Json_Guest::Check_Require_Object)));
  Show_Line(2, g.Guest_Require_Massage_01 != 0 || g.Guest_Require_Massage_02 != 0, book_ui::Text(g.Guest_Field_02),
            Names(g.Guest_Require_Massage_01, g.Guest_Require_Massage_02, text(&GetMassageSkillName),
                  met(&Json_Guest::Check_Require_MassageSkill)));
  Show_Line(
      3, g.Guest_Require_Wig_01 != 0 || g.Guest_Require_Wig_02 != 0, book_ui::Text(g.Guest_Field_03),
      Names(g.Guest_Require_Wig_01, g.Guest_Require_Wig_02, text(&GetWigName), met(&Json_Guest::Check_Require_Wig)));
  // A guest has at most one report need, so the second id is 0 and no comma is added.
  // GetReportName is passed unwrapped because it already translates.
  Show_Line(4, g.Guest_Require_Report != 0, book_ui::Text(g.Guest_Field_04),
            Names(g.Guest_Require_Report, 0, &GetReportName, met(&Json_Guest::Check_Require_Report)));
  Show_Honor_Line();
  Show_Line(6, double(g.Guest_Add_Money) != 0.0, book_ui::Text(g.Guest_Field_06), {});
  Show_Line(7, double(g.Guest_Time) != 0.0, book_ui::Text(g.Guest_Field_07), {});
}

void UI_DictionaryInfo_Special::Show_Info() {
  if (!guest_data) return;
  Show_All_Lines();
  const bool met = Show_Guest();
  const Data_Guest& g = *guest_data;
  // The story button needs both a met guest and a nonzero story field, so an unmet guest's card
  // does not offer it.
  if (Guest_Story) Guest_Story->SetActive(met && int(g.Guest_Story) != 0);
  auto plain = [this](int line, const std::string& key) {
    // A "null" field hides its line: it is no text key to look up.
    const bool shown = key != kNull;
    Show_Line(line, shown, shown ? book_ui::Text(key) : std::string(), {});
  };
  plain(1, g.Guest_Field_01);
  plain(2, g.Guest_Field_02);
  plain(3, g.Guest_Field_03);
  plain(4, g.Guest_Field_04);
  Show_Honor_Line();
  plain(6, g.Guest_Field_06);
  plain(7, g.Guest_Field_07);
}

// The argument is the guest's sprite number, not its position in a list. Numbers 5 and 6 share
// story 1000, and 0 tells the caller that there is nothing to play.
int UI_DictionaryInfo_Special::First_Story_Of(int special_num) {
  switch (special_num) {
    case 1: return 2000;
    case 2: return 4000;
    case 5:
    case 6: return 1000;
    case 9: return 3000;
    case 10: return 5000;
    case 12: return 6000;
    case 15: return 7000;
    default: return 0;
  }
}

void UI_DictionaryInfo_Special::Show_Guest_Story() {
  SoundManager::Play(SoundManager::Touch);
  const int story = guest_data ? First_Story_Of(guest_data->Guest_Sprite_Num) : 0;
  if (story && SpecialGuestManager::instance) SpecialGuestManager::instance->Show_SpecialStory(story);
  // The card closes whether or not a story was started. kPopup is the special card's name here,
  // since this class's constant hides the base's.
  plat::Runtime::Current().popups().Hide(kPopup);
}
