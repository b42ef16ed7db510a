#pragma once
// Puts the stone chain of the layout (StoneChainLayout) into the village:
// the stone yard's carriage gate and stone-cutting gate (trigger volumes
// "CarriageGate" and "StoneCuttingGate" under the village object, each with
// its barrier arm and its hidden "TrafficStop"), its cranes, dump heap and
// brick stacks; the stone cutting's loading and drop points
// ("StoneCutting_CollectionPoint", "StoneCutting_DropPoint"); and the
// golden wagon's spawner "GoldenCarriageHandler" with its wagon template,
// whose world canvas "Offer" carries the offer button and its amount.
// StoneChainMoverTemplate gives the hire templates of the chain's movers by
// their names in the village template: the six rubble carts, "StoneCart"
// and "OrderCart".
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/scene/BuildRoadGraph.h"
#include "village/scene/StoneChainLayout.h"

// Null for a name that is no mover of the stone chain.
std::shared_ptr<eng::ObjectTemplate> StoneChainMoverTemplate(const StoneChainLayout& layout,
                                                             const std::string& name);

void BuildStoneChain(eng::Scene& scene, eng::SceneObject& village,
                     const std::vector<UpgradeableBuilding*>& buildings, const RoadGraph& roads,
                     const StoneChainLayout& layout);
