/*
 * Fills the counter's apple stock over time and pays it out through a popup. The rate is summed
 * from the owned decorations; FixedUpdate adds it once a minute and Check_Offline_Apple adds it
 * for the time away, both through Add_Apples, which caps and saves. The stock itself lives in the
 * user data, so the pile and its number are read back from there on each step. Taps work while the
 * counter is bought.
 */
#include "shop/Data_Counter.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_UserData.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"

namespace {

// The member pointers let one loop serve the massage, hair and rest tables, whose ability and
// owned fields have different names. A row counts when its owned field is exactly 1.
template <typename Row>
int Owned_Ability(const std::vector<const List<Row>*>& lists, MaskedInt Row::*ability, MaskedInt Row::*owned) {
  int sum = 0;
  for (const List<Row>* list : lists)
    for (const auto& row : *list)
      if (int((*row).*owned) == 1) sum += int((*row).*ability);
  return sum;
}

}  // namespace

int Data_Counter::Get_AppleValue() {
  int value = 0;
  if (auto* m = Json_MassageObject::instance)
    value +=
        Owned_Ability<Data_MassageObject>({&m->List_Massage_Window, &m->List_Massage_Frame, &m->List_Massage_Rug,
                                           &m->List_Massage_Pond, &m->List_Massage_Prop},
                                          &Data_MassageObject::Massage_add_ability, &Data_MassageObject::Massage_get);
  if (auto* h = Json_Hair_Object::instance)
    value += Owned_Ability<Data_HairObject>({&h->List_Hair_Mirror_01, &h->List_Hair_Mirror_02, &h->List_Hair_Mirror_03,
                                             &h->List_Hair_Mirror_04, &h->List_Hair_Prop},
                                            &Data_HairObject::Hair_add_ability, &Data_HairObject::Hair_get);
  if (auto* r = Json_Rest_Object::instance)
    value += Owned_Ability<Data_RestObject>(
        {&r->List_Rest_Bookcase, &r->List_Rest_Snackbar, &r->List_Rest_Rug, &r->List_Rest_FaceRug},
        &Data_RestObject::Restroom_add_ability, &Data_RestObject::Restroom_get);
  return value;
}

// The sum is made in long long so that a long absence cannot overflow int before the cap cuts it
// down. A stock of 95 with 10 more and a cap of 100 ends at 100.
void Data_Counter::Add_Apples(long long apples) {
  auto* users = Json_UserData::instance;
  if (!users || !users->UserData) return;
  const long long cap = Json_MassageObject::instance ? Json_MassageObject::instance->Get_MaxApple() : 0;
  const long long stock = int(users->UserData->UserData_Counter_Apple) + apples;
  users->UserData->UserData_Counter_Apple = int(std::min(stock, cap));
  users->Save_Json_UserData();
}

void Data_Counter::FixedUpdate() {
  if (!room::Game_Initialized()) return;
  // A sprite on the counter's own object is the sign that it is bought, the reverse of a hair
  // chair, whose own sprite is cleared when it has an equipped look.
  const bool bought = !gameObject()->sprite.empty();
  // The release handler doubles as the on/off state of the tap area, so the handlers are rebuilt
  // only when the bought state changes.
  if (bool(gameObject()->onRelease) != bought) Set_Tap_Area(bought);
  if (bought) {
    AppleTime += float(plat::Runtime::Current().deltaTime());
    if (AppleTime >= kMinuteSeconds) {
      Add_Apples(Get_AppleValue());
      AppleTime = 0;
    }
  }
  auto* users = Json_UserData::instance;
  const int stock = users && users->UserData ? int(users->UserData->UserData_Counter_Apple) : 0;
  room::Show(Counter_Apple, stock > 0);
  if (stock <= 0 || !Counter_Apple_Value) return;
  if (stock != shownStock_) {
    shownStock_ = stock;
    shownStockText_ = std::to_string(stock);
  }
  plat::UiLabel& number = room::Label(*Counter_Apple_Value);
  // Compared first so the label is written just when it differs, which also restores it if
  // something else changed the text.
  if (number.text != shownStockText_) number.text = shownStockText_;
}

// With 7 apples a minute, 150 seconds away make 2 whole minutes and 14 apples; a negative absence
// counts as none. The log takes the difference in stock, since the cap may let in fewer than were
// offered.
void Data_Counter::Check_Offline_Apple() {
  const double away = TimeManager::instance ? TimeManager::instance->offline_time : 0;
  // Whole minutes only, in one step however long the absence.
  const long long minutes = std::max(0LL, static_cast<long long>(away) / 60);
  auto* users = Json_UserData::instance;
  const int before = users && users->UserData ? int(users->UserData->UserData_Counter_Apple) : 0;
  Add_Apples(static_cast<long long>(Get_AppleValue()) * minutes);
  const int after = users && users->UserData ? int(users->UserData->UserData_Counter_Apple) : 0;
  if (after != before)
    plat::Log::Info("Counter gathered " + std::to_string(after - before) + " apples over " + std::to_string(minutes) +
                    " minutes away");
}

void Data_Counter::Set_Tap_Area(bool on) {
  plat::GameObject* self = gameObject();
  if (bool(self->onRelease) == on) return;
  self->onPress = on ? std::function<void()>(Guard([this] { room::Press_Select(gameObject()); })) : nullptr;
  self->onRelease = on ? std::function<void()>(Guard([this] { Release(); })) : nullptr;
  self->onPointerExit =
      on ? std::function<void()>(Guard([this] { room::Unselect_If_Selected(gameObject()); })) : nullptr;
}

void Data_Counter::Release() {
  auto* gm = GameManager::instance;
  plat::GameObject* self = gameObject();
  if (!gm || room::Popup_Visible() || !room::Is_Selected(self) || gm->isStory || gm->isTutorial) return;
  room::Sound(kSoundTouch);
  auto* users = Json_UserData::instance;
  // The popup is tried only when there is stock; an empty counter goes straight to being
  // unselected.
  if (users && users->UserData && int(users->UserData->UserData_Counter_Apple) > 0 &&
      !plat::Runtime::Current().popups().Show(kPopup))
    return;  // nothing to pay it out with: the counter stays selected
  gm->UnSelect_Scale(self);
}
