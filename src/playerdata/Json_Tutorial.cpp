/*
 * Groups tutorial pages into eleven chapters and records which are finished. CategoryOf files a
 * page by its index into a position of Lists(), and IsDone asks only the first page of a chapter.
 * Each completion call marks its whole chapter, may send an analytics event and saves. Skipping
 * marks eight chapters in one go with a single save and leaves the three wig chapters open.
 */
#include "playerdata/Json_Tutorial.h"

#include "platform/analytics.h"
#include "platform/popup.h"
#include "platform/runtime.h"

Data_Tutorial::Data_Tutorial(int id, const std::string& character_name, const std::string& content, int image,
                             int image_position, int get)
    : index(id),
      Tutorial_Character_Name(character_name),
      Tutorial_Content(content),
      Tutorial_Image(image),
      Tutorial_Image_Position(image_position),
      Tutorial_Get(get) {}

const FieldList<Data_Tutorial>& Data_Tutorial::Fields() {
  // A saved page carries every field, so all of them are saved.
  static const FieldList<Data_Tutorial> fields = {
      {"index", &Data_Tutorial::index, true},
      {"Tutorial_Character_Name", &Data_Tutorial::Tutorial_Character_Name, true},
      {"Tutorial_Content", &Data_Tutorial::Tutorial_Content, true},
      {"Tutorial_Image", &Data_Tutorial::Tutorial_Image, true},
      {"Tutorial_Image_Position", &Data_Tutorial::Tutorial_Image_Position, true},
      {"Tutorial_Get", &Data_Tutorial::Tutorial_Get, true, kFlag},
  };
  return fields;
}

TableInfo Json_Tutorial::Info() {
  // The match rule here is ByPosition, unlike the guide quest, report, story and store tables,
  // which use MatchByIndex.
  return {"00_Json/JsonData_14_Tutorial",
          "Tutorial",
          "Tutorial",
          "Successfully updated tutorial data",
          "Got error setting user data Ancestor to Tutorial",
          "Tutorial",
          TableFamily::ByPosition};
}

std::vector<List<Data_Tutorial>*> Json_Tutorial::Lists() {
  // CategoryOf returns positions in this order, so moving an entry here sends pages to the wrong
  // chapter unless its table changes too.
  return {&Tutorial_Facility,  &Tutorial_Promote,  &Tutorial_EmployeeStaff,     &Tutorial_LearnSkill,
          &Tutorial_Working,   &Tutorial_Rest,     &Tutorial_Rest_Instant,      &Tutorial_Complete,
          &Tutorial_Craft_Wig, &Tutorial_Sale_Wig, &Tutorial_Salestand_Complete};
}

int Json_Tutorial::CategoryOf(const Data_Tutorial& row) const {
  // Upper bounds of the index ranges, and the list each range fills.
  static const std::pair<int, int> ranges[] = {{109, 0}, {119, 1}, {129, 2}, {139, 3}, {149, 4}, {159, 7},
                                               {169, 5}, {179, 6}, {189, 8}, {199, 9}, {209, 10}};
  const int id = row.index;
  // The first bound not below the index wins, so the bounds must ascend, while the list numbers
  // need not. Index 155 stops at 159 and gives 7, the Complete chapter; 165 gives 5, Rest; 175
  // gives 6, Rest_Instant. Above 209 the result is -1.
  for (auto [upper, list] : ranges)
    if (id <= upper) return list;
  return -1;
}

bool Json_Tutorial::IsDone(const List<Data_Tutorial>& group) {
  // The first page can speak for the chapter because SetDone marks all pages together. The empty
  // test guards front(), and a chapter without pages counts as not done.
  return !group.empty() && group.front()->Tutorial_Get == 1;
}

// Changes the rows only. Saving is left to the caller, which lets the skip mark several chapters
// before one save.
void Json_Tutorial::SetDone(List<Data_Tutorial>& group) {
  for (auto& page : group) page->Tutorial_Get = 1;
}

// A null event name means the chapter is not reported. Calling this again for a finished chapter
// sends the event again, since the flag is not checked first.
void Json_Tutorial::Complete(List<Data_Tutorial>& group, const char* analyticsEvent) {
  SetDone(group);
  if (analyticsEvent) plat::Env::Current().analytics->CustomEvent(analyticsEvent);
  Save_Json_Tutorial();
}

void Json_Tutorial::Complete_Tutorial_Facility() { Complete(Tutorial_Facility, "Tutorial3_BuyMat"); }
void Json_Tutorial::Complete_Tutorial_Promote() { Complete(Tutorial_Promote, "Tutorial4_Promote"); }
void Json_Tutorial::Complete_Tutorial_EmployeeStaff() { Complete(Tutorial_EmployeeStaff, "Tutorial5_FirstHire"); }
void Json_Tutorial::Complete_Tutorial_LearnSkill() { Complete(Tutorial_LearnSkill, "Tutorial6_BuyFirstOil"); }
void Json_Tutorial::Complete_Tutorial_Working() { Complete(Tutorial_Working, "Tutorial8_FirstRecollect"); }
void Json_Tutorial::Complete_Tutorial_Complete() { Complete(Tutorial_Complete, nullptr); }
void Json_Tutorial::Complete_Tutorial_Rest() { Complete(Tutorial_Rest, "Tutorial9_BuyFirstCushion"); }
void Json_Tutorial::Complete_Tutorial_Rest_Instant() {
  // The suffix is part of the event name sent. The skip list uses the same text, so both must
  // change together to stay one event in the analytics.
  Complete(Tutorial_Rest_Instant, "Tutorial10_CatRested (edited)");
}
void Json_Tutorial::Complete_Tutorial_Craft_Wig() { Complete(Tutorial_Craft_Wig, nullptr); }
void Json_Tutorial::Complete_Tutorial_Sale_Wig() { Complete(Tutorial_Sale_Wig, nullptr); }
void Json_Tutorial::Complete_Tutorial_Salestand_Complete() {
  // Only this completion touches the back button, turning it on before the chapter is marked and
  // saved.
  plat::Runtime::Current().popups().SetBackButtonEnabled(true);
  Complete(Tutorial_Salestand_Complete, nullptr);
}

void Json_Tutorial::Complete_Tutorial_All_Skip() {
  // The whole funnel 3 to 10 is sent, including the first-massage step that no
  // single completion sends; the wig chapters are left as they are.
  const std::pair<List<Data_Tutorial>*, const char*> steps[] = {{&Tutorial_Facility, "Tutorial3_BuyMat"},
                                                                {&Tutorial_Promote, "Tutorial4_Promote"},
                                                                {&Tutorial_EmployeeStaff, "Tutorial5_FirstHire"},
                                                                {&Tutorial_LearnSkill, "Tutorial6_BuyFirstOil"},
                                                                {&Tutorial_Working, "Tutorial7_FirstMassage"},
                                                                {&Tutorial_Rest, "Tutorial8_FirstRecollect"},
                                                                {&Tutorial_Rest_Instant, "Tutorial9_BuyFirstCushion"},
                                                                {&Tutorial_Complete, "Tutorial10_CatRested (edited)"}};
  // Taken once by reference for the loop, so analytics has to be set up before a skip.
  auto& analytics = *plat::Env::Current().analytics;
  // Events follow the funnel's order, not each chapter's own event. From Working on they differ:
  // Working sends Tutorial7_FirstMassage here but Tutorial8_FirstRecollect when completed alone.
  // Chapters already done are marked and reported again.
  for (auto [group, event] : steps) {
    SetDone(*group);
    analytics.CustomEvent(event);
  }
  // One save covers all eight chapters; going through Complete would save eight times.
  Save_Json_Tutorial();
}
