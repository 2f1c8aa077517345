/*
 * Runs a quiz turn on one clock, countTime, whose end FixedUpdate reads in two ways: while isGame
 * is false it starts the picture's flight, and while it is true it counts as a time-up answer.
 * Prepare_Minigame deals the question, Start_Minigame and Answer_Time follow as the clock and the
 * flight end, and the turn closes through Select_Answer or Cancle_Game. Those two share answered_,
 * so the first to come reports to the rabbit and the other does nothing.
 */
#include "guests/UI_Minigame_SpaceRabbit.h"

#include <cmath>
#include <utility>

#include "core/SoundManager.h"
#include "guests/Data_Minigame_Quiz.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Data_Option.h"
#include "playerdata/Json_OptionData.h"

namespace {
void Sound(int id) { SoundManager::Play(id); }

int Language() {
  if (Json_OptionData::instance && Json_OptionData::instance->OptionData)
    return Json_OptionData::instance->OptionData->Option_Language;
  return Data_Option().Option_Language;
}

void Hide_Quiz() { plat::Runtime::Current().popups().Hide(UI_Minigame_SpaceRabbit::kPopup); }
}  // namespace

void UI_Minigame_SpaceRabbit::Prepare_Minigame() {
  const auto& deck = Data_Minigame_Quiz::All();
  if (deck.empty()) {
    Cancle_Game();
    return;
  }
  Sound(kSoundCountdown);
  isGame = false;
  answered_ = false;
  countTime = kCountdownSeconds;
  Show_Countdown(true);
  const Data_Minigame_Quiz& quiz = deck[size_t(plat::Random::Range(0, int(deck.size())))];
  Quiz_Answer = plat::Random::Range(0, kAnswers);
  const int language = Language();
  for (int k = 0, wrong = 0; k < kAnswers && k < int(Answer_Caption.size()); ++k) {
    // The wrong names are used up only by captions that do not hold the answer: with Quiz_Answer =
    // 1, captions 0 and 2 take wrong[0] and wrong[1].
    const auto& words = k == Quiz_Answer ? quiz.answer : quiz.wrong[wrong++];
    if (Answer_Caption[size_t(k)] && Answer_Caption[size_t(k)]->label)
      Answer_Caption[size_t(k)]->label->text = words.In(language);
  }
  plat::SetSprite(Quiz_Image, quiz.picture);
  for (plat::GameObject* button : Answer_Btn)
    if (button) button->SetActive(false);
}

void UI_Minigame_SpaceRabbit::FixedUpdate() {
  // Zero means that the clock is stopped, as it is while the picture flies and after an answer.
  if (countTime <= 0) return;
  countTime -= float(plat::Runtime::Current().deltaTime());
  // Rounded to the nearest second: 3 stands until 2.5 s are left, and 0 shows for the last half
  // second.
  const int seconds = int(std::lround(std::max(countTime, 0.0f)));
  if (seconds != shownSeconds_ && Minigame_Countdown && Minigame_Countdown->label) {
    shownSeconds_ = seconds;
    Minigame_Countdown->label->text = std::to_string(seconds);
  }
  if (countTime > 0) return;
  // Answer_Time shows it again once the picture is aside.
  Show_Countdown(false);
  if (isGame)
    Select_Answer(kTimeUp);
  else
    Start_Minigame();
}

void UI_Minigame_SpaceRabbit::Start_Minigame() {
  Sound(kSoundMove);
  isGame = true;
  if (!Quiz_Image) {
    Answer_Time();
    return;
  }
  Quiz_Image->SetActive(true);
  plat::Vec3 aside = Quiz_Image->position;
  aside.x = kAsideX;
  plat::Runtime::Current()
      .tweens()
      .MoveLocal(Quiz_Image, aside, kFlySeconds)
      ->SetEase(plat::Ease::Linear)
      .OnComplete(Guard([this] { Answer_Time(); }));
}

void UI_Minigame_SpaceRabbit::Answer_Time() {
  countTime = kAnswerSeconds;
  Show_Countdown(true);
  // The button objects change places, not their numbers or captions: whichever lands in slot 0
  // goes to x = -190 and still answers with its own number, so Quiz_Answer stays valid.
  ShuffleBtns();
  auto& tweens = plat::Runtime::Current().tweens();
  for (size_t i = 0; i < Answer_Btn.size() && i < std::size(kAnswerX); ++i) {
    plat::GameObject* button = Answer_Btn[i];
    if (!button) continue;
    button->position = {kAnswerX[i], kAnswerY, button->position.z};
    // Shrunk before it is switched on, so the button grows in and does not flash at full size.
    button->scale = {0, 0, 0};
    tweens.Scale(button, {1, 1, 1}, kGrowSeconds);
    button->SetActive(true);
  }
}

void UI_Minigame_SpaceRabbit::ShuffleBtns() {
  const int n = int(Answer_Btn.size());
  // Slot i swaps with a slot from i to n - 1, itself included, so with an even draw every order is
  // equally likely.
  for (int i = 0; i < n; ++i) std::swap(Answer_Btn[size_t(i)], Answer_Btn[size_t(plat::Random::Range(i, n))]);
}

void UI_Minigame_SpaceRabbit::Select_Answer(int answer) {
  if (answered_) return;
  answered_ = true;
  countTime = 0;
  Sound(kSoundTouch);
  // kTimeUp is -1, outside the 0 to 2 that Prepare_Minigame draws, so running out of time never
  // counts as right.
  const bool right = answer == Quiz_Answer;
  const char* how = right ? "right" : answer == kTimeUp ? "too late" : "wrong";
  plat::Log::Info(std::string("Space rabbit quiz answered ") + how);
  // The story the answer leads to ends the turn, so the popup goes first.
  Hide_Quiz();
  if (Guest_Special_Spacerabbit::instance) Guest_Special_Spacerabbit::instance->Quiz_Answered(right);
}

void UI_Minigame_SpaceRabbit::Cancle_Game() {
  if (answered_) return;
  answered_ = true;
  countTime = 0;
  Hide_Quiz();
  if (Guest_Special_Spacerabbit::instance) Guest_Special_Spacerabbit::instance->Cancle_Spacerabbit();
}

void UI_Minigame_SpaceRabbit::Show_Countdown(bool shown) {
  if (Minigame_Countdown) Minigame_Countdown->SetActive(shown);
}
