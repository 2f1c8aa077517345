/*
 * Checks the sale stand popup: choosing a slot, moving wigs from stock to it, unlocking wigs and
 * the selling tutorial. Taps go to two rows of cells, and the meaning of a tap on a wig depends on
 * the slot chosen before it: with a slot selected it places wigs, with none it opens the wig's
 * detail. Results are read from the slot and wig rows, the popup's cells, the room's stand and the
 * saved user data. Loops reset the rows they use and hide the popup, since its selection and locks
 * would otherwise carry over.
 */
#include "screens/UI_Salestand.h"

#include <gtest/gtest.h>

#include "screens/UI_Salestand_Item.h"
#include "screens/UI_Salestand_Wig_Detail.h"
#include "platform/json.h"
#include "progression/TutorialManager.h"
#include "shop/Data_Hair_SaleStand.h"
#include "screens/StandScreensFixture.h"

namespace {

using SalestandTest = StandScreensTest;

// One tap moves the smaller of 5 and the stock, and the slot gains exactly what the stock loses.
// The 5 limits a tap, not a slot: 5 already there plus 5 more gives 10, with 7 of 12 left.
TEST_F(SalestandTest, ASelectedSlotTakesUpToFiveOfAStockedWigAndOneKindStandsOnOneSlotOnly) {
  struct Case {
    const char* what;
    int stock;              // of wig row 0 (kind 100)
    int slot0_kind, slot0;  // slot 0 before the tap
    int slot1_kind;         // kind on slot 1 before (-1 empty)
    bool learned;
    int want_slot0_kind, want_slot0, want_stock;
    bool says_pick;  // "Popup_Wig_Message_01"
  };
  const Case cases[] = {
      {"a stock of 3 moves all 3", 3, -1, 0, -1, true, 100, 3, 0, false},
      {"a stock of 12 moves 5", 12, -1, 0, -1, true, 100, 5, 7, false},
      {"the same kind again adds past 5", 12, 100, 5, -1, true, 100, 10, 7, false},
      {"a kind on another slot is not placed twice", 12, -1, 0, 100, true, -1, 0, 12, false},
      {"a slot holding another kind keeps it", 12, 101, 4, -1, true, 101, 4, 12, false},
      {"no stock: nothing, and the pick message", 0, -1, 0, -1, true, -1, 0, 0, true},
      {"not learned: nothing, and the pick message", 12, -1, 0, -1, false, -1, 0, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An index of -1 with a value of 0 is an empty slot. All slots are cleared, because a kind
    // left on another slot would block the placement.
    for (auto& slot : Slots()) slot->Salestand_Item_Index = -1, slot->Salestand_Item_Value = 0;
    if (c.slot0_kind != -1) Stock_Slot(0, c.slot0_kind, c.slot0);
    if (c.slot1_kind != -1) Stock_Slot(1, c.slot1_kind, 2);
    Learned(0, c.stock);
    // Takes back the learning but keeps the wig open, so its cell still accepts the tap and the
    // refusal comes from the missing learning, not from the lock.
    if (!c.learned) Wigs()[0]->Hair_Wig_Get = 0, Wigs()[0]->Hair_Wig_Open = 1;
    Forget_Message();
    ASSERT_TRUE(Open_Stand());
    // The slot is chosen first; without it the next tap would open the wig's detail instead of
    // placing.
    ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Stand_Item_0"));
    ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Sale_Item_0"));
    RunFor(0.1);
    EXPECT_EQ(int(Slots()[0]->Salestand_Item_Index), c.want_slot0_kind);
    EXPECT_EQ(int(Slots()[0]->Salestand_Item_Value), c.want_slot0);
    EXPECT_EQ(int(Wigs()[0]->Hair_Wig_Value), c.want_stock);
    EXPECT_EQ(Message() == Text("Popup_Wig_Message_01"), c.says_pick);
    // A change in stock is the sign of a placement, so the expectations below follow from the
    // table without another column.
    const bool placed = c.want_stock != c.stock;
    EXPECT_EQ(Visible("UI-Popup_Salestand"), !placed) << "a placement closes the popup";
    // The popup may be gone after a placement, so its state is read only while an instance exists.
    if (UI_Salestand::instance) {
      // The selection survives in one case, where slot 0 is empty and the kind already stands on
      // slot 1. A pick message, a slot with another kind and a placement all end it.
      EXPECT_EQ(UI_Salestand::instance->isSelect, !placed && !c.says_pick && c.slot0_kind == -1);
      rt.popups().Hide("UI-Popup_Salestand");
      RunFor(0.1);
    }
  }
}

TEST_F(SalestandTest, APlacementShowsOnTheRoomsStandAndIsSaved) {
  Learned(2, 8);
  ASSERT_TRUE(Open_Stand());
  ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Stand_Item_3"));
  ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Sale_Item_2"));
  // Leaves time for the room's stand to be redrawn and for the save to reach the backend.
  RunFor(1);
  Data_Hair_SaleStand* stand = HairManager::instance->Stand();
  EXPECT_TRUE(stand->Wig_Stand[3]->activeSelf());
  EXPECT_EQ(stand->Wig_Stand[3]->GetComponent<Data_Hair_WigStand>()->Wig->sprite, "Wig_Pile_2");
  // Reads the stored text from the backend, not the game's own rows, so a placement that stays in
  // memory fails here.
  auto saved = backend->PeekUserData(backend->LoggedInPlayerId(), "Salestand_Item");
  ASSERT_TRUE(saved);
  auto rows = plat::ParseJson(saved->value);
  // Parsing must succeed and slot 3 must exist before the row is indexed below.
  ASSERT_TRUE(rows && rows->is_array() && rows->size() > 3u) << saved->value;
  // Row 2 is kind 102, and 5 of its stock of 8 go to the slot.
  EXPECT_EQ((*rows)[3]["Salestand_Item_Index"].get<int>(), 102) << saved->value;
  EXPECT_EQ((*rows)[3]["Salestand_Item_Value"].get<int>(), 5) << saved->value;
}

// After slot 0 is chosen, slot 2 takes over the selection and slot 0 again clears it to -1. With
// the tutorial canvas active both second taps leave slot 0 selected, so a lesson cannot lose its
// slot.
TEST_F(SalestandTest, ASecondSlotMovesTheSelectionTheSameSlotClearsItAndATutorialKeepsIt) {
  struct Case {
    bool tutorial;
    int second;
    int want_selected;  // -1 none
  };
  for (Case c : {Case{false, 2, 2}, Case{false, 0, -1}, Case{true, 2, 0}, Case{true, 0, 0}}) {
    ASSERT_TRUE(Open_Stand());
    ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Stand_Item_0"));
    // Switched on after the first tap, so the first selection is made under normal rules and only
    // the second tap is affected.
    GameManager::instance->Tutorial_Canvas->SetActive(c.tutorial);
    RunFor(0.05);
    ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Stand_Item_" + std::to_string(c.second)));
    UI_Salestand* stand = UI_Salestand::instance;
    EXPECT_EQ(stand->select_id, c.want_selected) << c.tutorial << " " << c.second;
    // Goes through every cell, so a highlight left on the old slot fails too. With -1 wanted, none
    // may be lit.
    for (UI_Salestand_Item_Stand* cell : stand->List_Stand_Item)
      EXPECT_EQ(cell->Select->activeSelf(), cell->stand_id == c.want_selected) << cell->stand_id;
    // The canvas outlives the popup and would turn the following cases into tutorial cases.
    GameManager::instance->Tutorial_Canvas->SetActive(false);
    rt.popups().Hide("UI-Popup_Salestand");
    RunFor(0.1);
  }
}

TEST_F(SalestandTest, TheFirstWigUnlocksOnHonorAloneAndTheOthersAlsoWaitForTheStandsTutorial) {
  struct Case {
    int row;
    double honor;  // against the row's own need: -0.5 under it, 0 at it
    bool tutorial_done;
    bool opens;
  };
  // Row 0 opens at its exact honor with the tutorial still undone, while row 1 with the same honor
  // stays shut until the tutorial is done. Half a point under the need keeps either row shut even
  // after the tutorial.
  const Case cases[] = {
      {0, -0.5, true, false}, {0, 0, false, true}, {1, 0, false, false}, {1, 0, true, true}, {1, -0.5, true, false}};
  for (const Case& c : cases) {
    // Every wig is closed again, so an open row at the end was opened by this case.
    for (auto& wig : Wigs()) wig->Hair_Wig_Open = 0;
    auto& group = Json_Tutorial::instance->Tutorial_Salestand_Complete;
    group.front()->Tutorial_Get = c.tutorial_done ? 1 : 0;
    // Must come before the stand opens, because that is when the rows are unlocked.
    Set_Honor(Wigs()[size_t(c.row)]->Hair_Wig_Need_Honor + c.honor);
    ASSERT_TRUE(Open_Stand());
    UI_Salestand_Item_Sale* cell = UI_Salestand::instance->List_Sale_Item[size_t(c.row)];
    EXPECT_EQ(int(Wigs()[size_t(c.row)]->Hair_Wig_Open), c.opens ? 1 : 0) << c.row << " " << c.honor;
    EXPECT_EQ(cell->gameObject()->button->interactable, c.opens);
    EXPECT_EQ(cell->Wig_Lock->activeSelf(), !c.opens);
    rt.popups().Hide("UI-Popup_Salestand");
    RunFor(0.1);
  }
}

TEST_F(SalestandTest, AnOpenWigWithNoSlotSelectedOpensItsDetailWithItsName) {
  Learned(4, 6);
  ASSERT_TRUE(Open_Stand());
  ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Sale_Item_4"));
  RunFor(0.1);
  ASSERT_TRUE(Visible(UI_Salestand_Wig_Detail::kPopup));
  UI_Salestand_Wig_Detail* detail = UI_Salestand_Wig_Detail::instance;
  // Name keys count from 01 while rows count from 0, so row 4 is named by Wig_05.
  EXPECT_EQ(detail->Wig_Name->label->text, Text("Wig_05"));
  EXPECT_EQ(detail->Learnend_Item_Count->label->text, "6");
  EXPECT_TRUE(detail->Field_Learnend->activeSelf());
  EXPECT_FALSE(detail->Field_Learning->activeSelf());
}

// Walks both chapters in order: the dialogue, choosing a slot, placing a wig, then the closing
// dialogue. The second chapter is done only after its lines are tapped through, and that is also
// what frees the shop and the back button.
TEST_F(SalestandTest, TheFirstPlacementEndsTheWigChaptersWithoutHoldingTheShopInTheTutorial) {
  auto* tutorial = Json_Tutorial::instance;
  tutorial->Tutorial_Sale_Wig.front()->Tutorial_Get = 0;
  tutorial->Tutorial_Salestand_Complete.front()->Tutorial_Get = 0;
  Learned(0, 3);
  ASSERT_TRUE(Open_Stand());
  EXPECT_TRUE(GameManager::instance->isTutorial) << "the selling lesson's lines come first";
  // Row 1 is locked here and open at the end, so the test shows that the finished chapter makes
  // the difference.
  EXPECT_TRUE(UI_Salestand::instance->List_Sale_Item[1]->Wig_Lock->activeSelf());
  while (player.Tap("Tutorial_Dialogue/Btn_Next")) RunFor(0.05);
  EXPECT_EQ(TutorialManager::instance->Current_Step(), "Tutorial_Sale_Wig_Step1");
  ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Stand_Item_0"));
  EXPECT_EQ(TutorialManager::instance->Current_Step(), "Tutorial_Sale_Wig_Step2");
  ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Sale_Item_0"));
  RunFor(0.1);
  EXPECT_EQ(int(Slots()[0]->Salestand_Item_Value), 3);
  EXPECT_TRUE(Json_Tutorial::IsDone(tutorial->Tutorial_Sale_Wig));
  EXPECT_FALSE(TutorialManager::instance->Tutorial_Alpha->activeSelf());
  EXPECT_TRUE(Logged("Show_Tutorial 200"));
  while (player.Tap("Tutorial_Dialogue/Btn_Next")) RunFor(0.05);
  EXPECT_TRUE(Json_Tutorial::IsDone(tutorial->Tutorial_Salestand_Complete));
  EXPECT_FALSE(GameManager::instance->isTutorial);
  EXPECT_TRUE(rt.popups().backButtonEnabled());
  // A placement closes the popup, and locks are worked out when it opens, so the stand is opened
  // again to see the new state.
  ASSERT_TRUE(Open_Stand());
  EXPECT_FALSE(UI_Salestand::instance->List_Sale_Item[1]->Wig_Lock->activeSelf())
      << "the next kinds unlock by honor now";
}

}  // namespace
