/*
 * Works out the train's reward, shows it, and pays it once, plain or doubled. Show_TrainReward
 * fixes kind and value in a shared Offer; both the take button and the video's grant go through
 * Pay, which settles that Offer. Closing with the Offer unsettled makes the train offer its reward
 * again.
 */
#include "screens/UI_Popup_Train_Adventure.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/ResourcesManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Data_User.h"
#include "screens/Screen_Feedback.h"
#include "shop/Data_Hair_Train.h"
#include "shop/HairManager.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Hair_Object.h"

namespace {

// Brings a 64-bit product into the int range: negatives become 0 and anything above INT_MAX
// becomes INT_MAX.
int Clamped(long long value) { return int(std::clamp<long long>(value, 0, INT_MAX)); }

}  // namespace

void UI_Popup_Train_Adventure::Awake() {
  if (instance && instance != this) {
    // Tells OnDestroy that this copy never held the instance, so its removal neither clears the
    // pointer nor makes the train offer again.
    duplicate_ = true;
    plat::Runtime::Current().Destroy(gameObject());
    return;
  }
  instance = this;
}

void UI_Popup_Train_Adventure::OnDestroy() {
  if (duplicate_) return;
  if (instance == this) instance = nullptr;
  // Closed without a payout: the train offers its reward again on the next tap.
  Data_User* user = room::User();
  if (!offer_->settled && user && int(user->UserData_TrainAdventure_Reward) != 0 && HairManager::instance &&
      HairManager::instance->_Train)
    HairManager::instance->_Train->Offer_Reward_Again();
}

int UI_Popup_Train_Adventure::Owned_Trains() {
  auto* objects = Json_Hair_Object::instance;
  if (!objects) return 0;
  return int(std::count_if(objects->List_Hair_Train.begin(), objects->List_Hair_Train.end(),
                           [](const auto& row) { return int(row->Hair_get) == 1; }));
}

void UI_Popup_Train_Adventure::Show_TrainReward() {
  Data_User* user = room::User();
  const int kind = user ? int(user->UserData_TrainAdventure_Reward) : 0;
  const long long trains = Owned_Trains();
  switch (kind) {
    case 1:
      // Only whole honor counts: 3 trains at honor 12.7 give 3 * 12 * 20 = 720 apples. A missing
      // user leaves kind at 0, so this case always has one.
      reward_value =
          Clamped(trains * static_cast<long long>(std::trunc(double(user->UserData_Honor))) * kApplesPerHonor);
      break;
    case 2: reward_value = Clamped(trains * kChuruPerTrain); break;
    case 3: reward_value = Clamped(trains * kWoolPerTrain); break;
    default: break;
  }
  offer_->kind = kind;
  offer_->value = reward_value;
  if (Reward_value_Text && Reward_value_Text->label)
    Reward_value_Text->label->text = "+ " + std::to_string(reward_value);
  const size_t picture = size_t(kind - 1);
  if (kind < 1) return;
  if (Reward_Image && Reward_Image->image && picture < Reward_Image_Sprites.size())
    Reward_Image->image->sprite = Reward_Image_Sprites[picture];
  for (plat::GameObject* icon : Reward_Icons)
    if (icon && icon->image && picture < Reward_Icon_Sprites.size()) icon->image->sprite = Reward_Icon_Sprites[picture];
}

bool UI_Popup_Train_Adventure::Pay(Offer& offer, int value) {
  Data_User* user = room::User();
  // The user's waiting reward must still be of the offered kind, so an old offer cannot pay for a
  // different one.
  if (offer.settled || offer.kind < 1 || !user || int(user->UserData_TrainAdventure_Reward) != offer.kind) {
    plat::Log::Info("Train reward already taken; nothing paid");
    return false;
  }
  offer.settled = true;
  // Kinds run from 1 but the payout takes them from 0, so apples go in as 0.
  if (ResourcesManager::instance) ResourcesManager::instance->Get_TrainAdventure_Reward(offer.kind - 1, value);
  return true;
}

void UI_Popup_Train_Adventure::Get_TrainReward() {
  screen::Touch();
  Set_Buttons(false);
  Pay(*offer_, offer_->value);
  plat::Runtime::Current().popups().Hide(kPopup);
}

void UI_Popup_Train_Adventure::Get_TrainReward_To_Ad() {
  screen::Touch();
  // The grant holds its own share of the Offer and calls a static method, so it can still pay
  // after this popup is destroyed.
  std::shared_ptr<Offer> offer = offer_;
  Ask_Video(ADType::TrainReward, [offer] { Pay_Doubled(*offer); });
}

void UI_Popup_Train_Adventure::Ad_Complete() { Pay_Doubled(*offer_); }

void UI_Popup_Train_Adventure::Pay_Doubled(Offer& offer) {
  // Doubled in 64 bits, so 1500000000 becomes 2147483647 rather than overflowing. A refused
  // payment leaves the popup on screen alone.
  if (Pay(offer, Clamped(2LL * offer.value))) plat::Runtime::Current().popups().Hide(kPopup);
}
