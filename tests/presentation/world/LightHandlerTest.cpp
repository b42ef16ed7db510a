/*
 * Checks that the scene light takes the village look in the tycoon state and the tree look in the
 * other states visited. One test drives real state changes and compares the light after each; the
 * other calls the handler directly with its look or its light taken away.
 */
#include "presentation/world/LightHandler.h"

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/testing/TestWorld.h"
#include "presentation/scene/BuildSceneLight.h"
#include "tests/presentation/StateMachineRig.h"

namespace {

using S = GameStates;

// Colour, intensity and shadow strength must match exactly because they are plain copies; the
// rotation passes through Euler angles and a quaternion, so it gets a tolerance of 0.01 in the
// angle between the two.
bool Looks(const eng::Light& light, const SO_LightData& look) {
  const float angle = eng::Quat::Angle(light.GetTransform().Rotation(), eng::Quat::Euler(look.rotation));
  return light.color == look.lightColor && light.intensity == look.lightIntensity &&
         light.shadowStrength == look.shadowStrength && angle < 0.01f;
}

TEST(LightHandler, TheVillageLookOnlyInTycoon) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  GameStateManager& states = presentationtest::AddStateMachine(scene);
  SceneLightObjects built = BuildSceneLight(scene);
  const SO_LightData& tree = *built.handler._treeData;
  const SO_LightData& village = *built.handler._tycoonData;
  EXPECT_TRUE(Looks(built.light, tree)) << "the scene opens in the tree look";
  w.Frames(2);
  ASSERT_EQ(states.GetCurrentGameState(), S::TREE_VIEW);
  // TYCOON comes between the other states, so the look is checked on entering the village and on
  // leaving it.
  for (S state :
       {S::TYCOON, S::MAP_VIEW, S::TYCOON, S::ROLL_DICE, S::TYCOON, S::TREE_VIEW, S::TYCOON, S::PAUSE}) {
    states.ChangeState(state);
    const bool inVillage = state == S::TYCOON;
    EXPECT_TRUE(Looks(built.light, inVillage ? village : tree)) << GameStateFactory::Name(state);
  }
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning), 0) << w.Logs().Dump();
}

TEST(LightHandler, AMissingLookOrLightChangesNothing) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  SceneLightObjects built = BuildSceneLight(scene);
  built.light.intensity = 0.3f;
  built.handler._tycoonData.reset();
  built.handler.SetData(S::TYCOON);
  EXPECT_FLOAT_EQ(built.light.intensity, 0.3f);
  // The tree look is still present here, so the second warning stems from the missing light alone.
  built.handler._light.Reset();
  built.handler.SetData(S::TREE_VIEW);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning), 2) << w.Logs().Dump();
}

}  // namespace
