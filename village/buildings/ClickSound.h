#pragma once
// The interface's "Click" sound, played by the buildings' taps.
void PlayClickSound();
