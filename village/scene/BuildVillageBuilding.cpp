/*
 * Turns one building template into a tree of scene objects: a root carrying the building's
 * component, five state objects beneath it, and the markers, labels and props that belong to each
 * state. BuildVillageBuilding creates these from the root downwards and hands the handlers plain
 * pointers to the widgets just made, so those widgets must live as long as the handlers do.
 * AddStockParts runs last, because it hangs its parts under the finished Unlocked object and picks
 * them by the concrete class of the building. World canvases are made through Marker, which
 * appends each to the caller's list so that the caller can switch them together.
 */
#include "village/scene/BuildVillageBuilding.h"

#include <string>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"
#include "village/buildings/Barracks.h"
#include "village/buildings/BuildStateHandler.h"
#include "village/buildings/BuildViewUpgrade.h"
#include "village/buildings/BuildingUnlockUIHandler.h"
#include "village/buildings/CollectionStateHandler.h"
#include "village/buildings/Cookhouse.h"
#include "village/buildings/CountdownStateHandler.h"
#include "village/buildings/House.h"
#include "village/buildings/LockStateHandler.h"
#include "village/buildings/Royalhouse.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/buildings/Stoneyard.h"
#include "village/buildings/Tavern.h"
#include "village/buildings/TradePost.h"
#include "village/buildings/UnlockStateHandler.h"
#include "village/buildings/Watermill.h"
#include "village/food/Farm.h"
#include "village/food/FoodPost.h"
#include "village/food/TownHall.h"
#include "village/loading/LoadingHandler.h"
#include "village/metal/Blacksmith.h"
#include "village/stock/BuildingStockManagementBase.h"
#include "village/stone/Carriage.h"
#include "village/stone/StoneCutting.h"
#include "village/wood/Sawmill.h"

namespace {

// The markers float this high over the building's roof, in world units,
// and are this large.
constexpr float kMarkerHeight = 14;
// Serves as the canvas size and also as the size of the buttons and most labels inside it, so
// changing it here keeps them filling the marker.
constexpr eng::Vec2 kMarkerSize{40, 12};
// Hired movers appear this far in front of the building.
constexpr float kSpawnGap = 6;

// Adds the component and returns it as its base class; callers that need the concrete kind get it
// back with dynamic_cast. A new kind with a class of its own needs a case here, otherwise it
// silently becomes a plain SpawnerBuilding.
UpgradeableBuilding& AddKind(eng::SceneObject& o, BuildingType type) {
  switch (type) {
    case BuildingType::House:
      return o.AddComponent<House>();
    case BuildingType::Cookhouse:
      return o.AddComponent<Cookhouse>();
    case BuildingType::Watermill:
      return o.AddComponent<Watermill>();
    case BuildingType::Stoneyard:
      return o.AddComponent<Stoneyard>();
    case BuildingType::TownHall:
      return o.AddComponent<TownHall>();
    case BuildingType::Farm:
      return o.AddComponent<Farm>();
    case BuildingType::FoodPost:
      return o.AddComponent<FoodPost>();
    case BuildingType::Carriage:
      return o.AddComponent<Carriage>();
    case BuildingType::StoneCutting:
      // Its production bar sits on the same object.
      o.AddComponent<LoadingHandler>();
      // AddStockParts later finds that handler with GetComponent and connects the bar to it
      // instead of adding a second one.
      return o.AddComponent<StoneCutting>();
    case BuildingType::TradePost:
      return o.AddComponent<TradePost>();
    case BuildingType::Barracks:
      return o.AddComponent<Barracks>();
    case BuildingType::Royalhouse:
      return o.AddComponent<Royalhouse>();
    case BuildingType::Sawmill:
      return o.AddComponent<Sawmill>();
    case BuildingType::Blacksmith:
      return o.AddComponent<Blacksmith>();
    case BuildingType::RoyalGarden:
      return o.AddComponent<RoyalGarden>();
    case BuildingType::Tavern:
      return o.AddComponent<Tavern>();
    default: {
      // One class stands for every kind without a case above, so the kind has to be stored on the
      // component itself.
      auto& building = o.AddComponent<SpawnerBuilding>();
      building.buildingType = type;
      return building;
    }
  }
}

// A state object with a collider of the building's size, standing on the ground.
eng::SceneObject& StateObject(eng::Scene& scene, eng::SceneObject& building, const BuildingTemplate& b,
                              const char* state) {
  eng::SceneObject& o = scene.CreateObject(b.object + state, &building.GetTransform());
  auto& box = o.AddComponent<eng::BoxCollider>();
  box.size = b.size;
  // Half the height lifts the box so that its underside rests at the object's origin: a height of
  // 10 gives a centre at 5 and a box from 0 to 10.
  box.center = {0, b.size.y / 2, 0};
  return o;
}

// A world canvas over the building's roof.
eng::SceneObject& Marker(eng::Scene& scene, eng::SceneObject& parent, const BuildingTemplate& b,
                         const char* name, std::vector<eng::Canvas*>& canvases) {
  eng::SceneObject& o = scene.CreateRectObject(b.object + name, &parent.GetTransform());
  auto& canvas = o.AddComponent<eng::Canvas>();
  canvas.renderMode = eng::RenderMode::WorldSpace;
  UiBuilder::RectOf(o).SetSizeDelta(kMarkerSize);
  // Measured from the state object's origin on the ground: a building 10 high gets its marker at
  // 24, which is 14 above the roof.
  o.GetTransform().SetLocalPosition({0, b.size.y + kMarkerHeight, 0});
  // Recorded in order of creation. A canvas left out of this list would escape the switching that
  // BuildVillageObjects sets up for the village view.
  canvases.push_back(&canvas);
  return o;
}

// A button filling the marker whose caption is the label `text`.
eng::Button& MarkerButton(UiBuilder& ui, eng::SceneObject& marker, const std::string& name,
                          const std::string& text) {
  return ui.Button(marker, name, {0, 0}, kMarkerSize, text);
}

// An image of the marker's look that lets taps through.
eng::SceneObject& Look(UiBuilder& ui, eng::SceneObject& parent, const char* name) {
  eng::Image& image = ui.Image(parent, name, nullptr, {0, 0}, {8, 8});
  image.SetRaycastTarget(false);
  return image.Owner();
}

// The result is dereferenced without a check, so this may only be called for a button that already
// has a label below it, as those from MarkerButton do.
eng::TextLabel& Caption(eng::Button& button) {
  return *button.GetComponentInChildren<eng::TextLabel>(true);
}

// A hidden marker showing the text of that language key.
eng::SceneObject& Notice(UiBuilder& ui, eng::Scene& scene, eng::SceneObject& parent,
                         const BuildingTemplate& b, const char* name, const std::string& key,
                         std::vector<eng::Canvas*>& canvases) {
  eng::SceneObject& marker = Marker(scene, parent, b, name, canvases);
  eng::TextLabel& label = ui.Label(marker, std::string(name) + "Text", "", {0, 0}, kMarkerSize, 8);
  auto& converter = label.Owner().AddComponent<TextConverter>();
  converter.TextHolder =
      eng::Engine::Current().Resources().Load<TextSO>(std::string(InterfaceTexts::kResourcePrefix) + key);
  // The label gets its text at once when the asset loads. When the key has no asset the label
  // stays empty, and the marker is still built and returned.
  if (const TextSO* text = converter.TextHolder.get()) label.SetText(text->Text);
  marker.SetActive(false);
  return marker;
}

// The pile's pieces side by side on the building's front, at scale zero until the stock shows them.
void Pile(eng::Scene& scene, const BuildingTemplate& b, BuildingStockManagementBase& pile, bool shown) {
  // Creates b.pile pieces and lists them in index order, from the lowest x upwards, so the index
  // in _objects is also the place in the row. With shown set the pieces start at full size instead
  // of zero.
  constexpr float kPieceGap = 4;
  for (int i = 0; i < b.pile; ++i) {
    eng::SceneObject& piece = scene.CreateObject(fmt::format("Piece{}", i), &pile.Owner().GetTransform());
    // The row starts at the left edge and steps by the gap: a width of 12 puts the first three
    // pieces at x = -6, -2 and 2. Nothing limits the row to the building's width, so a fourth
    // piece stands at 6 and a fifth beyond the edge at 10.
    piece.GetTransform().SetLocalPosition(
        {kPieceGap * static_cast<float>(i) - b.size.x / 2, 0, b.size.z / 2});
    piece.GetTransform().SetLocalScale(shown ? eng::Vec3{1, 1, 1} : eng::Vec3{0, 0, 0});
    pile._objects.emplace_back(&piece);
  }
}

// The parts of the stocks and of the water: the piles, the warnings, the
// cookhouse's production bar, the yard's remove-rubble button, a house's
// water sign and the looks.
void AddStockParts(UiBuilder& ui, eng::Scene& scene, eng::SceneObject& o, UpgradeableBuilding& building,
                   const BuildingTemplate& b, eng::SceneObject& unlocked,
                   std::vector<eng::Canvas*>& canvases) {
  // A pile count of zero makes neither the holder nor a stock component.
  if (b.pile > 0) {
    eng::SceneObject& holder = scene.CreateObject(b.object + "Pile", &unlocked.GetTransform());
    BuildingStockManagementBase* pile = nullptr;
    if (b.type == BuildingType::Cookhouse)
      pile = &holder.AddComponent<CookHouseStockManagement>();
    else if (b.type == BuildingType::StoneCutting)
      pile = &holder.AddComponent<StoneCuttingStockManagement>();
    else
      pile = &holder.AddComponent<StoneYardStockManagement>();
    // Only the stoneyard's pieces start visible; those of the other kinds wait at scale zero.
    Pile(scene, b, *pile, b.type == BuildingType::Stoneyard);
  }
  // The looks are all created switched off, and look i sits at index i of _views, so the list can
  // be addressed by look number.
  if (b.looks > 0) {
    eng::SceneObject& views = scene.CreateObject(b.object + "BuildView", &unlocked.GetTransform());
    auto& view = views.AddComponent<BuildViewUpgrade>();
    for (int i = 0; i < b.looks; ++i) {
      eng::SceneObject& look =
          scene.CreateObject(fmt::format("{}Look{}", b.object, i), &views.GetTransform());
      look.SetActive(false);
      view._views.emplace_back(&look);
    }
  }
  // The checks from here on go by the component that AddKind made, since the fields to fill belong
  // to the concrete classes. Without a warning key no notice is built and _warningObject keeps its
  // default.
  auto* cookhouse = dynamic_cast<Cookhouse*>(&building);
  if (cookhouse && !b.warningKey.empty())
    cookhouse->_warningObject = &Notice(ui, scene, unlocked, b, "FullWarning", b.warningKey, canvases);
  if (cookhouse || dynamic_cast<StoneCutting*>(&building)) {
    // The stone cutter already carries its handler from AddKind, while a cookhouse without one
    // receives it here. Either way there is a single handler per object, and it drives the bar
    // built below.
    auto* existing = o.GetComponent<LoadingHandler>();
    auto& bar = existing ? *existing : o.AddComponent<LoadingHandler>();
    eng::SceneObject& barMarker = Marker(scene, unlocked, b, "ProductionBar", canvases);
    eng::Image& fill = ui.Image(barMarker, "ProductionFill", nullptr, {0, -8}, {40, 3});
    fill.SetType(eng::ImageType::Filled);
    // An image that caught taps would keep them from reaching whatever lies behind the bar.
    fill.SetRaycastTarget(false);
    bar._loadingObject = &barMarker;
    bar._fillImage = &fill;
  }
  if (auto* yard = dynamic_cast<Stoneyard*>(&building)) {
    // The warning key decides about the particle object too: without the key neither is made, and
    // both fields keep their defaults.
    if (!b.warningKey.empty()) {
      yard->_warningObject = &Notice(ui, scene, unlocked, b, "FullWarning", b.warningKey, canvases);
      eng::SceneObject& effect = scene.CreateObject(b.object + "FullParticle", &unlocked.GetTransform());
      effect.SetActive(false);
      yard->_fullParticle = &effect;
    }
    if (!b.removeRubbleKey.empty()) {
      eng::SceneObject& marker = Marker(scene, unlocked, b, "RemoveRubbleMarker", canvases);
      // Replaces the height set by Marker with one marker step more, so this button does not cover
      // the full warning: over a building 10 high the warning floats at 24 and the button at 38.
      marker.GetTransform().SetLocalPosition({0, b.size.y + 2 * kMarkerHeight, 0});
      const auto caption = eng::Engine::Current().Resources().Load<TextSO>(
          std::string(InterfaceTexts::kResourcePrefix) + b.removeRubbleKey);
      // When the text asset is missing the button shows the raw key, so it still has a readable
      // caption.
      eng::Button& button = MarkerButton(ui, marker, b.object + "RemoveRubbleButton",
                                         caption ? caption->Text : b.removeRubbleKey);
      Caption(button).Owner().AddComponent<TextConverter>().TextHolder = caption;
      // The listener holds a plain pointer to the yard. The button sits below the yard's own
      // object in the tree, so the two belong to the same hierarchy.
      button.OnClick.AddPersistent<&Stoneyard::OnRemoveRubbleButtonClicked>(yard);
      marker.SetActive(false);
      yard->_removeRubbleObject = &marker;
    }
  }
  // Houses whose template gives no sign key get no sign, and _blockerImage keeps its default.
  if (auto* house = dynamic_cast<House*>(&building); house && !b.blockerSignKey.empty())
    house->_blockerImage = &Notice(ui, scene, unlocked, b, "BlockerSign", b.blockerSignKey, canvases);
}

}  // namespace

// Appends the building's canvases to the list in the order lock, countdown, rubble, build,
// followed by those of AddStockParts; a building without stock parts adds exactly four. Existing
// entries are kept, so one list can collect the canvases of the whole village.
UpgradeableBuilding& BuildVillageBuilding(eng::Scene& scene, eng::SceneObject& village,
                                          const BuildingTemplate& b, std::vector<eng::Canvas*>& canvases) {
  UiBuilder ui(scene);
  eng::SceneObject& o = scene.CreateObject(b.object, &village.GetTransform());
  o.GetTransform().SetLocalPosition(b.position);
  UpgradeableBuilding& building = AddKind(o, b.type);
  building.Id = b.id;
  building.LayerNames = b.layers;
  building.IsCapacityActive = b.capacity;
  building.IsEarningActive = b.earning;
  building.IsSpeedActive = b.speed;
  building.IsExpandActive = b.expand;
  // Has to come before the unlock button is made, because that button takes its caption from
  // GetName() once, at creation. An empty key leaves the field at its default.
  if (!b.nameKey.empty())
    building._buildingNameSO = eng::Engine::Current().Resources().Load<TextSO>(
        std::string(InterfaceTexts::kResourcePrefix) + b.nameKey);

  eng::SceneObject& locked = StateObject(scene, o, b, "Locked");
  auto& lock = locked.AddComponent<LockStateHandler>();
  eng::SceneObject& lockMarker = Marker(scene, locked, b, "LockMarker", canvases);
  eng::Button& unlock = MarkerButton(ui, lockMarker, b.object + "UnlockButton", building.GetName());
  auto& marker = lockMarker.AddComponent<BuildingUnlockUIHandler>();
  marker._nameText = &Caption(unlock);
  // Both looks lie on top of the button and let taps through, so the button still receives them
  // whichever one is showing.
  marker._clickableLook = &Look(ui, unlock.Owner(), "ClickableLook");
  marker._lockedLook = &Look(ui, unlock.Owner(), "LockedLook");
  lock._unlockUIHandler = &marker;
  lock._unlockButton = &unlock;

  // Also the parent of the piles, looks, notices and production bar that AddStockParts adds at the
  // end, so they appear and vanish with this state.
  eng::SceneObject& unlocked = StateObject(scene, o, b, "Unlocked");
  unlocked.AddComponent<UnlockStateHandler>();

  eng::SceneObject& countdown = StateObject(scene, o, b, "Countdown");
  auto& timer = countdown.AddComponent<CountdownStateHandler>();
  eng::SceneObject& countdownMarker = Marker(scene, countdown, b, "CountdownMarker", canvases);
  eng::Button& fastFinish = MarkerButton(ui, countdownMarker, b.object + "FastFinishButton", "");
  timer._fastFinishButton = &fastFinish;
  // A second label inside the button: the button's own caption stays empty, and the handler writes
  // to this one.
  timer._countdownText = &ui.Label(fastFinish.Owner(), "CountdownText", "", {0, 0}, kMarkerSize, 8);
  eng::Image& fill = ui.Image(countdownMarker, "CountdownFill", nullptr, {0, -8}, {40, 3});
  fill.SetType(eng::ImageType::Filled);
  fill.SetRaycastTarget(false);
  timer._countdownFill = &fill;

  eng::SceneObject& collection = StateObject(scene, o, b, "Collection");
  auto& rubble = collection.AddComponent<CollectionStateHandler>();
  // The name has no building prefix and repeats in each building, so the handler keeps a pointer
  // to its own heap instead of searching by name.
  eng::SceneObject& heap = scene.CreateObject("Rubble", &collection.GetTransform());
  rubble._demolitionObject = &heap.GetTransform();
  eng::SceneObject& bar = Marker(scene, collection, b, "RubbleBar", canvases);
  eng::Image& fillBar = ui.Image(bar, "RubbleFill", nullptr, {0, 0}, kMarkerSize);
  fillBar.SetType(eng::ImageType::Filled);
  fillBar.SetRaycastTarget(false);
  rubble._bar = &fillBar;
  rubble._barText = &ui.Label(bar, "RubbleCount", "", {0, 0}, kMarkerSize, 8);

  eng::SceneObject& build = StateObject(scene, o, b, "Build");
  auto& builder = build.AddComponent<BuildStateHandler>();
  eng::SceneObject& buildMarker = Marker(scene, build, b, "BuildMarker", canvases);
  eng::Button& buildButton = MarkerButton(ui, buildMarker, b.object + "BuildButton", "0");
  builder.BuildButton = &buildButton;
  // The "0" given to the button is only a starting text; the handler holds the same label and can
  // overwrite it with the price.
  builder.BuildStoneText = &Caption(buildButton);

  // None of the five state objects is switched off in this function; the building receives them
  // all active and needs these pointers to choose between them.
  building.lockedObject = &locked;
  building.unlockedObject = &unlocked;
  building.countdownObject = &countdown;
  building.collectionObject = &collection;
  building.buildObject = &build;
  eng::SceneObject& hand = scene.CreateObject(b.object + "Hand", &o.GetTransform());
  hand.GetTransform().SetLocalPosition({0, b.size.y + 2 * kMarkerHeight, 0});
  hand.SetActive(false);
  building.UnlockHand = &hand;
  // Applies to SpawnerBuilding and to classes derived from it; other kinds get no spawn point.
  if (auto* spawner = dynamic_cast<SpawnerBuilding*>(&building)) {
    eng::SceneObject& spawn = scene.CreateObject(b.object + "SpawnPoint", &o.GetTransform());
    // Half the depth reaches the wall and the gap goes beyond it: a depth of 8 gives z = -4 - 6 =
    // -10.
    spawn.GetTransform().SetLocalPosition({0, 0, -b.size.z / 2 - kSpawnGap});
    spawner->_spawnPoint = &spawn.GetTransform();
  }
  AddStockParts(ui, scene, o, building, b, unlocked, canvases);
  return building;
}
