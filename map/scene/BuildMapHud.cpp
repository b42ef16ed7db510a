/*
 * Adds the map view's bar, leaderboard, pause button and dice lock to an existing canvas, and a
 * zoom handler to an existing slider. Each helper makes its widgets, points a handler component at
 * them, connects clicks or events to that handler and returns it. The handlers come back as plain
 * pointers in one struct, where null means the widget wasn't built. The canvas, the slider and the
 * state controller are looked up, so they must be in the scene before this runs.
 */
#include "map/scene/BuildMapHud.h"

#include <memory>

#include "core/state/GameStateController.h"
#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "map/hud/CountryCardHandler.h"
#include "map/hud/MapHudTexts.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

const eng::Vec2 kBarPosition{0, -300};
const eng::Vec2 kBarSize{600, 60};
const eng::Vec2 kLeaderboardButtonPosition{-380, -300};
const eng::Vec2 kPauseButtonPosition{380, -300};
const eng::Vec2 kSmallButtonSize{240, 100};
const eng::Vec2 kDiceLockPosition{0, -400};
const eng::Vec2 kRowSize{800, 70};

// Searches the scene's objects in order and takes the first controller it meets; null when there
// is none.
GameStateController* StateController(const eng::Scene& scene) {
  for (const auto& object : scene.Objects())
    if (auto* controller = object->GetComponent<GameStateController>()) return controller;
  return nullptr;
}

MapBarHandler& BuildBar(UiBuilder& ui, eng::SceneObject& canvas) {
  eng::SceneObject& root = ui.Box(canvas, "MapBar", kBarPosition, kBarSize, UiBuilder::kTop);
  ui.Image(root, "Background", std::make_shared<eng::Sprite>("MapBarBack"), {0, 0}, kBarSize);
  // Made after the background with the same place and size, so that it covers it exactly when
  // full.
  eng::Image& fill = ui.Image(root, "Fill", std::make_shared<eng::Sprite>("MapBarFill"), {0, 0}, kBarSize);
  // Horizontal filling lets the handler show just part of the picture's width as the bar's
  // progress, without resizing the image.
  fill.SetType(eng::ImageType::Filled);
  fill.SetFillMethod(eng::FillMethod::Horizontal);
  eng::TextLabel& text = ui.Label(root, "FillText", "", {0, 0}, kBarSize, 40);
  auto& bar = root.AddComponent<MapBarHandler>();
  bar.fillBar = &fill;
  bar.fillText = &text;
  return bar;
}

// One leaderboard row: rank, kingdom and people.
eng::AssetRef<eng::ObjectTemplate> RowTemplate() {
  // Run once for each row wanted, with the scene and parent of that moment. The card's pointers
  // lead to labels that are children of the same row, so they belong together.
  return std::make_shared<eng::ObjectTemplate>(
      "CountryCard", [](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        UiBuilder ui(scene);
        eng::SceneObject& row = scene.CreateRectObject("CountryCard", parent);
        UiBuilder::RectOf(row).SetSizeDelta(kRowSize);
        auto& card = row.AddComponent<CountryCardHandler>();
        card.countryRank = &ui.Label(row, "Rank", "", {-340, 0}, {100, 70}, 36);
        card.countryNameText = &ui.Label(row, "Name", "", {-40, 0}, {420, 70}, 36);
        card.countryPopulationText = &ui.Label(row, "Population", "", {300, 0}, {200, 70}, 36);
        return row;
      });
}

// The button opens the panel; the handler on the panel makes the rows each time it opens.
MapLeaderboardHandler& BuildLeaderboard(UiBuilder& ui, eng::SceneObject& canvas,
                                        const MapHudTexts::Texts& texts) {
  eng::SceneObject& panel = ui.Box(canvas, "LeaderboardPanel", {0, 0}, {900, 1400});
  ui.Image(panel, "Background", nullptr, {0, 0}, {900, 1400});
  InterfaceTexts::Localize(ui.Label(panel, "Title", " ", {0, 620}, {820, 100}, 52), texts,
                           InterfaceTexts::kMapLeaderboardTitle);
  eng::SceneObject& content = ui.Box(panel, "Content", {0, 0}, {820, 1100});
  auto& handler = panel.AddComponent<MapLeaderboardHandler>();
  // The handler sits on the very panel it is given to show and hide, and its rows go under the
  // content box, apart from the title and close button.
  handler.leaderboard = &panel;
  handler.leaderboardContent = &content;
  handler.leaderboardEntryPrefab = RowTemplate();
  eng::Button& close = ui.Button(panel, "CloseButton", {0, -620}, {360, 110}, " ");
  if (auto* caption = close.GetComponentInChildren<eng::TextLabel>())
    InterfaceTexts::Localize(*caption, texts, InterfaceTexts::kMapLeaderboardClose);
  close.OnClick.AddPersistent<&MapLeaderboardHandler::OnCloseButtonClicked>(&handler);
  panel.SetActive(false);

  // Placed on the canvas beside the panel, so it stays usable while the panel is inactive.
  eng::Button& open = ui.Button(canvas, "LeaderboardButton", kLeaderboardButtonPosition, kSmallButtonSize,
                                " ", nullptr, UiBuilder::kTop);
  if (auto* caption = open.GetComponentInChildren<eng::TextLabel>())
    InterfaceTexts::Localize(*caption, texts, InterfaceTexts::kMapLeaderboard);
  open.OnClick.AddPersistent<&MapLeaderboardHandler::OnLeaderboardButtonClicked>(&handler);
  return handler;
}

MapTimeHandler& BuildPause(eng::Scene& scene, UiBuilder& ui, eng::SceneObject& canvas) {
  // The handler gets an object of its own and not a place on the canvas, so hiding the canvas
  // doesn't switch it off.
  auto& time = scene.CreateObject("MapTimeHandler").AddComponent<MapTimeHandler>();
  // Both icons are set before the button is made, because the button takes PlayIcon as its first
  // picture.
  time.PlayIcon = std::make_shared<eng::Sprite>("MapPlay");
  time.StopIcon = std::make_shared<eng::Sprite>("MapStop");
  eng::Button& pause = ui.Button(canvas, "PauseButton", kPauseButtonPosition, kSmallButtonSize, "",
                                 time.PlayIcon, UiBuilder::kTop);
  // This is the button's own image, which lets the handler swap the icon on the button itself.
  time.Icon = pause.Owner().GetComponent<eng::Image>();
  pause.OnClick.AddPersistent<&MapTimeHandler::ChangeTimeStopWithButton>(&time);
  // Without a state controller the button still works, but entering the map view no longer reaches
  // the handler. A controller added to the scene later is not picked up.
  if (GameStateController* states = StateController(scene))
    states->OnGameStateChangeMapView.AddPersistent<&MapTimeHandler::OnMapState>(&time);
  return time;
}

UnlockDiceBoard& BuildDiceLock(UiBuilder& ui, eng::SceneObject& canvas, const MapHudTexts::Texts& texts) {
  eng::SceneObject& root = ui.Box(canvas, "DiceBoardLock", kDiceLockPosition, {700, 90}, UiBuilder::kTop);
  // The two locks lie over the same area: this one has an icon at the left and a text, the other
  // just a centred icon. Both are left active here; the handler gets both boxes so that it can
  // switch between them.
  eng::SceneObject& abLock = ui.Box(root, "ABLock", {0, 0}, {700, 90});
  ui.Image(abLock, "LockIcon", std::make_shared<eng::Sprite>("DiceLock"), {-320, 0}, {60, 60});
  eng::SceneObject& controlLock = ui.Box(root, "ControlLock", {0, 0}, {700, 90});
  ui.Image(controlLock, "LockIcon", std::make_shared<eng::Sprite>("DiceLock"), {0, 0}, {60, 60});
  auto& lock = root.AddComponent<UnlockDiceBoard>();
  lock.textSO = InterfaceTexts::Find(texts, InterfaceTexts::kMapDiceLock);
  lock.textSOOneLand = InterfaceTexts::Find(texts, InterfaceTexts::kMapDiceLockOneLand);
  // The label is a child of the first lock, so it disappears together with that box.
  lock.unlockText = &ui.Label(abLock, "UnlockText", "", {30, 0}, {600, 90}, 34);
  lock.abLock = &abLock;
  lock.controlLock = &controlLock;
  // The component listens to its own event: raising onUnlock runs OnUnlock on this same object,
  // along with whatever else is connected.
  lock.onUnlock.AddPersistent<&UnlockDiceBoard::OnUnlock>(&lock);
  return lock;
}

}  // namespace

MapHudObjects BuildMapHud(eng::Scene& scene) {
  MapHudObjects out;
  eng::SceneObject* canvas = scene.Find("MapViewCanvas");
  // Every field is still null at this point, and not even the pause handler's object has been
  // made.
  if (!canvas) return out;
  // One table serves all the helpers, so a key that a helper starts to use must be added to this
  // list too.
  const MapHudTexts::Texts texts =
      MapHudTexts::Fixed(eng::Engine::Current().Resources(),
                         {InterfaceTexts::kMapLeaderboard, InterfaceTexts::kMapLeaderboardTitle,
                          InterfaceTexts::kMapLeaderboardClose, InterfaceTexts::kMapDiceLock,
                          InterfaceTexts::kMapDiceLockOneLand});
  UiBuilder ui(scene);
  out.bar = &BuildBar(ui, *canvas);
  out.leaderboard = &BuildLeaderboard(ui, *canvas, texts);
  out.time = &BuildPause(scene, ui, *canvas);
  out.diceLock = &BuildDiceLock(ui, *canvas, texts);
  // A missing slider leaves just zoom null; the other widgets are already in place by then.
  if (eng::SceneObject* slider = scene.Find("MapViewCanvas/MapZoomSlider")) {
    auto& zoom = slider->AddComponent<MapZoomHandler>();
    zoom._mapSlider = slider->GetComponent<eng::Slider>();
    out.zoom = &zoom;
  }
  return out;
}
