#pragma once
// Puts the toast message into the game scene unless one is kept from an
// earlier scene: the canvas "ToastCanvas" (above every other canvas, kept
// across scene loads) with the panel "ToastPanel" (its label "ToastText")
// and the spinner "ActivityIndicator". The toast never catches a tap.
#include "engine/scene/Scene.h"
#include "presentation/toast/Toast.h"

// The toast of the game: the one kept from an earlier scene, or the new one.
Marrowby::Toast& BuildToast(eng::Scene& scene);
