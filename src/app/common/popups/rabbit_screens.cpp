// The space rabbit's popups: its quiz offer, the replay offer and the quiz itself.
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "guests/UI_Minigame_SpaceRabbit.h"
#include "guests/UI_SpecialGuest_SpaceRabbit.h"
#include "platform/camera.h"
#include "platform/popup.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kQuizPanel{680, 1000};
constexpr Vec3 kQuizClose{290, 450, 0};
constexpr float kCloseDiameter = 72;
constexpr Vec3 kQuestion{0, 340, 0};
constexpr Size kQuestionBox{560, 90};
constexpr Vec3 kCountdown{0, 230, 0};
constexpr Size kCountdownBox{160, 110};
// The picture stands in the middle; its holder is set off so that its flight
// aside ends inside the screen.
constexpr float kStageOffsetX = -60;
constexpr Vec3 kStage{kStageOffsetX, 20, 0};
constexpr Size kPicture{200, 200};
constexpr Vec3 kHost{-200, -170, 0};
constexpr Size kHostBox{170, 170};
constexpr Size kAnswer{176, 100};
constexpr Color kCountdownInk{1, 0.9f, 0.55f, 1};
constexpr Color kQuizRim{0.702f, 0.541f, 0.227f, 1};  // white words on the night sky

// An offer of the rabbit's: a question with a cancel on the left and the
// offer's own button on the right. Its texts are the keys under `keys`.
template <typename Offer>
void RegisterOffer(plat::Runtime& rt, const char* popup, const std::string& keys, const char* acceptName,
                   const char* acceptKey) {
  rt.popups().Register(popup, [keys, acceptName, acceptKey](GameObject& root) {
    MessagePanel(root, keys + "_Title", keys + "_Content");
    auto* offer = root.AddComponent<Offer>();
    TextButton(root, "Btn_Cancle", keys + "_Button_Cancle", ButtonAt(-1), kButton, kNegative,
               [offer] { offer->Special_Cancle(); });
    TextButton(root, acceptName, keys + acceptKey, ButtonAt(1), kButton, kPositive,
               [offer] { offer->Special_Minigame(); });
  });
}

// An answer: its plate and the name it says are children, so the button's own
// scale can grow it in from nothing.
GameObject* Answer(GameObject& root, UI_Minigame_SpaceRabbit* quiz, int number) {
  const std::string name = "Answer_" + std::to_string(number);
  using Quiz = UI_Minigame_SpaceRabbit;
  GameObject* button = Node(root, name, {Quiz::kAnswerX[number], Quiz::kAnswerY, 0});
  button->button.emplace();
  button->button->AddListener([quiz, number] { quiz->Select_Answer(number); });
  GameObject* face = Image(*button, name + "_Plate", kNeutral.sprite, {}, kAnswer);
  // The names come from the quiz file in the player's language, not from the text table.
  GameObject* caption = Label(*button, name + "_Caption", "", {}, {kAnswer.w * 0.86f, kAnswer.h * 0.7f},
                              OnPlate(kNeutral, TextStyle{}.Sized(30, 28)));
  caption->label->localised = false;
  AddButtonLook(*button, face);
  button->SetActive(false);
  quiz->Answer_Caption.push_back(caption);
  return button;
}

void RegisterQuiz(plat::Runtime& rt) {
  rt.popups().Register(UI_Minigame_SpaceRabbit::kPopup, [](GameObject& root) {
    Solid(root, "Popup_Backdrop", {}, {plat::kScreenWidth, plat::kScreenHeight}, kBackdrop);
    Image(root, "Quiz_Back", "Minigame_SpaceRabbit_Back", {}, kQuizPanel);
    auto* quiz = root.AddComponent<UI_Minigame_SpaceRabbit>();
    Text(root, "Text_Question", "Minigame_SpaceRabbit_Question", kQuestion, kQuestionBox,
         TextStyle{}.Sized(34, 32).Inked(kWhite, kQuizRim));
    quiz->Minigame_Countdown = Label(root, "Minigame_Countdown", "", kCountdown, kCountdownBox,
                                     TextStyle{}.Sized(84, 84).Inked(kCountdownInk, kQuizRim).OneLine());
    quiz->Minigame_Countdown->label->localised = false;
    Image(root, "Quiz_Host", "Special_SpaceRabbit", kHost, kHostBox);
    GameObject* stage = Node(root, "Quiz_Stage", kStage);
    quiz->Quiz_Image = Image(*stage, "Quiz_Image", "Quiz_Moon", {-kStageOffsetX, 0, 0}, kPicture);
    for (int number = 0; number < UI_Minigame_SpaceRabbit::kAnswers; ++number)
      quiz->Answer_Btn.push_back(Answer(root, quiz, number));
    RoundButton(root, "Button_Close", "Popup_Button_Close", kQuizClose, kCloseDiameter,
                [quiz] { quiz->Cancle_Game(); });
  });
}
}  // namespace

void RegisterRabbitScreens(plat::Runtime& rt) {
  RegisterOffer<UI_SpecialGuest_SpaceRabbit>(rt, Guest_Special_Spacerabbit::kOfferPopup, "Popup_Special_SpaceRabbit",
                                             "Btn_Minigame", "_Button_Play");
  RegisterOffer<UI_SpecialGuest_SpaceRabbitToAd>(rt, Guest_Special_Spacerabbit::kReplayPopup,
                                                 "Popup_Special_SpaceRabbitToAD", "Btn_ViewAd", "_Button_Ad");
  RegisterQuiz(rt);
}
