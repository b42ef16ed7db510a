#pragma once
// Whether the village tutorial stands at the sub-step in which the player
// watches the first hand cart drive: the movers then drive at a fixed speed
// and every loading bar lasts a fixed time. False while the tutorial or its
// sub-steps are not there.
bool IsHandCartWatchSubStep();
