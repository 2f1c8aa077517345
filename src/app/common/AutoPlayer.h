#pragma once
// Plays the game as a keen person would, so that it can be soaked without a
// window: takes the start-up cards, follows the tutorial, collects what guests
// and the emperor drop, serves seated guests a member can serve, rests staff
// at the bracket that keeps the rooms serving, empties the counter, sends the
// train off, takes the videos its cards offer; and it grows the shop: the next
// rooms, places, furnishings and their levels, staff (business staff too),
// training, skills and the sale stand with its wigs; it claims quests and
// reports, takes the boost, visits the store, the offerwall and the menu's
// screens. One tap per beat of game time, by the priority in Update; what it
// used is noted for a summary.
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace facility {
struct Category;
struct Item;
}  // namespace facility
class Data_Counter;
class Guest_BehaviourTree;
class Data_Hair_Train;
class Data_Rest_Cushion;

class AutoPlayer {
 public:
  static constexpr double kBeatSeconds = 1.0;        // a person's pace between two taps
  static constexpr double kRetryGuestSeconds = 8.0;  // before tapping a guest that refused again
  // Between two emptyings of the counter: each payout's video pauses the game, so it is let fill a while.
  static constexpr double kCounterSeconds = 600;
  // How many beats a tap through popups waits for its button to show before giving up.
  static constexpr int kPatienceBeats = 4;
  // How long a popup with no way out the player knows keeps it waiting before the summary names it.
  static constexpr int kStuckBeats = 60;

  explicit AutoPlayer(plat::Runtime& rt) : rt_(rt) {}

  // Call once after every step of the runtime; acts when a beat has passed.
  // Inline: it runs at every step, and acts at only one step in sixty.
  void Update() {
    if (rt_.time() >= nextBeat_) Beat();
  }
  // Runs the game for that long with this player at the controls.
  void PlayFor(double seconds);

  // The single actions; each is false when there was nothing to do.
  // Takes what a card offers (the day's attendance, a report, the counter's and
  // the train's payouts, the single achievement reward) rather than closing it.
  bool Take_Reward();
  bool Close_Popup();
  bool Follow_Tutorial();
  bool Tap_Dropped_Item();
  bool Tap_Seated_Guest();
  // Taps a bought, empty cushion and seats a tired massage (or else hair) member in its chooser.
  bool Rest_Tired_Staff();
  // Opens a resting member's bubble; its popup's close is what drops the honor.
  bool Tap_Rest_Speech();
  // Sweeps a piece of trash off the floor when there is nothing else to do:
  // past a few pieces, guests refuse service.
  bool Tap_Trash();
  // Taps the counter while it holds apples, which opens its payout.
  bool Tap_Counter();
  // Taps the train at home: off on a trip when it is empty, its reward offered when it is back with one.
  bool Tap_Train();
  void Press_Back();

  // Growing the shop: each starts a chain of taps through the screens when it can be paid for.
  // The first unbought table, hair chair or cushion, the cheapest first.
  bool Buy_Next_Place();
  bool Open_Hair_Shop();
  // The sale stand, once the hair shop is open: its space, then the stand in the facility popup.
  bool Buy_Salestand();
  // While the stand's space is built, the offered video takes hours off the wait.
  bool Shorten_Salestand_Build();
  // Once its lessons are over, keeps the stand stocked: a learned wig in stock
  // goes on its slot (or an empty one), and one out of stock is crafted when
  // the apples and the wool allow.
  bool Stock_Salestand();
  // The learned kind a keen player crafts next (index in the wig table), or -1: see the rule inside.
  static int Kind_To_Craft(int spare_apples);
  // What the next room still needs of the apples (the hair shop once the honor
  // opens it, then the sale stand's space, the stand and its first wig): held
  // back from everything but the hair shop's first chair, without which the shop earns nothing.
  static int Room_Savings();
  // A facility category's rows as the spending search reads them, taken once per main scene:
  // building them decodes every row's texts, too dear for a search at every beat. The rows'
  // bought flags are the tables' own, so they stay current.
  static const std::vector<facility::Item>& Catalogue(const facility::Category& category);
  // Hires into a free place through the staff popup and keeps the candidate.
  bool Hire_Staff();
  // The hire popup's daily churu, taken through an empty staff row.
  bool Take_Churu_Gift();
  bool Train_Staff();
  // The skill board's next massage skill, on whichever page, when the honor opens it and the apples spare it.
  bool Learn_Skill();
  // The quest popup's first claimable daily or achievement row.
  bool Claim_Quest();
  bool Claim_Guide_Quest();
  // Now and then: the report book's honor badges, page by page.
  bool Collect_Report_Honor();
  // The special guests, met as a curious player meets them: a story is read to
  // its end, an offer's video is watched, the rabbit's quiz is answered, and a
  // guest waiting for a tap gets one (a few seconds apart).
  bool Meet_Specials();

  // ---- A keen player's further roads, each through the screens ----
  // From the facility menu: the cheapest next item of a category already bought (an upgrade), or a
  // furnishing's first (the counter, a window, a rug...), once the spare apples pay for it.
  bool Upgrade_Facility();
  // A business staff member hired, or one whose training time is up levelled, from the staff popup's third page.
  bool Grow_Business_Staff();
  // A full skill's level-up, free once its gauge is full, on whichever page of the board it is.
  bool Level_Skill();
  // Where every place is taken and the churu pays for a hire, a member of a lesser grade makes room.
  bool Dismiss_Lesser_Staff();
  // Taps the promote button while the waiting line is short.
  bool Promote_Guests();
  // The boost's video when the boost is offered; an instant rest's video for a member resting long.
  bool Take_Boost();
  bool Instant_Rest();
  // Now and then from the menu and the HUD: the store (a purchase by the stand-in, then the
  // offerwall behind the used-up daily offer), attendance, the dictionary, the options, the
  // leaderboard (through the social login while a guest). A share is taken once, in a window
  // only (a headless run has no screen to capture), from a hire's card.
  bool Visit_Store();
  bool Visit_Menu();

  // ---- What the player used, for a soak's summary ----
  struct Use {
    double first = 0;  // game seconds since the player started
    int count = 0;
  };
  // Counts a use of the feature; every screen that shows is noted as "screen NAME".
  void Note(const std::string& feature);
  const std::map<std::string, Use>& Uses() const { return uses_; }
  // One line a feature: "Automatic player used FEATURE: first at 1h02m03s, 4 times".
  std::vector<std::string> Summary_Lines() const;
  // Logs the summary and writes it to autoplay_summary.json in that folder; false when the file cannot be written.
  bool Write_Summary(const std::filesystem::path& folder) const;

  // Logs each quest the shop's tables show claimed since the last beat, by
  // kind: "Automatic player claimed a daily quest" (or an achievement, a guide
  // quest), so a soak's log tells what its player got.
  void Note_Claims();

  int taps() const { return taps_; }
  // True while a chain of taps is under way.
  bool Busy() const { return !errand_.empty(); }

 private:
  // One beat's tap, by the priority inside.
  void Beat();
  void Tap(plat::GameObject* obj);
  static constexpr double kSpecialTapSeconds = 2.0;
  double nextSpecialTap_ = 0;
  plat::ObjRef offerAsked_;  // the special's offer whose video was asked for
  plat::ObjRef videoAsked_;  // the card whose doubling video was asked for

  // ---- Chains of taps through popups, one tap a beat ----
  enum class Outcome {
    Tapped,   // done this beat; the next step waits for the next beat
    Waiting,  // its target is not there yet: try again next beat
    Again,    // tapped this beat, and the same step goes on next beat
    Skipped,  // nothing to do: go straight on to the next step
    Gone,     // its target will not come: the chain ends here
  };
  using Step = std::function<Outcome()>;
  enum Errand : int {
    kBuy,
    kHairShop,
    kStand,
    kStandVideo,
    kWigs,
    kHire,
    kGift,
    kTrain,
    kSkill,
    kRest,
    kQuest,
    kGuide,
    kReport,
    kUpgrade,
    kBusiness,
    kSkillLevel,
    kDismiss,
    kBoost,
    kInstantRest,
    kStore,
    kOfferwall,
    kMenu,
    kStoreWool,
    kErrands
  };
  // Starts the chain unless the same errand ran too recently; true when started.
  bool Start(Errand errand, std::vector<Step> steps);
  bool Ready(Errand errand) const { return rt_.time() >= nextErrand_[size_t(errand)]; }
  bool Run_Errand();
  // Taps a room object while nothing holds taps back.
  Step Tap_Object(plat::GameObject* obj);
  // Notes a use once the chain gets this far.
  Step Done(std::string feature);
  // Taps the paged list's cell at that path, turning its pages forward until it shows.
  Step Tap_Paged(std::string popup, std::string path);
  // Spending is thought over again only when the purse moved enough to matter or a while has passed.
  bool Plan_Spending();
  void Plan_Fruitless();
  bool Skill_Board_Found();
  // The hire popup's daily churu when it offers it; a lesser candidate drawn again once.
  Step Take_Gift();
  Step Repick_Lesser();
  // Taps the options' login offer's connect when it shows; skipped otherwise.
  Step Connect();
  // Says no to the ranking's login offer when it shows; skipped otherwise.
  Step Decline_Ranking_Login();
  // Leaves the language chooser by its only way out: the language already in force.
  Step Choose_Language_In_Force();
  // Types the shop's name into the naming popup's field.
  Step Type_Shop_Name();
  // Opens the dictionary card of a staff kind: 0 business, 1 massage, 2 hair.
  Step Tap_Dictionary_Staff(int kind);
  // Notes each popup that showed since the last beat.
  void Note_Screens();
  // Taps the popup's object at that path once it shows and takes taps.
  Step Tap_In(std::string popup, std::string path);
  // As Tap_In, but skipped when the popup or its object does not show.
  Step Tap_If_Shown(std::string popup, std::string path);
  // Taps the first tappable button of that name under the popup; gone when there is none.
  Step Tap_First(std::string popup, std::string name);
  Outcome Try_Tap(const std::string& popup, const std::string& path, bool optional);
  // What a person's tap on a room object (or the HUD) needs: it is on screen, takes taps, and
  // nothing (a popup, the tutorial, a story) holds the tap back.
  static bool Tappable(plat::GameObject* obj);
  // The button a person would see and could press: shown and taking taps.
  static bool Pressable(plat::GameObject* obj);
  // A card's button that grows in is pressed once it has kept its size for a beat.
  bool Settled(plat::GameObject* obj, const plat::GameObject* root);
  // Every button under the root that shows and takes taps, in the tree's order.
  static std::vector<plat::GameObject*> Buttons_Under(plat::GameObject* root);
  // The first pressable button of that name under the popup's root, or null.
  static plat::GameObject* First_Pressable(plat::GameObject* root, const std::string& name);

  // The rest room's cushions, taken once per rest room: each entry's object goes
  // null when the scene that built it goes, and the list is then taken again.
  struct CushionSpot {
    plat::ObjRef object;
    Data_Rest_Cushion* cushion = nullptr;
  };
  const std::vector<CushionSpot>& Cushions();
  const CushionSpot* Free_Cushion();
  // A room object and its component, taken once per scene like the cushions.
  template <typename Part>
  struct Spot {
    plat::ObjRef object;
    Part* part = nullptr;
  };
  template <typename Part>
  static Part* Held(Spot<Part>& spot, plat::GameObject* current);

  plat::Runtime& rt_;
  double nextBeat_ = 0;
  int taps_ = 0;
  std::map<plat::GameObject*, double> lastGuestTap_;
  // Each pooled guest's behaviour, by its place in the pool: looked up again only for another object.
  std::vector<plat::KeptComponent<Guest_BehaviourTree>> guestTrees_;
  plat::ObjRef restRoom_;
  std::vector<CushionSpot> cushions_;
  Spot<Data_Counter> counter_;
  Spot<Data_Hair_Train> train_;
  plat::ObjRef pc_;          // the rest room's PC, found once per scene
  plat::ObjRef skillBoard_;  // the massage room's skill board, likewise
  std::deque<Step> errand_;
  int patience_ = 0;
  std::array<double, kErrands> nextErrand_{};
  std::array<int, 3> claimed_{-1, -1, -1};  // daily, achievement, guide; -1 before the first count
  std::map<std::string, Use> uses_;
  std::vector<std::string> shown_;  // the popups visible at the last beat
  double started_ = -1;
  double nextCounter_ = 0;
  int hoursLogged_ = 0;
  // The purse when the last spending search found nothing, and when to search regardless.
  std::array<double, 4> fruitlessPurse_{-1, -1, -1, -1};
  double replanAt_ = 0;
  bool shared_ = false;
  plat::ObjRef storeButton_;  // the HUD's store button, found once per scene
  int menuVisit_ = 0;         // which of the menu's screens is visited next
  int dictionaryVisit_ = 0;   // which page of the dictionary is looked at next
  bool renamed_ = false;
  int storeVisit_ = 0;
  // How many beats each visible popup has shown with no way out the player knows.
  std::map<std::string, int> stuck_;
  struct Seen {
    plat::ObjRef object;
    float size = -1;
    int beats = 0;
  } settling_;
};
