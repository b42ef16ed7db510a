#pragma once
// The object pools of the effects and the screen effects manager. Root
// object "PoolingManager" with one template per pooled kind (spend, collect
// and dice bursts; income texts, which the village's rising texts take),
// their idle objects kept under the root object "PooledEffects"; root canvas "EffectsCanvas" (over
// everything, no widgets) with the spend and collect parents, the confetti emitter, the hidden
// not-enough-money message "NoMoreMoneyText" and the hidden "TapAndHold"
// hint; root object "VFXManager". The HUD's and the stage panels' buttons get
// the press-scale effect.
#include <map>
#include <string>

#include "core/pooling/PoolingManager.h"
#include "engine/scene/Scene.h"
#include "presentation/effects/VFXManager.h"
#include "presentation/localization/TextSO.h"
#include "presentation/scene/BuildCanvases.h"
#include "presentation/scene/BuildHud.h"

struct EffectsObjects {
  Wrenfall::PoolingPlugin::PoolingManager& pools;
  VFXManager& vfx;
  eng::SceneObject& canvas;
};

EffectsObjects BuildEffects(eng::Scene& scene, HudObjects& hud, CanvasObjects& canvases,
                            const std::map<std::string, eng::AssetRef<TextSO>>& texts);
