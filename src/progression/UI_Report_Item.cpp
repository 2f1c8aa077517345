/*
 * Draws one earned card in the book, opens it large, and pays its honor. Create_Report fills the
 * row from data_report through the static helpers, which take a card and need no row, so other
 * screens can call them. A tap on the badge goes through GetReport_Honor, which has Get_Honor pay
 * and save and then plays the badge's animation. Report_Honor_Get on the card is the shared state
 * that decides whether the badge shows and whether a tap pays.
 */
#include "progression/UI_Report_Item.h"

#include <cstdio>

#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/datetime.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Report.h"
#include "progression/UI_Report_Zoom.h"
#include "progression/book_ui.h"
#include "shop/ReportManager.h"
#include "shop/Room_Taps.h"

namespace {
constexpr int kFirstCard = 1000;
constexpr double kFloatSeconds = 1.5;
}  // namespace

std::string UI_Report_Item::Day_Text(const std::string& day) {
  auto when = plat::DateTime::Parse(day);
  if (!when) return {};
  // The date is the first ten characters of the stored form, "yyyy-MM-dd".
  std::string text = when->ToString().substr(0, 10);
  // A stored day of 2024-03-09 comes out as 2024/03/09.
  for (char& c : text)
    if (c == '-') c = '/';
  return text;
}

std::string UI_Report_Item::Picture_Of(const Data_Report& report) {
  if (!ReportManager::instance) return {};
  // Card indexes start at 1000 while the pictures are counted from 0, so card 1003 takes picture
  // 3.
  return book_ui::Sprite_At(ReportManager::instance->Report_Cutscene, int(report.index) - kFirstCard);
}

std::string UI_Report_Item::Frame_Of(const Data_Report& report, const std::vector<std::string>& frames) {
  return book_ui::Sprite_At(frames, int(report.Report_grade));
}

std::string UI_Report_Item::Content_Of(const Data_Report& report) {
  std::string text = book_ui::Text(report.Report_Content);
  // The shop name is filled into the first card's text alone; the other cards use their text as it
  // is.
  return int(report.index) == kFirstCard ? book_ui::With_Shop_Name(text) : text;
}

void UI_Report_Item::Create_Report() {
  if (!data_report) return;
  const Data_Report& card = *data_report;
  plat::SetSprite(gameObject(), Frame_Of(card, Report_grade));
  plat::SetSprite(Report_Icon, Picture_Of(card));
  book_ui::Set_Text(Report_Text, Content_Of(card));
  book_ui::Set_Text(Report_Date, Day_Text(card.Report_Day));
  // The badge needs both an honor to pay and a card not yet paid; a card worth 0 shows none.
  room::Show(Report_Honor, int(card.Report_Honor) > 0 && int(card.Report_Honor_Get) == 0);
  room::Show(Report_Honor_Value, false);
}

void UI_Report_Item::Open_Item() {
  room::Sound(SoundManager::Touch);
  if (!data_report) return;
  auto& popups = plat::Runtime::Current().popups();
  plat::GameObject* zoom = popups.Get(kZoomPopup);
  if (!zoom) return;
  popups.Show(zoom);
  if (auto* card = zoom->GetComponentInChildren<UI_Report_Zoom>()) {
    // The zoom draws from its own fields, so the card and frames are handed over before
    // Report_Zoom is called.
    card->data_report = data_report;
    card->Report_grade = Report_grade;
    card->Report_Zoom();
  }
}

// The honor is paid at the tap, so a book refilled while the badge shrinks
// cannot lose it; a second tap finds it paid and does nothing.
void UI_Report_Item::GetReport_Honor() {
  if (!data_report || int(data_report->Report_Honor_Get) != 0) return;
  Get_Honor();
  if (!Report_Honor) return;
  if (Report_Honor->button) Report_Honor->button->interactable = false;
  auto& tweens = plat::Runtime::Current().tweens();
  auto grow = tweens.Scale(Report_Honor, {0.75f, 0.75f, 1}, 0.3);
  grow->SetEase(plat::Ease::OutQuad);
  auto shrink = tweens.Scale(Report_Honor, {0, 0, 1}, 0.1);
  shrink->SetEase(plat::Ease::Linear);
  // The two scalings run one after the other, 0.4 seconds in all.
  tweens.NewSequence()->Append(grow).Append(shrink);
}

void UI_Report_Item::Get_Honor() {
  auto* table = Json_Report::instance;
  if (!table || !data_report) return;
  std::shared_ptr<Data_Report> row;
  // The card is looked up by index in the table, because the table's row is what gets marked and
  // saved.
  for (const auto& r : table->List_Report)
    if (int(r->index) == int(data_report->index)) {
      row = r;
      break;
    }
  if (!row || int(row->Report_Honor_Get) != 0) return;
  const int honor = int(row->Report_Honor);
  // The row is marked and saved before the honor is added, so a further call stops at the check
  // above.
  row->Report_Honor_Get = 1;
  table->Save_Json_Report();
  if (ResourcesManager::instance) ResourcesManager::instance->Update_Honor("+", honor, 1);
  if (!Report_Honor_Value) return;
  book_ui::Set_Text(Report_Honor_Value, "+ " + std::to_string(honor));
  room::Show(Report_Honor_Value, true);
  // An earlier float leaves the label faded to 0, so it is made opaque before fading again; the
  // rise lasts as long as the fade.
  Report_Honor_Value->groupAlpha = 1.0f;
  auto& tweens = plat::Runtime::Current().tweens();
  tweens.Fade(Report_Honor_Value, 0, kFloatSeconds);
  plat::Vec3 up = Report_Honor_Value->position;
  up.y += 100;  // one unit of the scene is 100 reference pixels
  tweens.MoveLocal(Report_Honor_Value, up, kFloatSeconds);
}
