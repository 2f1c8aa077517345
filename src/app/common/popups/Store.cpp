/*
 * Registers the store popup: a booster card on top, two tabs under it and one menu of five offers
 * per tab. Offers come in two sorts, those sold through a Store_Purchase_Button and those that
 * call Buy_Item on the item itself. The UI_Store component is made first, since the tabs and the
 * close button call it and the lists, menus and badges are stored in it. Tab 0 and the apple menu
 * start as the visible pair.
 */
#include <array>

#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "app/common/popups/store_popups.h"
#include "platform/popup.h"
#include "services/Store_Purchase_Button.h"
#include "services/UI_Store.h"
#include "services/UI_Store_Item.h"
#include "services/UI_Store_Item_BoosterPack.h"

using namespace widgets;
using namespace popup_layout;

namespace {
namespace layout {
constexpr int kOffers = 5;
constexpr Size kBooster{580, 150};
constexpr float kBoosterY = 330;
constexpr Size kTab{270, 68};
constexpr float kTabY = 205, kTabX = 140;
// Five rows fall at y 108, 4, -100, -204 and -308. Rows are 96 high on a step of 104, which leaves
// a gap of 8.
constexpr float kFirstRowY = 108, kRowStep = 104;
constexpr Size kRow{580, 96};
constexpr Size kIcon{84, 84};
constexpr float kIconX = -235;
constexpr Vec3 kValue{-40, 12, 0};
constexpr Size kValueBox{240, 44};
constexpr Vec3 kSubLine{-40, -26, 0};
constexpr Size kSubBox{240, 28};
constexpr Vec3 kBuy{195, 0, 0};
constexpr Size kBuyBox{170, 72};
constexpr Vec3 kRibbon{-40, -28, 0};
constexpr Size kRibbonBox{240, 34};
// The ribbon's words keep to its straight middle, clear of the notched ends.
constexpr Vec3 kRibbonWords{-42, 0, 0};
// The words span -100 to 16 and the value 18 to 98 on a ribbon that reaches from -120 to 120, so
// widening either box makes them touch.
constexpr Size kRibbonWordsBox{116, 28};
constexpr Vec3 kRibbonValue{58, 0, 0};
constexpr Size kRibbonValueBox{80, 28};
}  // namespace layout

const TextStyle kValueStyle = TextStyle{}.Sized(34, 34).OneLine();
const TextStyle kSmallStyle = TextStyle{}.Sized(20, 20).OneLine();
const TextStyle kPriceStyle = OnPlate(kPositive, TextStyle{}.Sized(24, 24).OneLine());
const TextStyle kRibbonStyle = OnPlate(kSaleRibbon, TextStyle{}.Sized(18, 18).OneLine().Smallest(10));

// The sprites of a tab's offers, position by position: the video offer, three packs, the daily gift.
struct TabArt {
  // Used in the object names of the rows, as in Store_Apple_0.
  const char* name;
  // Indexed by the offer id itself, 0 to 4, while products is indexed by id - 1. Reordering one
  // list without the other would show one pack and sell another.
  std::array<const char*, layout::kOffers> icons;
  std::array<const char*, 3> products;  // the packs' catalogue products
};
constexpr TabArt kApples{
    "Apple",
    {"Store_Apple_Ad", "Store_Apple_Pack_1", "Store_Apple_Pack_2", "Store_Apple_Pack_3", "Store_Apple_Gift"},
    {"snugshop.apples_1", "snugshop.apples_2", "snugshop.apples_3"}};
constexpr TabArt kWool{
    "Wool",
    {"Store_Wool_Ad", "Store_Wool_Pack_1", "Store_Wool_Pack_2", "Store_Wool_Pack_3", "Store_Wool_Gift"},
    {"snugshop.wool_1", "snugshop.wool_2", "snugshop.wool_3"}};
constexpr const char* kBoosterProduct = "snugshop.booster_pack";

// The price over its buy button: a sibling, so that it still speaks when the
// button is gone; while the button is there, a tap on the price is the button's.
GameObject* Price(GameObject& parent, GameObject& button, Vec3 at, Size box) {
  // Slightly smaller than the button it covers: a 170 by 72 box gives a label of 154 by 60.
  GameObject* price = Label(parent, "Store_Price", "", at, {box.w - 16, box.h - 12}, kPriceStyle);
  // Makes a handler that forwards one pointer event to the button. It holds a reference object
  // instead of a raw pointer and looks the button up at each event, so a button that is gone or
  // inactive is skipped.
  auto pass = [ref = button.Ref()](void (plat::Runtime::*act)(GameObject*)) {
    return [ref, act] {
      if (GameObject* b = ref.get(); b && b->activeInHierarchy()) (plat::Runtime::Current().*act)(b);
    };
  };
  // Press, release and exit are all passed on, so the button sees the whole gesture; without the
  // exit it would not learn that the finger had left the price.
  price->onPress = pass(&plat::Runtime::Press);
  price->onRelease = pass(&plat::Runtime::Release);
  price->onPointerExit = pass(&plat::Runtime::PointerExit);
  return price;
}

// A purchase button: the sheet's outcome pays the item's offer as it showed at
// the tap, and still does when the store has closed meanwhile.
template <typename Item>
GameObject* Purchase_Button(GameObject& parent, Item* item, const std::string& product, Vec3 at, Size box) {
  // Made without a handler, because the tap must go to the purchase component, which can only be
  // added once the button exists.
  GameObject* buy = Button(parent, "Btn_Buy", at, box, kPositive.sprite, {});
  auto* purchase = buy->AddComponent<Store_Purchase_Button>();
  purchase->productId = product;
  // The grant is asked from the item when this is called, not fixed while the popup is built, so
  // it can follow an offer that changes.
  purchase->offerGrant = [item] { return item->Offer_Grant(); };
  purchase->onPurchaseFailed = &Item::Purchase_Failed;
  purchase->onPurchaseCancelled = &UI_Store::Purchase_Cancelled;
  buy->button->AddListener([purchase] { purchase->Purchase_Product(); });
  // The label serves two owners: the purchase component reaches it as priceText and the item as
  // Store_Price, so a text set through one shows for both.
  purchase->priceText = item->Store_Price = Price(parent, *buy, at, box);
  return buy;
}

template <typename Item>
Item* Offer(GameObject& menu, const TabArt& art, int id) {
  GameObject* row = Image(menu, std::string("Store_") + art.name + "_" + std::to_string(id), "Store_Card",
                          {0, layout::kFirstRowY - layout::kRowStep * float(id), 0}, layout::kRow);
  // Item is matched by member names, so the apple and wool types need the same fields, plus
  // Offer_Grant and Purchase_Failed for the packs.
  auto* item = row->AddComponent<Item>();
  item->id = id;
  GameObject* in = Inside(*row, "Card");
  Image(*in, "Icon", art.icons[size_t(id)], {layout::kIconX, 0, 0}, layout::kIcon);
  item->Store_Value = Label(*in, "Store_Value", "", layout::kValue, layout::kValueBox, kValueStyle);
  item->AD_Count = Label(*in, "AD_Count", "", layout::kSubLine, layout::kSubBox, kSmallStyle);
  // The ribbon lies almost exactly over the AD_Count line, at y -28 against -26, so the two are
  // not readable together. It starts hidden, and its words and previous value go with it.
  item->First_Buy = Image(*in, "First_Buy", kSaleRibbon.sprite, layout::kRibbon, layout::kRibbonBox);
  GameObject* ribbon = Inside(*item->First_Buy, "Ribbon");
  Text(*ribbon, "First_Buy_Text", "Popup_Store_First_Buy", layout::kRibbonWords, layout::kRibbonWordsBox, kRibbonStyle);
  item->Prev_Store_Value =
      Label(*ribbon, "Prev_Store_Value", "", layout::kRibbonValue, layout::kRibbonValueBox, kRibbonStyle);
  item->First_Buy->SetActive(false);
  // Ids 1 to 3 are the packs and map to products 0 to 2. Ids 0 and 4, the video offer and the
  // daily gift, have no product, so their button calls Buy_Item instead.
  if (id >= 1 && id <= 3) {
    item->Btn_Buy = Purchase_Button(*in, item, art.products[size_t(id - 1)], layout::kBuy, layout::kBuyBox);
  } else {
    item->Btn_Buy =
        Button(*in, "Btn_Buy", layout::kBuy, layout::kBuyBox, kPositive.sprite, [item] { item->Buy_Item(); });
    item->Store_Price = Price(*in, *item->Btn_Buy, layout::kBuy, layout::kBuyBox);
  }
  return item;
}

void Booster(GameObject& root, UI_Store& store) {
  GameObject* card = Image(root, "Store_BoostPack", "Store_Card_Booster", {0, layout::kBoosterY, 0}, layout::kBooster);
  auto* booster = card->AddComponent<UI_Store_Item_BoosterPack>();
  // The store keeps the whole card, so it can switch the booster off with everything on it.
  store.Store_BoostPack = card;
  GameObject* in = Inside(*card, "Card");
  Image(*in, "Icon", "Store_Booster", {-220, 0, 0}, {120, 120});
  Text(*in, "Text_Name", "Shop_Package_Name", {-20, 34, 0}, {270, 40}, TextStyle{}.Sized(30, 28).OneLine());
  Text(*in, "Text_Info", "Popup_Store_Booster_Info", {-20, -20, 0}, {270, 60}, TextStyle{}.Sized(20, 19));
  booster->Btn_Buy = Purchase_Button(*in, booster, kBoosterProduct, {195, 0, 0}, layout::kBuyBox);
}

// The id chosen here is what SelectMenu receives, 0 for apples and 1 for wool. The handler refers
// to the store component itself, which must live as long as the tab.
GameObject* Tab(GameObject& root, UI_Store& store, const std::string& name, const std::string& key, float x, int id) {
  GameObject* tab = Button(root, name, {x, layout::kTabY, 0}, layout::kTab, id == 0 ? "Tab_On" : "Tab_Off",
                           [&store, id] { store.SelectMenu(id); });
  Text(*Inside(*tab, "Caption"), "Caption", key, {}, {layout::kTab.w - 20, layout::kTab.h - 10},
       TextStyle{}.Sized(28, 26).OneLine());
  return tab;
}
}  // namespace

void RegisterStore(plat::Runtime& rt) {
  rt.popups().Register(UI_Store::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Store_Title");
    auto* store = root.AddComponent<UI_Store>();
    Booster(root, *store);
    // Off comes first and on second in both lists, so index 1 is the selected look.
    store->Menu_Apple_Sprite = {"Tab_Off", "Tab_On"};
    store->Menu_Wool_Sprite = {"Tab_Off", "Tab_On"};
    store->Button_Apple = Tab(root, *store, "Button_Apple", "Popup_Store_Tab_Apple", -layout::kTabX, 0);
    store->Button_Wool = Tab(root, *store, "Button_Wool", "Popup_Store_Tab_Wool", layout::kTabX, 1);
    store->Apple_Ad_Point = Badge(*store->Button_Apple, "Apple_Ad_Point", {120, 28, 0});
    store->Wool_Ad_Point = Badge(*store->Button_Wool, "Wool_Ad_Point", {120, 28, 0});
    store->Menu_Apple = Node(root, "Menu_Apple");
    store->Menu_Wool = Node(root, "Menu_Wool");
    // Ids are pushed in rising order, so an offer's place in each list equals its id.
    for (int id = 0; id < layout::kOffers; ++id) {
      store->List_Store_Apple.push_back(Offer<UI_Store_Item_Apple>(*store->Menu_Apple, kApples, id));
      store->List_Store_Wool.push_back(Offer<UI_Store_Item_Wool>(*store->Menu_Wool, kWool, id));
    }
    // Matches the starting sprites, where tab 0 is on; changing the first tab means changing both.
    store->Menu_Wool->SetActive(false);
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative,
               [store] { store->Close_Popup(); });
  });
}
