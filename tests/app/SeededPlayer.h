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
#include "engine/ui/UiReach.h"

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

  // How the player plays: whether it changes views at will (otherwise it
  // keeps to the family view and leaves it only when the game stands still),
  // and whether it always takes a decision card's first answer instead of a
  // random one (other windows it answers at random either way).
  struct Habits {
    bool changesViews = true;
    bool takesFirstAnswer = false;
  };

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

 private:
  // The name of the canvas (the root object) the widget is drawn on.
  static std::string CanvasOf(const eng::SceneObject& o) {
    const eng::Transform* t = &o.GetTransform();
    while (t->Parent()) t = t->Parent();
    return t->Owner().Name();
  }
  static bool AsksForAnswer(const std::string& canvas) {
    return canvas == "ActionCanvas" || canvas == "CharacterSelectionCanvas" ||
           canvas == "GenderSelectionCanvas";
  }
  static bool UnderViewBar(const eng::SceneObject& o) { return CanvasOf(o) == "StateSelectionCanvas"; }

  void Look(eng::Engine& engine) {
    std::vector<eng::Button*> answers, views;
    for (eng::Button* button : eng::FindObjectsOfType<eng::Button>()) {
      if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
      if (AsksForAnswer(CanvasOf(button->Owner())))
        answers.push_back(button);
      else if (UnderViewBar(button->Owner()))
        views.push_back(button);
    }
    if (!answers.empty()) {
      idleLooks_ = 0;
      const bool card = CanvasOf(answers.front()->Owner()) == "ActionCanvas";
      if (habits_.takesFirstAnswer && card ? TapFirstOf(engine, answers) : TapOneOf(engine, answers))
        ++answers_;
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
    releaseAt_ = eng::ScreenCenterOf(button.Owner());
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
};

}  // namespace game_test
