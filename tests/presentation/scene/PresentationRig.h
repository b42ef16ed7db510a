#pragma once
// The game scene's core and presentation objects for the tests of the
// interface: a scene "GameScene" built by BuildCoreObjects and
// BuildPresentationObjects (and whatever `more` adds), after one frame of
// creation and start steps. A new game waits in MAIN_MENU.
//
//   eng::testing::TestWorld w;
//   PresentationRig b = PresentationRig::Build(w);
//   b.To(GameStates::LEVEL_FAIL);
#include <functional>

#include "engine/testing/TestWorld.h"
#include "presentation/scene/BuildPresentationObjects.h"

struct PresentationRig {
  CoreObjects core;
  PresentationObjects view;

  UIManager& ui() { return view.canvases.ui; }
  HudObjects& hud() { return view.hud; }
  void To(GameStates state) { core.states.ChangeState(state); }

  static PresentationRig Build(eng::testing::TestWorld& w,
                               const std::function<void(eng::Scene&, PresentationRig&)>& more = {}) {
    eng::Scene& scene = w.NewScene("GameScene");
    CoreObjects core = BuildCoreObjects(scene);
    PresentationObjects view = BuildPresentationObjects(scene, core);
    PresentationRig rig{core, view};
    if (more) more(scene, rig);
    w.Frames(1);
    return rig;
  }
};
