/*
 * Builds the bar of five view buttons along the bottom edge and the arrow that can point at one of
 * them. BuildViewBar creates the controller first, since ViewButton binds each button's click to
 * it, and afterwards gives the controller the finished items. The buttons share one set of
 * background pictures and differ in icon, caption, handler and whether they can be locked. The
 * dice button gets a second lock, which its unlock event brings into play.
 */
#include "presentation/scene/BuildViewBar.h"

#include <memory>

#include "presentation/labels/TextConverter.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"
#include "presentation/viewbar/SelectionButtonLockDependency.h"

namespace {

using Texts = std::map<std::string, eng::AssetRef<TextSO>>;

// Above the panels and pop-ups, the bar standing along the screen's bottom edge.
constexpr int kBarOrder = 45;
constexpr eng::Vec2 kPanelSize{1080, 200};
// With 216 from one button to the next and a width of 200, a gap of 16 remains between neighbours.
constexpr eng::Vec2 kButtonSize{200, 180};
constexpr float kButtonSpacing = 216;
constexpr eng::Vec2 kIconSize{110, 110};

std::shared_ptr<eng::Sprite> Sprite(const char* name, eng::Vec2 size) {
  return std::make_shared<eng::Sprite>(name, size);
}

// The caption of a label: the interface text of that key in the current language.
void Localize(eng::TextLabel& label, const Texts& texts, const char* key) {
  // The converter is added even when the key has no text. The label then keeps what it was made
  // with, which for the view buttons is the key itself.
  auto& converter = label.Owner().AddComponent<TextConverter>();
  if (const auto it = texts.find(key); it != texts.end() && it->second) {
    converter.TextHolder = it->second;
    label.SetText(it->second->Text);
  }
}

// Built once per bar and passed by reference, so the buttons share these sprites instead of each
// making their own.
struct ButtonLook {
  std::shared_ptr<eng::Sprite> selected = Sprite("ViewButtonSelected", kButtonSize);
  std::shared_ptr<eng::Sprite> unlocked = Sprite("ViewButtonIdle", kButtonSize);
  std::shared_ptr<eng::Sprite> locked = Sprite("ViewButtonLocked", kButtonSize);
  std::shared_ptr<eng::Sprite> iconLocked = Sprite("ViewIconLocked", kIconSize);
};

// Makes one button with its icon, notification dot and optional lock, and fills the item that
// manages them. The click handler is a template argument because AddPersistent takes it as one.
// Slots run from 0 to 4 around the middle one: slot 0 lies at 216 * (0 - 2) = -432, slot 2 at 0
// and slot 4 at 432.
template <auto Handler>
SelectionAreaSingleItem& ViewButton(UiBuilder& ui, eng::SceneObject& panel, const char* name, int slot,
                                    const char* icon, const char* captionKey, bool lockable,
                                    const ButtonLook& look, const Texts& texts,
                                    SelectionAreaController& controller) {
  eng::Button& button = ui.Button(panel, name, {kButtonSpacing * static_cast<float>(slot - 2), 0},
                                  kButtonSize, captionKey, look.unlocked);
  Localize(*button.GetComponentInChildren<eng::TextLabel>(), texts, captionKey);
  // The button starts out not tappable, and nothing in this builder turns it on.
  button.SetInteractable(false);
  button.OnClick.AddPersistent<Handler>(&controller);
  eng::SceneObject& object = button.Owner();
  // The button's own canvas keeps its sorting order; the bar draws as one.
  auto& canvas = object.AddComponent<eng::Canvas>();

  auto& item = object.AddComponent<SelectionAreaSingleItem>();
  item.canvas = eng::Ref<eng::Canvas>(&canvas);
  item._mapStateButton = eng::Ref<eng::Button>(&button);
  item.buttonImage = eng::Ref<eng::Image>(button.GetComponent<eng::Image>());
  item._selectedSprite = look.selected;
  // The idle picture doubles as _disabledSprite, so that state does not look locked; the locked
  // look has its own sprite.
  item._disabledSprite = look.unlocked;
  item._lockedSprite = look.locked;
  item.iconNormal = Sprite(icon, kIconSize);
  item.iconDisable = look.iconLocked;
  // The icon starts at the rest height defined by the item class, so the two agree on where it
  // belongs.
  eng::Image& iconImage =
      ui.Image(object, "Icon", item.iconNormal, {0, SelectionAreaSingleItem::kIconRestHeight}, kIconSize,
               UiBuilder::kBottom);
  iconImage.SetRaycastTarget(false);
  item.iconImg = eng::Ref<eng::Image>(&iconImage);
  // The order is read from the item, so this has to follow the item's creation.
  canvas.SetSortingOrder(item._defaultSortingOrder);

  eng::SceneObject& dot = ui.Box(object, "NotificationDot", {70, 70}, {40, 40});
  dot.AddComponent<eng::Image>().SetRaycastTarget(false);
  ui.Label(dot, "Dot", "!", {0, 0}, {40, 40}, 32);
  // The dot is built in full but hidden, and the item holds the reference needed to show it.
  dot.SetActive(false);
  item.notificationObject = eng::Ref<eng::SceneObject>(&dot);
  // Without a lock, lockObject and lockText stay unset, so code that uses them must allow for
  // that. Here this concerns the family tree button.
  if (lockable) {
    eng::SceneObject& lock = ui.Box(object, "LockSymbol", {0, 10}, {60, 60});
    lock.AddComponent<eng::Image>().SetRaycastTarget(false);
    item.lockObject = eng::Ref<eng::SceneObject>(&lock);
    // The threshold shows with the lock symbol, only while the view is locked.
    item.lockText = eng::Ref<eng::TextLabel>(&ui.Label(lock, "LockText", "", {0, -70}, {190, 50}, 32));
  }
  return item;
}

}  // namespace

ViewBarObjects BuildViewBar(eng::Scene& scene, const Texts& texts) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("StateSelectionCanvas", kBarOrder);
  auto& controller = canvas.AddComponent<SelectionAreaController>();
  auto& activation = canvas.AddComponent<StateSelectionActivationHandler>();
  eng::SceneObject& panel = ui.Box(canvas, "StateSelectionPanel", {0, 0}, kPanelSize, UiBuilder::kBottom);
  // The handler sits on the canvas and is given the panel below it, so hiding the panel leaves the
  // handler's own object active.
  activation._stateSelectionPanel = eng::Ref<eng::SceneObject>(&panel);

  const ButtonLook look;
  using C = SelectionAreaController;
  auto& map = ViewButton<&C::SetMapViewState>(ui, panel, "MapViewButton", 0, "ViewIconMap",
                                              InterfaceTexts::kViewBarMap, true, look, texts, controller);
  auto& administration = ViewButton<&C::SetAdministrativeViewState>(
      ui, panel, "AdministrativeViewButton", 1, "ViewIconAdministration",
      InterfaceTexts::kViewBarAdministration, true, look, texts, controller);
  auto& tree =
      ViewButton<&C::SetTreeViewState>(ui, panel, "TreeViewButton", 2, "ViewIconFamily",
                                       InterfaceTexts::kViewBarFamily, false, look, texts, controller);
  auto& tycoon =
      ViewButton<&C::SetTycoonViewState>(ui, panel, "TycoonViewButton", 3, "ViewIconVillage",
                                         InterfaceTexts::kViewBarVillage, true, look, texts, controller);
  auto& dice =
      ViewButton<&C::SeRoyalDiceViewState>(ui, panel, "DiceViewButton", 4, "ViewIconDice",
                                           InterfaceTexts::kViewBarDice, true, look, texts, controller);
  // The controller learns its items only now, after the clicks are already bound to it; the
  // buttons are not tappable in between.
  controller.mapStateButton = eng::Ref<SelectionAreaSingleItem>(&map);
  controller.administrativeButton = eng::Ref<SelectionAreaSingleItem>(&administration);
  controller.treeStateButton = eng::Ref<SelectionAreaSingleItem>(&tree);
  controller.tycoonStateButton = eng::Ref<SelectionAreaSingleItem>(&tycoon);
  controller.diceStateButton = eng::Ref<SelectionAreaSingleItem>(&dice);

  // The dice button swaps its lock for the board's own once it opens.
  auto& diceLock = dice.Owner().AddComponent<SelectionButtonLockDependency>();
  eng::SceneObject& boardLock = ui.Box(dice.Owner(), "BoardLock", {0, 10}, {60, 60});
  boardLock.AddComponent<eng::Image>().SetRaycastTarget(false);
  boardLock.SetActive(false);
  diceLock.ownLock = eng::Ref<eng::SceneObject>(&boardLock);
  // This relies on the dice button being built as lockable, since otherwise there would be no
  // earlier lock to refer to.
  diceLock.previousState = dice.lockObject;
  // The lambda holds diceLock by reference, which fits because that component and the event's item
  // sit on the same object.
  dice.OnUnlock.AddPersistent(std::function<void()>([&diceLock] { diceLock.UpdateLock(true); }), &diceLock);

  eng::Image& arrowImage = ui.Image(canvas, "StateSelectionArrow", Sprite("TutorialArrow", {90, 120}), {0, 0},
                                    {90, 120}, UiBuilder::kBottom);
  arrowImage.SetRaycastTarget(false);
  auto& arrow = arrowImage.Owner().AddComponent<StateSelectionUIHandler>();
  arrow._arrowImage = eng::Ref<eng::Image>(&arrowImage);
  // The arrow is a child of the canvas, not of a button; the village button is handed over
  // separately as its _parentTransform.
  arrow._parentTransform = eng::Ref<eng::Transform>(&tycoon.GetTransform());
  arrowImage.Owner().SetActive(false);

  return ViewBarObjects{controller, activation, arrow};
}
