#pragma once
// The map's timed offers in a game scene: the object "MapOfferManager" with
// its "OfferParent", and for every land of the designer's MapOffers.json one
// hidden offer object per kind ("MoneyOffer <id>", "PopulationOffer <id>"),
// a world canvas over the land with the offer's caption, the button
// "OfferButton" (its caption shows the amount), the countdown "Timer" and its
// "Fill". The rewarded buttons themselves are added by the advertising
// services (BuildMapOfferButtons).
#include <filesystem>

#include "engine/scene/Scene.h"
#include "map/offers/MapOfferManager.h"

MapOfferManager& BuildMapOffers(eng::Scene& scene, const std::filesystem::path& offersFile);
