// What a keen player takes besides: the boost's video whenever it is offered,
// an instant rest's video when a room has nobody left to serve, the store
// (a purchase through the store's own sheet, then the offerwall behind the
// used-up daily offer) and, now and then, each screen of the menu.
#include <algorithm>
#include <string>
#include <vector>

#include "app/common/AutoPlayer.h"
#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/UIManager.h"
#include "core/UI_Option.h"
#include "core/UI_Option_Btn_Language.h"
#include "core/UI_Option_Language.h"
#include "core/UI_Popup_Rename.h"
#include "core/UI_Popup_Storename.h"
#include "core/UI_Popup_Menu.h"
#include "platform/env.h"
#include "platform/popup.h"
#include "platform/purchases_standin.h"
#include "platform/social.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "progression/UI_Dictionary.h"
#include "progression/UI_DictionaryData.h"
#include "screens/StaffKind.h"
#include "screens/Staff_Screen_Kinds.h"
#include "screens/UI_Staff.h"
#include "services/TapJoyOfferwall.h"
#include "services/ToolAdsManager.h"
#include "services/UI_Store.h"
#include "services/UI_Store_Item.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Rest_Cushion.h"

namespace {
constexpr const char* kBoostPopup = "UI-Popup_AD_Boostmode";
constexpr const char* kStoreButton = "Button_Store";
// The store's apple offers: a purchase (the first of the three priced packs) and the daily offer,
// whose button opens the offerwall once its daily count is used up.
constexpr int kPurchaseOffer = 1;
constexpr int kDailyOffer = 4;
// The login offers a guest meets at the ranking and at the options' connect.
constexpr const char* kLoginByRank = "UI-Popup_FB_LoginByRank";
constexpr const char* kLoginByOption = "UI-Popup_FB_LoginByOption";
constexpr const char* kConnect = "Button_FB_Connect";
constexpr const char* kExitPopup = "UI-Popup_GameExit";

bool Playing() {
  auto* gm = GameManager::instance;
  auto* tutorial = Json_Tutorial::instance;
  return gm && gm->isGameInitialize && !gm->isTutorial && !gm->isStory && !room::Popup_Visible() && tutorial &&
         Json_Tutorial::IsDone(tutorial->Tutorial_Complete);
}
bool Logged_In() {
  auto& env = plat::Env::Current();
  return env.social && env.social->IsLoggedIn();
}

// A rest worth a video: one that would not end while the video plays.
constexpr double kInstantRestWorthSeconds = 300;

// How long the member of that slot still rests on their cushion; 0 when on none.
template <typename Kind>
double Rest_Left(int slot) {
  const auto* cushions = Json_Rest_Cushion::instance;
  if (!cushions) return 0;
  for (const auto& row : cushions->List_Cushions)
    if (int(row->Cushion_staff) == slot && int(row->Cushion_position) == Kind::kCushionPosition)
      return double(row->Cushion_time);
  return 0;
}

// Someone resting long and nobody else of the room free to serve.
template <typename Kind>
int Resting_While_Room_Stands() {
  auto* places = Kind::Places();
  if (!places) return -1;
  int resting = -1;
  for (int p = 0; p < int(places->size()); ++p) {
    auto staff = Staff_Of_Place<Kind>(p);
    if (!staff || int(Kind::Get(*staff)) != 1) continue;
    const int work = Kind::Work(*staff);
    if (work == kStaffResting && resting < 0 &&
        Rest_Left<Kind>(Kind::Staff_Slot(*(*places)[size_t(p)])) > kInstantRestWorthSeconds)
      resting = p;
    if (work != kStaffResting && int(Kind::Tired(*staff)) < int(Kind::Hp(*staff))) return -1;
  }
  return resting;
}
}  // namespace

bool AutoPlayer::Plan_Spending() {
  const auto* r = ResourcesManager::instance;
  if (!r) return false;
  if (rt_.time() >= replanAt_ || fruitlessPurse_[0] < 0) return true;
  // Apples and honor come in with nearly every service: a search that found nothing is run
  // again once they have grown by a hundredth (or fallen, the catalogue having changed), the
  // churu and wool, which move seldom, at any change.
  auto moved = [](double now, double then) { return now < then || now - then >= std::max(1.0, then / 100); };
  return moved(double(int(r->Value_Apple)), fruitlessPurse_[0]) || moved(double(r->Value_Honor), fruitlessPurse_[1]) ||
         int(r->Value_Churu) != int(fruitlessPurse_[2]) || int(r->Value_Wool) != int(fruitlessPurse_[3]);
}

void AutoPlayer::Plan_Fruitless() {
  // Time alone opens some things (a business member's training, a skill's gauge): a minute later it is looked at again.
  constexpr double kReplanSeconds = 60;
  const auto* r = ResourcesManager::instance;
  if (!r) return;
  fruitlessPurse_ = {double(int(r->Value_Apple)), double(r->Value_Honor), double(int(r->Value_Churu)),
                     double(int(r->Value_Wool))};
  replanAt_ = rt_.time() + kReplanSeconds;
}

bool AutoPlayer::Take_Boost() {
  auto* gm = GameManager::instance;
  if (!Ready(kBoost) || !gm || !gm->UI_Boost || gm->BoostTime > 0 || !Playing()) return false;
  if (!Pressable(gm->UI_Boost)) return false;
  const plat::ObjRef boost = gm->UI_Boost->Ref();
  auto tap_boost = [this, boost] {
    if (!Pressable(boost.get()) || room::Popup_Visible()) return Outcome::Gone;
    Tap(boost.get());
    return Outcome::Tapped;
  };
  // The offer closes itself once its video has paid; when none came it is cancelled (its cancel shows after a moment).
  auto leave = [this] {
    if (ToolAdsManager::instance && ToolAdsManager::instance->IsVideoInFlight()) return Outcome::Again;
    if (!rt_.popups().Visible(kBoostPopup)) return Outcome::Skipped;
    return Try_Tap(kBoostPopup, "Btn_Cancle", false);
  };
  return Start(kBoost, {tap_boost, Tap_In(kBoostPopup, "Btn_ViewAd"), leave, Done("boost")});
}

bool AutoPlayer::Instant_Rest() {
  if (!Ready(kInstantRest) || !UIManager::instance || !Playing()) return false;
  int place = Resting_While_Room_Stands<Massage_Staff_Kind>();
  const char* tab = "Btn_Massage";
  const char* row = "Row_Massage_";
  const char* detail = MassageStaffKind::kDetailPopup;
  if (place < 0) {
    place = Resting_While_Room_Stands<Hair_Staff_Kind>();
    tab = "Btn_Hair", row = "Row_Hair_", detail = HairStaffKind::kDetailPopup;
  }
  if (place < 0) return false;
  return Start(kInstantRest, {Tap_Object(UIManager::instance->Btn_Staff), Tap_In(UI_Staff::kPopup, tab),
                              Tap_In(UI_Staff::kPopup, row + std::to_string(place)), Tap_In(detail, "Btn_InstantRest"),
                              Done("instant rest")});
}

bool AutoPlayer::Visit_Store() {
  const bool purchase = Ready(kStore), offerwall = Ready(kOfferwall), wool = Ready(kStoreWool);
  if ((!purchase && !offerwall && !wool) || !Playing()) return false;
  if (!storeButton_) {
    plat::GameObject* found = rt_.FindActive(kStoreButton);
    if (!found) return false;
    storeButton_ = found->Ref();
  }
  const int offer = purchase ? kPurchaseOffer : kDailyOffer;
  // The offer's button, read off the store as it shows.
  auto buy = [this, offer] {
    plat::GameObject* root = rt_.popups().Visible(UI_Store::kPopup);
    auto* store = root ? root->GetComponentInChildren<UI_Store>() : nullptr;
    if (!store || offer >= int(store->List_Store_Apple.size())) return Outcome::Waiting;
    plat::GameObject* button = store->List_Store_Apple[size_t(offer)]->Btn_Buy;
    if (!Pressable(button)) return Outcome::Waiting;
    Tap(button);
    return Outcome::Tapped;
  };
  plat::GameObject* store = storeButton_.get();
  if (!Pressable(store)) return false;
  auto open = [this, ref = storeButton_] {
    if (!Pressable(ref.get()) || room::Popup_Visible()) return Outcome::Gone;
    Tap(ref.get());
    return Outcome::Tapped;
  };
  // The store's own purchase sheet shows over everything a moment later: the player pays on it.
  auto pay = [this] {
    plat::GameObject* sheet = rt_.FindActive(plat::PurchasesStandin::kSheet);
    plat::GameObject* button = sheet ? sheet->Find(plat::PurchasesStandin::kPayButton) : nullptr;
    if (!Pressable(button)) return Outcome::Waiting;
    Tap(button);
    return Outcome::Tapped;
  };
  if (wool && !purchase && !offerwall) {
    // The wool tab's free daily wool while the day has some left: more wool, more wigs crafted.
    auto take_wool = [this] {
      plat::GameObject* root = rt_.popups().Visible(UI_Store::kPopup);
      auto* store = root ? root->GetComponentInChildren<UI_Store>() : nullptr;
      if (!store || kDailyOffer >= int(store->List_Store_Wool.size())) return Outcome::Waiting;
      plat::GameObject* button = store->List_Store_Wool[size_t(kDailyOffer)]->Btn_Buy;
      if (!Pressable(button)) return Outcome::Gone;
      Note("store wool");
      Tap(button);
      return Outcome::Tapped;
    };
    return Start(kStoreWool, {open, Tap_In(UI_Store::kPopup, "Button_Wool"), take_wool});
  }
  // The first sheet is thought better of and cancelled; every later one is paid.
  auto cancel = [this] {
    plat::GameObject* sheet = rt_.FindActive(plat::PurchasesStandin::kSheet);
    plat::GameObject* button = sheet ? sheet->Find(plat::PurchasesStandin::kCancelButton) : nullptr;
    if (!Pressable(button)) return Outcome::Waiting;
    Tap(button);
    return Outcome::Tapped;
  };
  if (purchase && storeVisit_++ == 0)
    return Start(kStore,
                 {open, Tap_In(UI_Store::kPopup, "Button_Apple"), buy, cancel, Done("store purchase cancelled")});
  if (purchase)
    return Start(kStore, {open, Tap_In(UI_Store::kPopup, "Button_Apple"), buy, pay, Done("store purchase")});
  // The daily offer is taken until it is used up; then the same button opens the offerwall.
  constexpr int kDailyTaps = 10;
  auto wall = [this, buy, taps = 0]() mutable {
    if (rt_.popups().Visible(TapJoyOfferwall::kOfferPopup))
      return Try_Tap(TapJoyOfferwall::kOfferPopup, "Btn_Open", false);
    if (!rt_.popups().Visible(UI_Store::kPopup) || ++taps > kDailyTaps) return Outcome::Gone;
    const Outcome tapped = buy();
    return tapped == Outcome::Tapped ? Outcome::Again : tapped;
  };
  return Start(kOfferwall, {open, Tap_In(UI_Store::kPopup, "Button_Apple"), wall, Done("offerwall")});
}

AutoPlayer::Step AutoPlayer::Connect() {
  return [this] {
    plat::GameObject* root = rt_.popups().Visible(kLoginByOption);
    plat::GameObject* connect = root ? First_Pressable(root, kConnect) : nullptr;
    if (!connect) return Outcome::Skipped;
    Note("login");
    Tap(connect);
    return Outcome::Tapped;
  };
}

AutoPlayer::Step AutoPlayer::Decline_Ranking_Login() {
  // A guest meets the ranking's login offer and says no the first time; the options' connect logs in later.
  return [this] {
    plat::GameObject* root = rt_.popups().Visible(kLoginByRank);
    if (!root) return Outcome::Skipped;
    plat::GameObject* close = First_Pressable(root, "Button_Close");
    if (!close) return Outcome::Waiting;
    Note("declined ranking login");
    Tap(close);
    return Outcome::Tapped;
  };
}

namespace {
// The chooser's button of the language in force; the one whose texts are in force for a
// language without its own button (every language but English reads the Korean texts).
plat::GameObject* Language_In_Force(plat::GameObject* chooser_root) {
  auto* chooser = chooser_root ? chooser_root->GetComponentInChildren<UI_Option_Language>() : nullptr;
  auto* options = Json_OptionData::instance;
  if (!chooser || !options || !options->OptionData) return nullptr;
  const int language = options->OptionData->Option_Language;
  plat::GameObject* same_texts = nullptr;
  for (plat::GameObject* button : chooser->Btn_Languages) {
    auto* choice = button ? button->GetComponent<UI_Option_Btn_Language>() : nullptr;
    if (!choice) continue;
    if (choice->location_id == language) return button;
    if ((choice->location_id == 1) == (language == 1)) same_texts = button;
  }
  return same_texts;
}

// The shop's name the player types: the one it has when that passes the name check, else a plain one.
std::string Shop_Name_To_Type() {
  constexpr const char* kPlainName = "SnugPaws";
  const Data_User* user = room::User();
  const std::string current = user ? std::string(user->UserData_StoreName) : std::string();
  const std::string cleaned = UI_Popup_Storename::Clean_Name(current);
  const size_t limit = UI_Popup_Storename::Has_Korean(cleaned) ? UI_Popup_Storename::kKoreanByteLimit
                                                               : UI_Popup_Storename::kLatinByteLimit;
  return !cleaned.empty() && cleaned.size() <= limit ? cleaned : kPlainName;
}
}  // namespace

AutoPlayer::Step AutoPlayer::Choose_Language_In_Force() {
  return [this] {
    plat::GameObject* button = Language_In_Force(rt_.popups().Visible(UI_Option_Language::kPopup));
    if (!Pressable(button)) return Outcome::Waiting;
    Note("language");
    Tap(button);
    return Outcome::Tapped;
  };
}

AutoPlayer::Step AutoPlayer::Type_Shop_Name() {
  return [this] {
    plat::GameObject* root = rt_.popups().Visible(UI_Popup_Storename::kPopup);
    auto* naming = root ? root->GetComponentInChildren<UI_Popup_Storename>() : nullptr;
    plat::GameObject* field = naming ? naming->name_field : nullptr;
    if (!field || !field->inputField || !field->activeInHierarchy()) return Outcome::Waiting;
    // As a keyboard leaves it: the text in the field, then the end of the edit.
    const std::string name = Shop_Name_To_Type();
    field->inputField->text = name;
    if (field->inputField->onEndEdit) field->inputField->onEndEdit(name);
    ++taps_;
    return Outcome::Tapped;
  };
}

AutoPlayer::Step AutoPlayer::Tap_Dictionary_Staff(int kind) {
  // The staff page's cells of one kind (business, massage, hair), turning its pages forward until one shows.
  return [this, kind, turned = 0]() mutable {
    plat::GameObject* root = rt_.popups().Visible(UI_Dictionary::kPopup);
    if (!root) return Outcome::Waiting;
    for (plat::GameObject* cell : Buttons_Under(root)) {
      plat::GameObject* holder = cell->name == "Btn_Cell" ? cell->parent() : nullptr;
      if (!holder || !Pressable(cell)) continue;
      const bool of_kind = kind == 0   ? holder->GetComponent<UI_DictionaryData_Staff_Business>() != nullptr
                           : kind == 1 ? holder->GetComponent<UI_DictionaryData_Staff_Massage>() != nullptr
                                       : holder->GetComponent<UI_DictionaryData_Staff_Hair>() != nullptr;
      if (!of_kind) continue;
      Note("dictionary staff");
      Tap(cell);
      return Outcome::Tapped;
    }
    constexpr int kMostPages = 12;
    plat::GameObject* next = First_Pressable(root, "Btn_Page_Next");
    if (!next || ++turned > kMostPages) return Outcome::Gone;
    Tap(next);
    return Outcome::Again;
  };
}

bool AutoPlayer::Visit_Menu() {
  if (!Ready(kMenu) || !UIManager::instance || !Playing()) return false;
  const std::string menu = UI_Popup_Menu::kPopup;
  const std::string option = UI_Option::kPopup;
  std::vector<Step> steps = {Tap_Object(UIManager::instance->Btn_Menu)};
  // One screen a visit, in turn.
  enum Visit { kAttendance, kDictionary, kOptions, kRanking, kConnect, kLanguage, kRename, kExit, kVisits };
  Visit visit = Visit(menuVisit_++ % kVisits);
  // The shop is named once; later turns look the options over instead.
  if (visit == kRename && renamed_) visit = kOptions;
  switch (visit) {
    case kAttendance:
      steps.push_back(Tap_In(menu, "Btn_Attendance"));
      steps.push_back(Done("attendance from menu"));
      break;
    case kDictionary: {
      // The guests' page and its first entry; every other visit the staff page, one kind in turn.
      steps.push_back(Tap_In(menu, "Btn_Dictionary"));
      const int page = dictionaryVisit_++ % 4;
      if (page == 0) {
        steps.push_back(Tap_First(UI_Dictionary::kPopup, "Btn_Cell"));
      } else {
        steps.push_back(Tap_In(UI_Dictionary::kPopup, "Btn_Dictionary_Next"));
        steps.push_back(Tap_Dictionary_Staff(page - 1));
      }
      steps.push_back(Done("dictionary"));
      break;
    }
    case kOptions:
      steps.push_back(Tap_In(menu, "Btn_Option"));
      steps.push_back(Done("options"));
      break;
    case kRanking:
      // The leaderboard (its screen shows once the back-end has the score); a guest first meets its login offer.
      steps.push_back(Tap_In(menu, "Btn_Rank"));
      steps.push_back(Decline_Ranking_Login());
      break;
    case kConnect:
      // The cloud save once logged in; before, the options' connect and its login offer.
      steps.push_back(Tap_In(menu, "Btn_Option"));
      steps.push_back(Tap_In(option, Logged_In() ? "Btn_Cloud" : "FB_Btn"));
      steps.push_back(Connect());
      break;
    case kLanguage:
      // The chooser's way out is a choice: the language already in force.
      steps.push_back(Tap_In(menu, "Btn_Option"));
      steps.push_back(Tap_In(option, "Btn_Language"));
      steps.push_back(Choose_Language_In_Force());
      break;
    case kRename:
      renamed_ = true;
      steps.push_back(Tap_In(menu, "Btn_Option"));
      steps.push_back(Tap_In(option, "Btn_Rename"));
      steps.push_back(Tap_In(UI_Popup_Rename::kPopup, "Btn_Accept"));
      steps.push_back(Type_Shop_Name());
      steps.push_back(Tap_In(UI_Popup_Storename::kPopup, "Btn_Confirm"));
      steps.push_back(Tap_In(UI_Popup_Storename::kPopup, "Btn_Decision"));
      steps.push_back(Done("rename"));
      break;
    case kExit: {
      // Not the menu: the back key on the shop floor asks whether to quit, and the player stays.
      steps.clear();
      auto back = [this] {
        if (room::Popup_Visible()) return Outcome::Gone;
        Press_Back();
        return Outcome::Tapped;
      };
      steps.push_back(back);
      steps.push_back(Tap_In(kExitPopup, "Button_Cancle"));
      steps.push_back(Done("exit popup"));
      break;
    }
    case kVisits: break;
  }
  return Start(kMenu, std::move(steps));
}
