// Dismissing a massage or hair member: the refusals, the blank slot and free
// place that stay in the right rows, and the farewell card.
#include <gtest/gtest.h>

#include <set>

#include "platform/json.h"
#include "screens/RestScreensFixture.h"
#include "screens/UI_Staff_Dismiss.h"

namespace {

class StaffDismissalTest : public RestScreensFixture {
 protected:
  // The saved row of a table on the back-end, as the next load would read it.
  plat::Json Saved_Row(const std::string& key, int row) {
    // Gives the pending save time to reach the back-end before it is read.
    RunFor(1);
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), key);
    auto json = rec ? plat::ParseJson(rec->value) : std::nullopt;
    // No record, unreadable text, a value that is not an array and a row past the end all give a
    // null value, not a crash on the index.
    return json && json->is_array() && row < int(json->size()) ? (*json)[size_t(row)] : plat::Json();
  }
};

// With all the saved indexes at 0, a dismissal that trusted them would blank row 0. The test
// dismisses place 1 and checks that rows are found by their position in the list.
TEST_F(StaffDismissalTest, ADismissalBlanksTheDismissedMembersRowsEvenWhenTheSavedIndexesDisagree) {
  auto first = Staff_Of_Place<Massage_Staff_Kind>(0);
  auto second = Hire<Massage_Staff_Kind>(1);
  auto third = Hire<Massage_Staff_Kind>(2);
  ASSERT_TRUE(first && second && third);
  // As a damaged save could leave them: every row says it is row 0.
  for (auto& row : *Massage_Staff_Kind::Staff_List()) row->index = 0;
  for (auto& row : *Massage_Staff_Kind::Places()) row->index = 0;
  // Remembered so that the neighbours can be shown to keep their own looks, not just some valid
  // member.
  const int first_look = first->Staff_Massage_type, third_look = third->Staff_Massage_type;

  // This call opens the confirm popup; the member goes when the button there is tapped.
  Staff_Dismissal<Massage_Staff_Kind>::Staff_Fired(1);
  ASSERT_TRUE(player.Tap("UI-Popup_Staff_Massage_Confirm_Dismiss/Button_Confirm"));
  RunFor(0.1);

  auto& staff = *Massage_Staff_Kind::Staff_List();
  auto& places = *Massage_Staff_Kind::Places();
  EXPECT_EQ(int(staff[1]->Staff_Massage_get), 0);
  // A free place is marked with -1, because 0 is a real value: it points to the member in row 0.
  EXPECT_EQ(int(places[1]->Staff_Massage_inven_index), -1);
  EXPECT_EQ(int(staff[0]->Staff_Massage_get), 1) << "another member's row is left alone";
  EXPECT_EQ(int(staff[0]->Staff_Massage_type), first_look);
  EXPECT_EQ(int(places[0]->Staff_Massage_inven_index), 0);
  EXPECT_EQ(int(staff[2]->Staff_Massage_type), third_look);
  EXPECT_EQ(int(places[2]->Staff_Massage_inven_index), 2);
  // The wrong indexes are put right in the whole table, not just in the dismissed row.
  for (size_t i = 0; i < staff.size(); ++i) EXPECT_EQ(int(staff[i]->index), int(i));
  for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(int(places[i]->index), int(i));
  // The fallback of -9 matches none of the expected values, so a missing row or field cannot pass
  // as a blank one.
  EXPECT_EQ(Saved_Row("Staff_Massage", 1).value("Staff_Massage_get", -9), 0);
  EXPECT_EQ(Saved_Row("Staff_Massage", 0).value("Staff_Massage_get", -9), 1);
  EXPECT_EQ(Saved_Row("Inven_Massage", 1).value("Staff_Massage_inven_index", -9), -1);
}

// The blank slot's values differ between the kinds; training count and label keys stay.
TEST_F(StaffDismissalTest, TheBlankSlotHoldsEachKindsBlankValues) {
  // Training counts of 4 and 7 differ from each other and from any blank value, which shows that
  // they survive the dismissal.
  Hire<Massage_Staff_Kind>(1)->Staff_Massage_training = 4;
  // Place 0 is filled too, so the hair member dismissed at place 1 is not the last of its kind.
  Hire<Hair_Staff_Kind>(0);
  Hire<Hair_Staff_Kind>(1)->Staff_Hair_training = 7;
  // Goes straight to the confirmed step, without the popup, and must report success.
  ASSERT_TRUE(Staff_Dismissal<Massage_Staff_Kind>::Confirm_Dismiss(1));
  Close_Popups();
  ASSERT_TRUE(Staff_Dismissal<Hair_Staff_Kind>::Confirm_Dismiss(1));

  const plat::Json massage = Saved_Row("Staff_Massage", 1);
  const plat::Json hair = Saved_Row("Staff_Hair", 1);
  struct Expect {
    const char* field;
    double massage, hair;
  };
  // Columns are the field's ending, then the massage and the hair value. The kinds differ in stat,
  // speed, tip, honor and hp, where massage uses -1 and hair 0.
  const Expect kBlank[] = {{"type", 0, 0},   {"stat", -1, 0}, {"inven", 0, 0},   {"lv", 0, 0},     {"get", 0, 0},
                           {"work", 0, 0},   {"tired", 0, 0}, {"time", 0, 0},    {"speed", -1, 0}, {"tip", -1, 0},
                           {"honor", -1, 0}, {"hp", -1, 0},   {"training", 4, 7}};
  for (const Expect& e : kBlank) {
    SCOPED_TRACE(e.field);
    EXPECT_EQ(massage.value(std::string("Staff_Massage_") + e.field, -99.0), e.massage);
    EXPECT_EQ(hair.value(std::string("Staff_Hair_") + e.field, -99.0), e.hair);
  }
  EXPECT_EQ(hair.value("Staff_Hair_material", -99), 0);
  EXPECT_EQ(massage.value("Staff_Massage_field_01", std::string()), "Staff_Field_Speed");
  EXPECT_EQ(hair.value("Staff_Hair_field_03", std::string()), "Staff_Field_Material");
  // The blanked row keeps its own index, so it can still be matched to its position.
  EXPECT_EQ(massage.value("index", -1), 1);
}

struct Refusal {
  const char* what;
  int hired;  // massage members hired
  int work;   // of the member at place 1 (or 0 alone)
  const char* key;
};

// The order matters. Hires are not undone between cases, so the case with a single member has to
// come before those with two.
const Refusal kRefusals[] = {
    {"the only member stays", 1, kStaffIdle, "Popup_Staff_Dismissal_01"},
    {"a working member stays", 2, kStaffWorking, "Popup_Staff_Dismissal_04"},
    {"a resting member stays", 2, kStaffResting, "Popup_Staff_Dismissal_03"},
};

TEST_F(StaffDismissalTest, TheDismissButtonRefusesWithoutChangingAnything) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.what);
    // The last hired member is the one to dismiss: one hired gives place 0, two give place 1.
    const int place = r.hired - 1;
    auto member = place == 0 ? Staff_Of_Place<Massage_Staff_Kind>(0) : Hire<Massage_Staff_Kind>(place);
    ASSERT_TRUE(member);
    member->Staff_Massage_work = r.work;
    // Without this, the refusal text of the previous case could still be showing and satisfy the
    // check.
    Clear_Banner();
    Staff_Dismissal<Massage_Staff_Kind>::Staff_Fired(place);
    EXPECT_FALSE(rt.popups().IsVisible("UI-Popup_Staff_Massage_Confirm_Dismiss"));
    EXPECT_EQ(Banner(), Text_Of(r.key));
    EXPECT_EQ(int(member->Staff_Massage_get), 1);
    // Back to idle, so that the next case is refused for its own reason and not for this one.
    member->Staff_Massage_work = kStaffIdle;
  }
}

TEST_F(StaffDismissalTest, AMemberWhoStartsWorkingBeforeTheConfirmStaysAndTheFarewellNamesTheDismissed) {
  auto second = Hire<Massage_Staff_Kind>(1);
  ASSERT_TRUE(second);
  Staff_Dismissal<Massage_Staff_Kind>::Staff_Fired(1);
  ASSERT_TRUE(rt.popups().IsVisible("UI-Popup_Staff_Massage_Confirm_Dismiss"));
  // The state changes while the confirm popup is already open, so the check made on opening is out
  // of date. The button has to check again.
  second->Staff_Massage_work = kStaffWorking;
  ASSERT_TRUE(player.Tap("UI-Popup_Staff_Massage_Confirm_Dismiss/Button_Confirm"));
  EXPECT_EQ(Banner(), Text_Of("Popup_Rest_Message_01"));
  EXPECT_EQ(int(second->Staff_Massage_get), 1);
  EXPECT_FALSE(rt.popups().IsVisible(UI_Staff_DismissMessage::kPopup));

  second->Staff_Massage_work = kStaffIdle;
  // The name must be read now: the dismissal sets the member's type to 0, and the key would then
  // give another name.
  const std::string name = Text_Of(Massage_Staff_Kind::Name_Key(second->Staff_Massage_type));
  Staff_Dismissal<Massage_Staff_Kind>::Staff_Fired(1);
  ASSERT_TRUE(player.Tap("UI-Popup_Staff_Massage_Confirm_Dismiss/Button_Confirm"));
  ASSERT_TRUE(rt.popups().IsVisible(UI_Staff_DismissMessage::kPopup));
  EXPECT_EQ(Find("UI-Popup_Dismiss_Message/Name")->label->text, name);
  // The card may show any of the farewells, so the test collects all of them and asks that the
  // shown text is among them.
  std::set<std::string> farewells;
  for (int i = 1; i <= UI_Staff_DismissMessage::kFarewells; ++i) {
    // Key numbers have two digits: 1 gives Staff_Dismissal_Content_01 and 10 gives
    // Staff_Dismissal_Content_10.
    const std::string key = (i < 10 ? "Staff_Dismissal_Content_0" : "Staff_Dismissal_Content_") + std::to_string(i);
    EXPECT_NE(Text_Of(key), key) << "a farewell text for " << key;
    farewells.insert(Text_Of(key));
  }
  EXPECT_TRUE(farewells.count(Find("UI-Popup_Dismiss_Message/Content")->label->text));
}

}  // namespace
