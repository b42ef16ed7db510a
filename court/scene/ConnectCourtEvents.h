#pragma once
// The court's events that earlier parts of the game follow through their
// seams: when a decision pop-up closes, the play-time counters count the
// answered question and the kingdom's per-second labels refresh; the
// family view's low-income timer queues its card through the decision engine.
#include "core/scene/BuildCoreObjects.h"
#include "presentation/scene/BuildPresentationObjects.h"

void ConnectCourtEvents(CoreObjects& core, PresentationObjects& view);
