#pragma once
// A player for long tests of the game: every half second of running time it
// looks at the screen. When a window asks for an answer (a decision card, the
// member selection, the first-run choice of king or queen) it taps one of the
// window's buttons, drawn from its own seeded generator; otherwise, now and
// then, it taps a button of the view bar. It taps through the simulated touch
// screen, as a person would, and is not part of the game.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/scenes/AppScenes.h"
#include "app/scenes/GameScene.h"
#include "core/state/GameStateQuery.h"
#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiReach.h"
#include "engine/world/WorldSnapshot.h"

namespace game_test {

// A fresh world on the seed with the game scene loaded: a new dynasty.
inline std::unique_ptr<eng::testing::TestWorld> StartSeededGame(std::uint64_t seed, float dt) {
  eng::testing::TestWorldOptions options;
  options.seed = seed;
  options.dt = dt;
  auto world = std::make_unique<eng::testing::TestWorld>(options);
  app::RegisterScenes(world->Engine().Scenes());
  world->Engine().Scenes().LoadScene(app::kGameSceneName);
  return world;
}

class SeededPlayer {
 public:
  static constexpr int kFramesBetweenLooks = 30;
  // Looks between two taps of the view bar, on average.
  static constexpr int kLooksPerViewChange = 240;

  // Looks without a window to answer before a player who keeps to the family
  // view goes to see what the game waits for: the map, then back.
  static constexpr int kLooksBeforeVisitingTheMap = 60;
  // Looks between two taps of a land, and of a building or its panel, on average.
  static constexpr int kLooksPerLandTap = 4;
  static constexpr int kLooksPerBuildingTap = 8;
  static constexpr int kLandsTriedPerLook = 3;

  // How the player plays: whether it changes views at will (otherwise it
  // keeps to the family view and leaves it only when the game stands still),
  // and whether it always takes a decision card's first answer instead of a
  // random one (other windows it answers at random either way).
  struct Habits {
    bool changesViews = true;
    bool takesFirstAnswer = false;
    bool playsLandsAndBuildings = false;
  };
  // Below the view bar: a press here, above any building panel, closes it.
  static constexpr eng::Vec2 kBesideThePanel{540, 1650};

  explicit SeededPlayer(std::uint64_t seed) : SeededPlayer(seed, Habits{}) {}
  SeededPlayer(std::uint64_t seed, Habits habits) : rng_(seed), habits_(habits) {}

  // One frame of the game with the player's hand in it.
  void Step(eng::Engine& engine, float dt) {
    engine.Step(dt);
    Act(engine);
  }

  // What the player does after a frame: lifts the finger of the last tap, or
  // now and then looks at the screen and taps.
  void Act(eng::Engine& engine) {
    if (pendingRelease_) {
      engine.Device().Feed().PointerUp(releaseAt_);
      pendingRelease_ = false;
      return;
    }
    if (++frame_ % kFramesBetweenLooks == 0) Look(engine);
  }

  int Answers() const { return answers_; }
  int ViewTaps() const { return viewTaps_; }
  // The cards answered in a view.
  int AnswersIn(GameStateQuery::View view) const { return answersIn_[static_cast<int>(view)]; }
  // Whether a look found the game in that view.
  bool Saw(GameStateQuery::View view) const { return seen_[static_cast<int>(view)]; }
  int LandTaps() const { return landTaps_; }
  int BuildingTaps() const { return buildingTaps_; }

  // The game was launched again: a finger still down belongs to the last launch.
  void Relaunched() { pendingRelease_ = false; }

 private:
  // The name of the canvas (the root object) the widget is drawn on.
  static std::string CanvasOf(const eng::SceneObject& o) {
    const eng::Transform* t = &o.GetTransform();
    while (t->Parent()) t = t->Parent();
    return t->Owner().Name();
  }
  // The name of the nearest object above the widget that holds a canvas: a
  // land's label canvas on the map, a carter's bubble over its cart.
  static std::string NearestCanvasOf(const eng::SceneObject& o) {
    for (const eng::Transform* t = o.GetTransform().Parent(); t; t = t->Parent())
      if (t->Owner().GetComponent<eng::Canvas>()) return t->Owner().Name();
    return {};
  }
  static bool AsksForAnswer(const std::string& canvas) {
    return canvas == "ActionCanvas" || canvas == "CharacterSelectionCanvas" ||
           canvas == "GenderSelectionCanvas";
  }
  static bool UnderViewBar(const eng::SceneObject& o) { return CanvasOf(o) == "StateSelectionCanvas"; }
  // The pop-ups of a conquest and of the village that wait for a tap: the
  // land-taken reward, a milestone land's panel, a stopped carter's bubble.
  static bool TakesATap(const std::string& canvas) {
    return canvas == "LandTakenCanvas" || canvas == "PauseBubble" ||
           (canvas.starts_with("Land") && canvas.ends_with("InfoCanvas"));
  }
  static std::string Caption(const eng::Button& button) {
    const eng::TextLabel* label = button.GetComponentInChildren<eng::TextLabel>();
    return label ? label->PlainText() : std::string();
  }

  void Look(eng::Engine& engine) {
    std::vector<eng::Button*> answers, views, popUps, lands, landPanel, buildingPanel;
    const GameStateQuery::View view = GameStateQuery::CurrentView();
    seen_[static_cast<int>(view)] = true;
    for (eng::Button* button : eng::FindObjectsOfType<eng::Button>()) {
      if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
      const std::string canvas = CanvasOf(button->Owner());
      if (AsksForAnswer(canvas))
        answers.push_back(button);
      else if (UnderViewBar(button->Owner()))
        views.push_back(button);
      else if (!habits_.playsLandsAndBuildings)
        continue;
      else if (TakesATap(canvas))
        popUps.push_back(button);
      else if (view == GameStateQuery::View::Map)
        SortMapButton(*button, canvas, lands, landPanel);
      else if (view == GameStateQuery::View::Tycoon)
        SortVillageButton(*button, canvas, popUps, buildingPanel);
    }
    if (!answers.empty()) {
      idleLooks_ = 0;
      const bool card = CanvasOf(answers.front()->Owner()) == "ActionCanvas";
      if (habits_.takesFirstAnswer && card ? TapFirstOf(engine, answers) : TapOneOf(engine, answers)) {
        ++answers_;
        ++answersIn_[static_cast<int>(view)];
      }
    } else if (!popUps.empty() && TapOneOf(engine, popUps)) {
    } else if (habits_.playsLandsAndBuildings && view == GameStateQuery::View::Map &&
               PlayLands(engine, lands, landPanel)) {
    } else if (habits_.playsLandsAndBuildings && view == GameStateQuery::View::Tycoon &&
               PlayBuildings(engine, buildingPanel)) {
    } else if (!habits_.changesViews) {
      // An answer (the switch of a teaser card) may have taken it elsewhere.
      if (GameStateQuery::CurrentView() != GameStateQuery::View::Tree) {
        TapNamed(engine, views, "TreeViewButton");
      } else if (++idleLooks_ >= kLooksBeforeVisitingTheMap) {
        idleLooks_ = 0;
        TapNamed(engine, views, "MapViewButton");
      }
    } else if (habits_.changesViews && !views.empty() && Draw(kLooksPerViewChange) == 0) {
      if (TapOneOf(engine, views)) ++viewTaps_;
    }
  }

  // A map button: a land's (on its label canvas), the stage button's, or one of a land panel's.
  static void SortMapButton(eng::Button& button, const std::string& canvas, std::vector<eng::Button*>& lands,
                            std::vector<eng::Button*>& panel) {
    if (canvas == "LandCanvas" || canvas == "MainCastleCanvas") {
      panel.push_back(&button);
      return;
    }
    const std::string near = NearestCanvasOf(button.Owner());
    if ((near.starts_with("Land ") && near.ends_with(" Canvas")) ||
        (near.starts_with("Stage ") && Caption(button).starts_with("Open ")))
      lands.push_back(&button);
  }
  // A village button: a stopped carter's bubble, or one of the open building
  // panel's (the press beside it first).
  static void SortVillageButton(eng::Button& button, const std::string& canvas,
                                std::vector<eng::Button*>& popUps, std::vector<eng::Button*>& panel) {
    if (canvas == "TycoonCanvas") {
      const eng::Transform* parent = button.GetTransform().Parent();
      if (button.Owner().Name() == "BesidePanel")
        panel.insert(panel.begin(), &button);
      else if (parent && parent->Owner().Name() != "TycoonCanvas")
        panel.push_back(&button);
    } else if (TakesATap(NearestCanvasOf(button.Owner()))) {
      popUps.push_back(&button);
    }
  }

  // On the map: the open panel's Buy or Attack when it offers one, else its
  // Close; without a panel now and then a land (or the stage to open). False
  // when it tapped nothing.
  bool PlayLands(eng::Engine& engine, const std::vector<eng::Button*>& lands,
                 const std::vector<eng::Button*>& panel) {
    if (!panel.empty()) {
      for (const char* take : {"Buy", "Attack"})
        for (eng::Button* button : panel)
          if (Caption(*button) == take && eng::CanReach(*button)) {
            Tap(engine, *button);
            ++landTaps_;
            return true;
          }
      for (eng::Button* button : panel)
        if (Caption(*button) == "Close" && eng::CanReach(*button)) {
          Tap(engine, *button);
          return true;
        }
      return false;
    }
    if (lands.empty() || Draw(kLooksPerLandTap) != 0) return false;
    // A few lands drawn at random, the first a finger can reach (most lie
    // under the interface or off the screen).
    for (int tries = 0; tries < kLandsTriedPerLook; ++tries)
      if (eng::Button* land = lands[Draw(lands.size())]; eng::CanReach(*land)) {
        Tap(engine, *land);
        return true;
      }
    return false;
  }

  // In the village: a button of the open building panel, or a press beside it
  // that closes it; without a panel now and then a building the camera shows.
  bool PlayBuildings(eng::Engine& engine, const std::vector<eng::Button*>& panel) {
    if (!panel.empty() && panel.front()->Owner().Name() == "BesidePanel") {
      if (Draw(kLooksPerBuildingTap) != 0) return false;
      std::vector<eng::Button*> buttons(panel.begin() + 1, panel.end());
      if (Draw(3) == 0 || !TapOneOf(engine, buttons)) Press(engine, kBesideThePanel);
      return true;
    }
    if (Draw(kLooksPerBuildingTap) != 0) return false;
    const eng::WorldSnapshot world = eng::WorldSnapshot::Take();
    if (world.targets.empty()) return false;
    Press(engine, world.targets[Draw(world.targets.size())].screenPoint);
    ++buildingTaps_;
    return true;
  }

  // Taps a button drawn from the list that a finger can reach (not covered
  // by another window); false when none can be.
  bool TapOneOf(eng::Engine& engine, std::vector<eng::Button*> buttons) {
    while (!buttons.empty()) {
      const std::size_t at = Draw(buttons.size());
      if (eng::CanReach(*buttons[at])) {
        Tap(engine, *buttons[at]);
        return true;
      }
      buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return false;
  }

  // Taps the first button of the list that a finger can reach.
  bool TapFirstOf(eng::Engine& engine, const std::vector<eng::Button*>& buttons) {
    for (eng::Button* button : buttons)
      if (eng::CanReach(*button)) {
        Tap(engine, *button);
        return true;
      }
    return false;
  }

  bool TapNamed(eng::Engine& engine, const std::vector<eng::Button*>& buttons, const std::string& name) {
    for (eng::Button* button : buttons)
      if (button->Owner().Name() == name && eng::CanReach(*button)) {
        Tap(engine, *button);
        ++viewTaps_;
        return true;
      }
    return false;
  }

  std::size_t Draw(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  void Tap(eng::Engine& engine, const eng::Button& button) {
    Press(engine, eng::ScreenCenterOf(button.Owner()));
  }
  // A press at a screen point, lifted after the next frame.
  void Press(eng::Engine& engine, eng::Vec2 at) {
    releaseAt_ = at;
    engine.Device().Feed().PointerDown(releaseAt_);
    pendingRelease_ = true;
  }

  std::mt19937_64 rng_;
  Habits habits_;
  int idleLooks_ = 0;
  long frame_ = 0;
  bool pendingRelease_ = false;
  eng::Vec2 releaseAt_{};
  int answers_ = 0;
  int viewTaps_ = 0;
  int answersIn_[4] = {};
  bool seen_[4] = {};
  int landTaps_ = 0;
  int buildingTaps_ = 0;
};

}  // namespace game_test
