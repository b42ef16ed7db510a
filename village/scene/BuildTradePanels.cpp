/*
 * Builds the order interface of the two trading buildings and hands each widget's address to the
 * component that drives it. The two trade buttons come first and are made in any case. The order
 * component is then looked up in the scene, and each handler that has its four states and a
 * building panel gets an area with one hidden panel per state, a content box in each and a
 * switcher that holds all four. The lookup finds nothing unless BuildTradePost has run on the same
 * scene before. No state is chosen here: the code only creates objects, stores pointers and
 * attaches listeners.
 */
#include "village/scene/BuildTradePanels.h"

#include <fmt/format.h>

#include <string>

#include "engine/Engine.h"
#include "engine/scene/Transform.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/scene/BuildTradePost.h"

namespace {

// One size serves the area, the four state panels, their backs and their content boxes. As they
// are all placed at {0, 0} in each other, positions in the panel functions below can be read as
// positions in the area itself.
constexpr eng::Vec2 kAreaSize{1000, 1000};
constexpr int kSlots = 4;

// Interface texts are loaded under a common prefix, so callers pass the bare key. The result can
// be empty, which is why Localize tests it before use.
eng::AssetRef<TextSO> Text(const char* key) {
  return eng::Engine::Current().Resources().Load<TextSO>(std::string(InterfaceTexts::kResourcePrefix) + key);
}

// Puts a converter on the label's own object and also sets the words at once, so the label is
// right before the converter has done anything. Without a text asset the label keeps what it was
// created with: nothing for the titles, the key itself for captions made by Button. Call it once
// per label, since each call adds another converter.
eng::TextLabel& Localize(eng::TextLabel& label, const char* key) {
  auto& converter = label.Owner().AddComponent<TextConverter>();
  converter.TextHolder = Text(key);
  if (const TextSO* text = converter.TextHolder.get()) label.SetText(text->Text);
  return label;
}

// The result is dereferenced without a test, so the button must have a label among its children.
// Buttons from the UiBuilder are the only ones passed in.
eng::TextLabel& CaptionOf(eng::Button& button) {
  return *button.GetComponentInChildren<eng::TextLabel>(true);
}

// The key serves twice: as the first caption and as the name of the text that replaces it. If the
// text can't be loaded, the key stays visible on the button. A null key gives an empty caption and
// no converter.
eng::Button& Button(UiBuilder& ui, eng::SceneObject& parent, const std::string& name, eng::Vec2 at,
                    eng::Vec2 size, const char* key) {
  eng::Button& button = ui.Button(parent, name, at, size, key ? key : "");
  if (key) Localize(CaptionOf(button), key);
  return button;
}

// A look object of a state panel: an image, hidden until the state shows it.
eng::SceneObject& Look(UiBuilder& ui, eng::SceneObject& parent, const std::string& name, eng::Vec2 at,
                       eng::Vec2 size) {
  eng::Image& image = ui.Image(parent, name, nullptr, at, size);
  // A look may lie over a button, as the "Selected" bar does in a customer slot, and must not
  // catch the presses meant for it.
  image.SetRaycastTarget(false);
  image.Owner().SetActive(false);
  return image.Owner();
}

// Like Look, but left active, for images that are part of the panel at all times. The sprite is
// null here, so the state component has to supply it through the stored pointer.
eng::Image& Picture(UiBuilder& ui, eng::SceneObject& parent, const std::string& name, eng::Vec2 at,
                    eng::Vec2 size) {
  eng::Image& image = ui.Image(parent, name, nullptr, at, size);
  image.SetRaycastTarget(false);
  return image;
}

eng::Image& Fill(UiBuilder& ui, eng::SceneObject& parent, const std::string& name, eng::Vec2 at) {
  eng::Image& bar = Picture(ui, parent, name, at, {700, 40});
  // The filled type lets the bar be drawn in part, which is how progress becomes visible; the
  // share itself is not set here.
  bar.SetType(eng::ImageType::Filled);
  return bar;
}

// Expects the content box, not the switcher's panel around it, and stores that box as the state's
// own UIObject. The other three panel functions do the same.
void WaitingPanel(UiBuilder& ui, eng::SceneObject& panel, OrderWaiting& waiting) {
  waiting.UIObject = &panel;
  Localize(ui.Label(panel, "WaitingTitle", "", {0, 380}, {900, 80}, 48), InterfaceTexts::kTradeWaitingTitle);
  waiting._countdownText = &ui.Label(panel, "CountdownText", "", {0, 250}, {600, 120}, 80);
  waiting._countdownUIText = &ui.Label(panel, "CountdownUIText", "", {0, 150}, {300, 60}, 40);
  // Both skip buttons sit in one box, so hiding _skipItObject removes them together.
  eng::SceneObject& skip = ui.Box(panel, "SkipIt", {0, -150}, {900, 300});
  waiting._skipItObject = &skip;
  // The caption "50" stands only until something writes the cost through _skipItCostText.
  eng::Button& gems = ui.Button(skip, "SkipItButton", {-220, 0}, {360, 140}, "50");
  gems.OnClick.AddPersistent<&OrderWaiting::OnSkipItButtonPressed>(&waiting);
  waiting._skipItButton = &gems;
  waiting._skipItCostText = &CaptionOf(gems);
  Button(ui, skip, "SkipItRewardedButton", {220, 0}, {360, 140}, InterfaceTexts::kTradeSkipAd);
}

// Takes the whole handler instead of just its state, because every customer slot needs a pointer
// back to the handler. NewState is dereferenced at once, so the caller must have checked it.
void NewPanel(UiBuilder& ui, eng::SceneObject& panel, OrderHandler& handler) {
  OrderNew& offer = *handler.NewState;
  offer.UIObject = &panel;
  Localize(ui.Label(panel, "CustomersTitle", "", {0, 440}, {900, 70}, 48), InterfaceTexts::kTradeNewTitle);
  for (int i = 0; i < kSlots; ++i) {
    // The centres lie 220 apart at x = -330, -110, 110 and 330. With slots 180 wide this leaves
    // gaps of 40; changing kSlots alone would put the row off centre.
    eng::Button& slot = ui.Button(panel, fmt::format("Customer{}", i),
                                  {-330 + 220 * static_cast<float>(i), 300}, {180, 180}, "");
    auto& helper = slot.Owner().AddComponent<OrderSelectionHelper>();
    helper._orderHandler = &handler;
    // The index equals the helper's position in SelectionHelpers, because helpers are appended in
    // the same loop. Keep the two in step when slots are added or reordered.
    helper.SetIndex(i);
    // The slot button's own image doubles as the circle behind the portrait, so no separate image
    // is created for it.
    helper._circleBG = slot.Owner().GetComponent<eng::Image>();
    helper._characterSpriteImage = &Picture(ui, slot.Owner(), "Portrait", {0, 0}, {150, 150});
    helper._selectionBG = &Look(ui, slot.Owner(), "Selected", {0, -100}, {160, 16});
    slot.OnClick.AddPersistent<&OrderSelectionHelper::OnClick>(&helper);
    offer.SelectionHelpers.emplace_back(&helper);
  }
  // A lambda is needed here because ShiftOrder takes a direction: true goes to the previous
  // customer, false to the next. It captures the component itself and not a local copy, so the
  // capture stays valid after this function returns, for as long as the component lives.
  ui.Button(panel, "PreviousCustomer", {-450, 60}, {80, 120}, "<")
      .OnClick.AddPersistent([&offer] { offer.ShiftOrder(true); }, &offer);
  ui.Button(panel, "NextCustomer", {450, 60}, {80, 120}, ">")
      .OnClick.AddPersistent([&offer] { offer.ShiftOrder(false); }, &offer);
  // The normal and special variants share the same place and size and both start hidden, so the
  // state can swap them without moving anything.
  offer._normalFrame = &Look(ui, panel, "NormalFrame", {0, 60}, {780, 300});
  offer._vipCustomerFrame = &Look(ui, panel, "VipCustomerFrame", {0, 60}, {780, 300});
  offer._newOrderNormal = &Look(ui, panel, "NormalOrder", {0, 60}, {760, 280});
  offer._newOrderSpecial = &Look(ui, panel, "SpecialOrder", {0, 60}, {760, 280});
  offer._vipCustomer = &Look(ui, panel, "VipCustomer", {-300, 140}, {120, 60});
  offer._vipCustomerEffect = &Look(ui, panel, "VipCustomerEffect", {-300, 60}, {200, 200});
  // The background is made before the portrait so that the smaller portrait, 170 against 200, is
  // drawn on top of it and leaves a rim of 15 on each side.
  offer._iconBGImage = &Picture(ui, panel, "OrderBackground", {-280, 60}, {200, 200});
  offer._iconImage = &Picture(ui, panel, "OrderPortrait", {-280, 60}, {170, 170});
  offer._bubbleText = &ui.Label(panel, "OrderBubble", "", {100, 120}, {520, 140}, 34);
  offer._orderAmountText = &ui.Label(panel, "OrderAmount", "", {0, 10}, {240, 60}, 40);
  offer._rewardAmountText = &ui.Label(panel, "OrderReward", "", {250, 10}, {240, 60}, 40);
  eng::Button& accept =
      Button(ui, panel, "AcceptOrder", {200, -250}, {360, 140}, InterfaceTexts::kTradeAccept);
  accept.OnClick.AddPersistent<&OrderNew::OnAcceptButtonPressed>(&offer);
  offer._acceptButton = &accept;
  // Has the same place and size as the plain accept button, so the two cover each other until one
  // is hidden.
  offer._rewardedAcceptButton =
      &Button(ui, panel, "AcceptOrderRewarded", {200, -250}, {360, 140}, InterfaceTexts::kTradeAcceptAd);
  Button(ui, panel, "RejectOrder", {-200, -250}, {360, 140}, InterfaceTexts::kTradeReject)
      .OnClick.AddPersistent<&OrderNew::OnRejectButtonPressed>(&offer);
}

// Stores two separate bars, at y = -40 and y = -120. The percent label is created after the first
// bar and at the same spot, so it is drawn over that bar.
void DeliverPanel(UiBuilder& ui, eng::SceneObject& panel, OrderDeliver& deliver) {
  deliver.UIObject = &panel;
  deliver._bgSelectionNormal = &Look(ui, panel, "DeliverNormalBackground", {0, 200}, {900, 400});
  deliver._bgSelectionSpecial = &Look(ui, panel, "DeliverSpecialBackground", {0, 200}, {900, 400});
  deliver._inDeliveryNormal = &Look(ui, panel, "InDeliveryNormal", {0, 420}, {600, 60});
  deliver._inDeliverySpecial = &Look(ui, panel, "InDeliverySpecial", {0, 420}, {600, 60});
  deliver._particleObject = &Look(ui, panel, "DeliverParticles", {-280, 200}, {240, 240});
  deliver._iconBG = &Picture(ui, panel, "DeliverBackground", {-280, 200}, {200, 200});
  deliver._icon = &Picture(ui, panel, "DeliverPortrait", {-280, 200}, {170, 170});
  deliver._orderAmount = &ui.Label(panel, "DeliverAmount", "", {100, 250}, {300, 60}, 40);
  deliver._rewardAmount = &ui.Label(panel, "DeliverReward", "", {100, 160}, {300, 60}, 40);
  deliver._barFill = &Fill(ui, panel, "DeliverFill", {0, -40});
  deliver._barUIFill = &Fill(ui, panel, "DeliverUIFill", {0, -120});
  deliver._barTextAmount = &ui.Label(panel, "DeliverPercent", "", {0, -40}, {200, 50}, 34);
  deliver._barUpperTextAmount = &ui.Label(panel, "DeliverProgress", "", {0, 40}, {700, 60}, 40);
  // The state receives the text asset itself instead of a localized label, so no converter is put
  // on the progress label whose content the state writes.
  deliver._barText = Text(InterfaceTexts::kTradeDelivered);
}

// The lower half is laid out in three columns at x = -300, 0 and 300, each 260 wide with gaps of
// 40. In each column the reward label at y = -100 stands above its button at y = -250.
void CompletePanel(UiBuilder& ui, eng::SceneObject& panel, OrderComplete& complete) {
  complete.UIObject = &panel;
  Localize(ui.Label(panel, "CompleteTitle", "", {0, 440}, {900, 70}, 48),
           InterfaceTexts::kTradeCompleteTitle);
  complete._bgSelectionNormal = &Look(ui, panel, "CompleteNormalBackground", {0, 200}, {900, 360});
  complete._bgSelectionSpecial = &Look(ui, panel, "CompleteSpecialBackground", {0, 200}, {900, 360});
  complete._completeNormal = &Look(ui, panel, "CompleteNormal", {0, 360}, {600, 50});
  complete._completeSpecial = &Look(ui, panel, "CompleteSpecial", {0, 360}, {600, 50});
  complete._particleObject = &Look(ui, panel, "CompleteParticles", {-280, 200}, {240, 240});
  complete._iconImage = &Picture(ui, panel, "CompletePortrait", {-280, 200}, {170, 170});
  complete._orderAmount = &ui.Label(panel, "CompleteAmount", "", {100, 250}, {300, 60}, 40);
  complete._rewardAmount = &ui.Label(panel, "CompleteReward", "", {100, 160}, {300, 60}, 40);
  complete._rewardTextAmount = &ui.Label(panel, "CollectReward", "", {-300, -100}, {260, 60}, 40);
  complete._reward2xAmount = &ui.Label(panel, "CollectRewardedReward", "", {0, -100}, {260, 60}, 40);
  complete._reward50xAmount = &ui.Label(panel, "Collect50xReward", "", {300, -100}, {260, 60}, 40);
  eng::Button& collect =
      Button(ui, panel, "CollectButton", {-300, -250}, {260, 140}, InterfaceTexts::kTradeCollect);
  collect.OnClick.AddPersistent<&OrderComplete::OnAcceptButtonClicked>(&complete);
  complete._rewardButton = &collect;
  // This caption is not bound to a fixed key. The state gets both the label and the text asset
  // below, so it can compose the caption itself.
  eng::Button& rewarded = ui.Button(panel, "CollectRewardedButton", {0, -250}, {260, 140}, "");
  complete._rewardCollectText = &ui.Label(rewarded.Owner(), "Caption", "", {0, 0}, {240, 120}, 40);
  complete.collectTextSO = Text(InterfaceTexts::kTradeCollectAd);
  eng::Button& fifty =
      Button(ui, panel, "Collect50xButton", {300, -250}, {260, 140}, InterfaceTexts::kTradeCollect50);
  fifty.OnClick.AddPersistent<&OrderComplete::OnAccept50xButtonClicked>(&complete);
  complete._reward50xButton = &fifty;
  // Belongs to the third column: the button above ends at y = -320 and this label, 50 high, begins
  // at y = -335.
  complete._diamondAmountText = &ui.Label(panel, "Collect50xGems", "", {300, -360}, {200, 50}, 34);
}

// The four state panels of a handler, inside the building's panel.
void StatePanels(UiBuilder& ui, eng::SceneObject& buildingPanel, OrderHandler& handler) {
  // The building's name starts the names of the area, panels and content boxes, which keeps both
  // handlers' objects apart. The widgets inside, such as "AcceptOrder", have the same name for
  // both buildings, so a search by that name alone can't tell which one it finds.
  const std::string kind(BuildingTypeName(handler.SelectedBuilding));
  eng::SceneObject& area =
      ui.Box(buildingPanel, kind + "OrderPanels", {0, 20}, kAreaSize, UiBuilder::kBottom);
  auto& switcher = area.AddComponent<UITradeHandler>();
  // This pointer also marks the handler as done: BuildTradePanels passes over a handler that
  // already has a switcher.
  handler.UITradeHandler = &switcher;
  // Makes one state panel with a backing image that lets presses through. It is switched off
  // before its content is added, so nothing shows until the switcher turns a panel on.
  const auto state = [&](const char* name) -> eng::SceneObject& {
    eng::SceneObject& panel = ui.Box(area, kind + name, {0, 0}, kAreaSize);
    ui.Image(panel, kind + name + "Back", nullptr, {0, 0}, kAreaSize).SetRaycastTarget(false);
    panel.SetActive(false);
    return panel;
  };
  eng::SceneObject& waiting = state("WaitingPanel");
  eng::SceneObject& offer = state("NewPanel");
  eng::SceneObject& deliver = state("DeliverPanel");
  eng::SceneObject& complete = state("CompletePanel");
  switcher._waitingStatePanel = &waiting;
  switcher._newStatePanel = &offer;
  switcher._deliverStatePanel = &deliver;
  switcher._completeStatePanel = &complete;
  // The state components' own panel objects are the switcher's panels' contents.
  WaitingPanel(ui, ui.Box(waiting, kind + "WaitingContent", {0, 0}, kAreaSize), *handler.WaitingState);
  NewPanel(ui, ui.Box(offer, kind + "NewContent", {0, 0}, kAreaSize), handler);
  DeliverPanel(ui, ui.Box(deliver, kind + "DeliverContent", {0, 0}, kAreaSize), *handler.DeliverState);
  CompletePanel(ui, ui.Box(complete, kind + "CompleteContent", {0, 0}, kAreaSize), *handler.CompleteState);
}

// Builds both buttons hidden under a parent that stays active, and gives their addresses to the
// handler, which can then show either one on its own.
TradeButtonsHandler& TradeButtons(UiBuilder& ui, eng::SceneObject& tycoonCanvas) {
  // Across from the technology and prestige buttons.
  eng::SceneObject& parent = ui.Box(tycoonCanvas, "TradeButtons", {-400, 500}, {220, 220});
  auto& handler = parent.AddComponent<TradeButtonsHandler>();
  eng::Button& stone =
      Button(ui, parent, "StoneTradeButton", {0, 60}, {220, 100}, InterfaceTexts::kTradeStoneButton);
  stone.OnClick.AddPersistent<&TradeButtonsHandler::OnStoneTradeButtonClicked>(&handler);
  stone.Owner().SetActive(false);
  eng::Button& food =
      Button(ui, parent, "FoodTradeButton", {0, -60}, {220, 100}, InterfaceTexts::kTradeFoodButton);
  food.OnClick.AddPersistent<&TradeButtonsHandler::OnFoodTradeButtonClicked>(&handler);
  food.Owner().SetActive(false);
  handler._stoneTradeButton = &stone;
  handler._foodTradeButton = &food;
  return handler;
}

}  // namespace

// The buttons are returned even when the scene has no orders, so callers always get a usable
// pointer. Run it after the building panels exist in tabs, since those are the parents of the
// order areas. A repeated call adds a second pair of buttons but leaves finished handlers alone.
TradePanelObjects BuildTradePanels(eng::Scene& scene, BuildingTabHandler& tabs,
                                   eng::SceneObject& tycoonCanvas) {
  UiBuilder ui(scene);
  TradePanelObjects out{&TradeButtons(ui, tycoonCanvas)};
  const OrderSaveLoad* orders = FindOrderSaveLoad(scene);
  if (!orders) return out;
  // Each building is judged by itself: a missing handler, panel or state skips that building and
  // not the other. The four state checks are what allow StatePanels to dereference the states
  // without testing.
  const auto panels = [&](OrderHandler* handler, BuildingCanvas* panel) {
    if (handler && panel && handler->WaitingState && handler->NewState && handler->DeliverState &&
        handler->CompleteState && !handler->UITradeHandler)
      StatePanels(ui, panel->Owner(), *handler);
  };
  panels(orders->GetStoneOrderHandler(), tabs._tradePostPanel.Get());
  panels(orders->GetFoodOrderHandler(), tabs._foodPostPanel.Get());
  return out;
}
