/*
 * Shows one wig kind and changes its record when it is learned or levelled up. Opening stores the
 * shared record and its number, then Refresh fills the value lines and picks the learning or the
 * learned half by the record's Hair_Wig_Get. Learning and levelling write the record, save the
 * table and go through Refresh again, so the popup is redrawn from the record itself. While a
 * batch runs, the fixed step counts its time down and then brings the craft button back.
 */
#include "screens/UI_Salestand_Wig_Detail.h"

#include <cmath>

#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_TextData.h"
#include "screens/Stand_Screens_Common.h"
#include "shop/Room_Taps.h"
#include "screens/UI_Salestand.h"
#include "screens/UI_Salestand_Wig_Craft.h"
#include "tables/CalcurationCraftWig.h"
#include "tables/CalcurationWig.h"
#include "progression/TutorialManager.h"

using Calcuration_Data_Hair::CalcurationCraftWig;
using Calcuration_Data_Hair::CalcurationWig;
using namespace stand_screens;
using room::Show;

// Rounds first because Time_Text cuts fractions off: 59.6 seconds become 60 and read "1m" instead
// of "59s".
std::string UI_Salestand_Wig_Detail::Seconds_Text(double seconds) {
  return UI_Salestand_Wig_Craft::Time_Text(std::round(seconds));
}

void UI_Salestand_Wig_Detail::Open_Wig_Detail(const std::shared_ptr<Data_Wig>& wig, int num) {
  data_wig = wig;
  wig_num = num;
  // Wig pictures are looked up by item id, so the wig's number is shifted by the id base.
  if (Wig_Icon && Wig_Icon->image && UI_Salestand::instance)
    Wig_Icon->image->sprite = UI_Salestand::instance->Wig_Picture(UI_Salestand::kWigIdBase + num);
  Refresh();
}

void UI_Salestand_Wig_Detail::Refresh() {
  if (!data_wig) return;
  GetName();
  Show_Data();
  const bool learned = int(data_wig->Hair_Wig_Get) == 1;
  Show(Field_Learning, !learned);
  Show(Field_Learnend, learned);
  if (learned) Show_Data_Learnend();
}

// Text keys count from 1 and are padded to two digits: number 0 reads "Wig_01" and number 9 reads
// "Wig_10".
void UI_Salestand_Wig_Detail::GetName() {
  const int n = wig_num + 1;
  const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
  plat::SetLabelText(Wig_Name, Json_TextData::Text("Wig_" + nn));
  plat::SetLabelText(Wig_Content, Json_TextData::Text("Wig_" + nn + "_Content"));
}

void UI_Salestand_Wig_Detail::Place_Field(const Field& line, Field_Layout at) const {
  if (!line.Text || !line.Text->label) return;
  // With the default origin 0, icon width 40 and value width 120, a caption 100 wide in layout
  // {-2.5, -2.0} puts the icon at 100 - 100 = 0. The value's box is centred at 100 - 80 + 6 + 60 =
  // 86, so its text starts at 26.
  const float w = line.Text->label->PreferredWidth();
  const float i = Field_Icon_Width;
  if (line.Icon) line.Icon->position.x = Field_Origin_X + w + at.icon * i;
  // The value's label is left-aligned, so its box starts where the value goes.
  if (line.Value_Text)
    line.Value_Text->position.x = Field_Origin_X + w + at.value * i + kValueGap + Field_Value_Width / 2;
}

void UI_Salestand_Wig_Detail::Show_Data() {
  const int index = data_wig->index;
  // A level below 1 is previewed as level 1, the level that learning gives.
  const int lv = std::max(1, int(data_wig->Hair_Wig_Lv));
  const std::string captions[4] = {data_wig->Hair_Wig_field_01, data_wig->Hair_Wig_field_02,
                                   data_wig->Hair_Wig_field_03, data_wig->Hair_Wig_field_04};
  Text_Field[0].Value = CalcurationCraftWig::CalcurationCraftWigTime(index, lv, 1);
  Text_Field[1].Value = CalcurationCraftWig::CalcurationCraftWigMaterial(index, lv, 1);
  Text_Field[2].Value = CalcurationCraftWig::CalcurationCraftWigPrice(index, lv, 1);
  Text_Field[3].Value = CalcurationWig::CalcurationWigSellPrice(index, lv);
  for (size_t k = 0; k < Text_Field.size(); ++k) {
    Field& line = Text_Field[k];
    plat::SetLabelText(line.Text, Json_TextData::Text(captions[k]));
    plat::SetLabelText(line.Value_Text, k == 0 ? Seconds_Text(line.Value) : std::to_string(std::llround(line.Value)));
    // Placed after the caption is set, as the position depends on the width of its text.
    Place_Field(line, kFieldLayout[k]);
  }
  plat::SetLabelText(Leanring_Price, std::to_string(int(data_wig->Hair_Wig_Buy)));
}

void UI_Salestand_Wig_Detail::Show_Data_Learnend() {
  GetName();
  plat::SetLabelText(Learnend_Item_Count, std::to_string(int(data_wig->Hair_Wig_Value)));
  const int index = data_wig->index;
  const int lv = data_wig->Hair_Wig_Lv;
  // The learned half previews the next level, beside the current values that Show_Data wrote.
  const int next = lv + 1;
  plat::SetLabelText(Learned_Field[0], Seconds_Text(CalcurationCraftWig::CalcurationCraftWigTime(index, next, 1)));
  plat::SetLabelText(Learned_Field[1],
                     std::to_string(CalcurationCraftWig::CalcurationCraftWigMaterial(index, next, 1)));
  plat::SetLabelText(Learned_Field[2], std::to_string(CalcurationCraftWig::CalcurationCraftWigPrice(index, next, 1)));
  plat::SetLabelText(Learned_Field[3], std::to_string(CalcurationWig::CalcurationWigSellPrice(index, next)));
  const int max = CalcurationWig::CalcurationWigMaxExp(index, lv);
  const int exp = data_wig->Hair_Wig_Exp;
  // With 30 of 40 experience the bar is three quarters full and the button keeps look 0; at 40 it
  // turns to look 1. A needed amount of 0 shows a full bar instead of dividing by it.
  if (Upgrade_Exp && Upgrade_Exp->image) Upgrade_Exp->image->SetFill(max > 0 ? float(exp) / float(max) : 1.0f);
  const size_t ready = exp >= max ? 1 : 0;
  if (Upgrade_Btn_Image && Upgrade_Btn_Image->image && ready < Upgrade_Btn_Sprite.size())
    Upgrade_Btn_Image->image->sprite = Upgrade_Btn_Sprite[ready];
  Check_Crafting();
}

void UI_Salestand_Wig_Detail::Crafting() {
  Show(Craft_Btn, false);
  Show(Crafting_Btn, true);
  // Forgets the last drawn second, so a new batch gets its time written even if it starts on the
  // same number.
  shown_seconds_ = -1;
}

void UI_Salestand_Wig_Detail::Check_Crafting() {
  if (data_wig && double(data_wig->Hair_Wig_Craft_Time) > 0) Crafting();
}

// Works only while the crafting button is active, so swapping the buttons at the end also stops
// the countdown. The label is rewritten when the rounded second changes, not on every step.
void UI_Salestand_Wig_Detail::FixedUpdate() {
  if (!data_wig || !Crafting_Btn || !Crafting_Btn->activeSelf()) return;
  const double left = data_wig->Hair_Wig_Craft_Time;
  const int seconds = int(std::llround(left));
  if (seconds != shown_seconds_) {
    shown_seconds_ = seconds;
    plat::SetLabelText(Crafting_Time, Seconds_Text(left));
  }
  if (left <= 0) {
    Show(Craft_Btn, true);
    Show(Crafting_Btn, false);
  }
}

// ---- Buttons ----

void UI_Salestand_Wig_Detail::Button_Learing() {
  Touch();
  auto* resources = ResourcesManager::instance;
  if (!data_wig || !resources) return;
  if (int(resources->Value_Apple) < int(data_wig->Hair_Wig_Buy)) {
    Message("Popup_Apple_Message_00");
    return;
  }
  // The apples are taken before the record changes, so a refused payment leaves the wig unlearned.
  if (!resources->Update_Apple("-", data_wig->Hair_Wig_Buy, 0)) return;
  data_wig->Hair_Wig_Lv = 1;
  data_wig->Hair_Wig_Get = 1;
  if (Json_Hair_Wig::instance) Json_Hair_Wig::instance->Save_Json_Hair_Wig();
  Refresh();
  if (UI_Salestand::instance) UI_Salestand::instance->Refresh_Wig();
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementLearnWig, 1);
  if (!Done(&Json_Tutorial::Tutorial_Craft_Wig) && TutorialManager::instance)
    TutorialManager::instance->Tutorial_Craft_Wig_Step4();
}

void UI_Salestand_Wig_Detail::Button_Craft() {
  Touch();
  plat::GameObject* popup = plat::Runtime::Current().popups().Show(kCraftPopup);
  if (!popup) return;
  // The craft popup gets its wig only after it is shown; until then its updates return early. Both
  // popups then share one record.
  if (auto* craft = popup->GetComponentInChildren<UI_Salestand_Wig_Craft>()) craft->data_wig = data_wig;
  if (!Done(&Json_Tutorial::Tutorial_Craft_Wig) && TutorialManager::instance)
    TutorialManager::instance->Tutorial_Craft_Wig_Step5();
}

void UI_Salestand_Wig_Detail::PriceUpgrade() {
  if (!data_wig) return;
  if (int(data_wig->Hair_Wig_Exp) < CalcurationWig::CalcurationWigMaxExp(data_wig->index, data_wig->Hair_Wig_Lv))
    return;
  // Experience starts again from 0 and any surplus is dropped: 45 of 40 does not leave 5. No
  // apples are taken.
  data_wig->Hair_Wig_Exp = 0;
  data_wig->Hair_Wig_Lv = data_wig->Hair_Wig_Lv + 1;
  if (Json_Hair_Wig::instance) Json_Hair_Wig::instance->Save_Json_Hair_Wig();
  Refresh();
}
