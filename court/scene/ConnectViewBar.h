#pragma once
// Connects the view bar to the court: the bar greys out while a decision
// card sequence runs and while the must-choose-a-king prompt is open. The
// teaser card's switch button sets the decision engine's view timers and
// focuses the camera on its selected land.
#include "presentation/scene/BuildViewBar.h"
#include "presentation/viewbar/SwitchButtonHandler.h"

void ConnectViewBar(ViewBarObjects& bar);
void ConnectSwitchButton(SwitchButtonHandler& switcher);
