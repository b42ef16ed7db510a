#pragma once
// The first movers of a building that gets them without a purchase: as many
// copies of its first hire template as the base value of its Hire row
// `rowId`, at its spawn point under its parent, with that number stored as
// its hire level under `hireKey`. Without the row or a template nothing is
// made (the level is still stored when the row is there).
#include <string>

class SpawnerBuilding;

void CreateInitialVehicles(SpawnerBuilding& building, const std::string& rowId, const char* hireKey);

// The tutorial's current sub-step is the one the holder's getter names;
// then it is completed and true is returned.
class ITycoonSubStepHolder;
class ITutorialSubstep;
bool CompleteCurrentSubStep(const ITutorialSubstep* (ITycoonSubStepHolder::*step)() const);
