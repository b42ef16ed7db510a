/*
 * Waits one second of real time, then loads the scene by name.
 */
#include "core/boot/ABSwitch.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

eng::Routine ABSwitch::LoadGame() {
  co_await eng::WaitRealSeconds(1);
  eng::Engine::Current().Scenes().LoadScene("GameScene");
}
