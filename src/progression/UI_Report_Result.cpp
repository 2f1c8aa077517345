/*
 * Runs the animation of an earned card from its arrival to its dismissal. Open_Report_Result
 * resets the parts and starts the flight in; the end of each stage starts the next, through
 * Report_Arrived_Scale to Active_Btns, which brings up the buttons. Confirm_Report_Result stops
 * whatever still moves, fades the parts, saves and flies the card out, and Close_Report then hides
 * the popup. The card's tweens are kept in tweens_ so that Stop_Card can end them together, and
 * keeping_ lets a card be confirmed once per opening.
 */
#include "progression/UI_Report_Result.h"

#include <cmath>

#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Report.h"
#include "progression/UI_Report_Item.h"
#include "progression/book_ui.h"
#include "services/ShareManager.h"
#include "shop/Room_Taps.h"

namespace {
constexpr plat::Vec3 kStart{-760, -525, 0};
constexpr plat::Vec3 kCentre{0, 133, 0};
constexpr plat::Vec3 kExit{760, -525, 0};
constexpr double kArriveSeconds = 1.3;
constexpr double kSettleDelay = 0.05;
constexpr double kSettleSeconds = 0.3;
constexpr double kFadeSeconds = 0.35;
constexpr double kLeaveSeconds = 0.7;

// The curve alone would end at 1 - 2^-10, about 0.999, so the end is set to exactly 1.
double Out_Expo(double t) { return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t); }
double Out_Circ(double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
// Overshoots before it settles: at t = 0.15 the sine is 1 and the result is 1 + 2^-1.5, about
// 1.35.
double Out_Elastic(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  constexpr double c = 2 * 3.14159265358979 / 3;
  return std::pow(2.0, -10 * t) * std::sin((t * 10 - 0.75) * c) + 1;
}
double Linear(double t) { return t; }
float Lerp(float a, float b, double t) { return float(a + (b - a) * t); }
}  // namespace

plat::TweenPtr UI_Report_Result::Fly(const Flight& f, double seconds, double (*ease)(double),
                                     std::function<void()> done) {
  // The tween holds a reference to the card and checks it on each step, since the card may be
  // destroyed during the flight.
  plat::ObjRef card = Report_Card ? Report_Card->Ref() : plat::ObjRef();
  auto tween = plat::Runtime::Current().tweens().Value(0, 1, seconds, [card, f, ease](float raw) {
    if (!card) return;
    const double t = ease(raw);
    card->position = {Lerp(f.from.x, f.to.x, t), Lerp(f.from.y, f.to.y, t), 0};
    const float s = Lerp(f.scaleFrom, f.scaleTo, t);
    card->scale = {s, s, 1};
    card->rotation = Lerp(f.turnFrom, f.turnTo, t);
  });
  // The tween itself stays linear because the step applies the ease; another curve here would bend
  // the motion twice.
  tween->SetEase(plat::Ease::Linear);
  if (done) tween->OnComplete(Guard(std::move(done)));
  tweens_.push_back(tween);
  return tween;
}

void UI_Report_Result::Stop_Card() {
  for (auto& t : tweens_)
    if (t) t->Kill();
  tweens_.clear();
}

void UI_Report_Result::Open_Report_Result() {
  if (!data_report) return;
  // A card earned while another flies out takes its place: the flight out stops.
  Stop_Card();
  // Confirming sets this flag and fades the parts to 0, so both are undone for the next card.
  keeping_ = false;
  for (plat::GameObject* part :
       {Report_Background, Report_Content_Background, Report_Content, Report_Get, Report_Share})
    if (part) part->groupAlpha = 1.0f;
  room::Show(Report_Effect, false);
  if (Report_Btns) Report_Btns->scale = {0, 0, 1};

  room::Sound(SoundManager::Get_Report);
  plat::SetSprite(Report_Image_Background, UI_Report_Item::Frame_Of(*data_report, Report_grade));
  plat::SetSprite(Report_Icon, UI_Report_Item::Picture_Of(*data_report));
  if (Report_Card) {
    Report_Card->position = kStart;
    Report_Card->scale = {0.3f, 0.3f, 1};
    Report_Card->rotation = 0;
  }
  // One full turn and a little more: it arrives tilted and springs back.
  Fly({kStart, kCentre, 0.3f, 1.1f, 0, 375}, kArriveSeconds, Out_Expo, [this] { Report_Arrived_Scale(); });
  book_ui::Set_Text(Report_Content, UI_Report_Item::Content_Of(*data_report));
}

void UI_Report_Result::Report_Arrived_Scale() {
  Report_Effect_Active();
  auto& tweens = plat::Runtime::Current().tweens();
  auto wait = tweens.Delay(
      kSettleDelay, Guard([this] {
        Fly({kCentre, kCentre, 1.1f, 1.0f, 375, 375}, kSettleSeconds, Out_Circ, {});
        // Turning from 375 to 0 with the elastic curve swings past upright: at 1.35 of the way the
        // angle is about -133 degrees before it settles at 0.
        Fly({kCentre, kCentre, 1.0f, 1.0f, 375, 0}, kSettleSeconds, Out_Elastic, [this] { Active_Btns(); });
      }));
  tweens_.push_back(wait);
}

void UI_Report_Result::Report_Effect_Active() { room::Show(Report_Effect, true); }

void UI_Report_Result::Active_Btns() {
  if (!Report_Btns) return;
  plat::ObjRef btns = Report_Btns->Ref();
  auto tween = plat::Runtime::Current().tweens().Value(0, 1, kSettleSeconds, [btns](float t) {
    if (btns) btns->scale = {float(Out_Circ(t)), float(Out_Circ(t)), 1};
  });
  tween->SetEase(plat::Ease::Linear);
  tweens_.push_back(tween);
}

void UI_Report_Result::Share_Report_Result() { ShareManager::Share(ShareManager::kReportText); }

void UI_Report_Result::Confirm_Report_Result() {
  // A second tap during the flight out is ignored, so the sound, the save and the closing are not
  // repeated.
  if (keeping_) return;
  keeping_ = true;
  room::Sound(SoundManager::End_Report);
  auto& tweens = plat::Runtime::Current().tweens();
  for (plat::GameObject* part :
       {Report_Background, Report_Content_Background, Report_Content, Report_Get, Report_Share}) {
    if (!part) continue;
    auto fade = tweens.Fade(part, 0, kFadeSeconds);
    fade->SetEase(plat::Ease::Linear);
  }
  room::Show(Report_Effect, false);
  // This must come before Fly, which adds the flight out to the same list. The fades above are not
  // in that list and go on running.
  Stop_Card();
  if (Report_Card) {
    // The flight starts from the card's present place, size and angle, so confirming during the
    // arrival causes no jump.
    const float s = Report_Card->scale.x;
    Fly({Report_Card->position, kExit, s, 0, Report_Card->rotation, 360}, kLeaveSeconds, Linear,
        [this] { Close_Report(); });
  }
  if (Json_Report::instance) Json_Report::instance->Save_Json_Report();
  // With a card, the popup closes when the flight ends; without one nothing would call
  // Close_Report, so it is called here.
  if (!Report_Card) Close_Report();
}

void UI_Report_Result::Close_Report() {
  auto& popups = plat::Runtime::Current().popups();
  // kReviewCard is a place in the table, not a card index, so the row at that place is compared
  // with the kept card by index. The size test comes first because a table of 36 rows or fewer has
  // no place 36.
  auto* table = Json_Report::instance;
  if (data_report && table && int(table->List_Report.size()) > kReviewCard &&
      int(table->List_Report[size_t(kReviewCard)]->index) == int(data_report->index))
    popups.Show(kReviewPopup);
  popups.Hide(kPopup);
}
