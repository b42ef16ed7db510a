/*
 * Turns each state change into a choice of look and copies that look onto the light. Light and
 * look are both checked before the first write, so a look is applied whole or not at all.
 */
#include "presentation/world/LightHandler.h"

#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/Transform.h"

void LightHandler::OnStateChangeCallback(GameStates state) {
  SetData(state);
}

void LightHandler::SetData(GameStates state) {
  ChangeLightSettings(state == GameStates::TYCOON ? _tycoonData.get() : _treeData.get());
}

void LightHandler::ChangeLightSettings(const SO_LightData* data) {
  eng::Light* light = _light.Get();
  if (!light || !data) {
    // When both are missing, only the light is named.
    eng::Log::Warning(
        light ? "LightHandler: the light look is not assigned." : "LightHandler: the light is not assigned.",
        this);
    return;
  }
  light->color = data->lightColor;
  light->GetTransform().SetRotation(eng::Quat::Euler(data->rotation));
  light->intensity = data->lightIntensity;
  light->shadowStrength = data->shadowStrength;
  applied_ = data;
}
