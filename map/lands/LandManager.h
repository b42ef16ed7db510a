#pragma once
// The world map's lands: one tile per saved land, made when the scene starts
// and joined to its neighbours by the designer's borders, the capital's id
// (60 in A/B group 2, else 38, fixed when the save is loaded), the player's
// lands and the tiles' warning markers.
#include <vector>

#include "core/neighbours/ILandManager.h"
#include "core/save/MapData.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "map/lands/Land.h"
#include "map/lands/LandBorders.h"

class LandManager : public Singleton<LandManager>, public ILandManager {
 public:
  static constexpr int kCapitalId = 38;
  static constexpr int kCapitalIdGroup2 = 60;

  int _capitalId = kCapitalId;
  std::vector<eng::Ref<Land>> landList;
  // Which lands border each other (scene data, set before the scene starts).
  LandBorders borders;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnGameDataLoaded();

  void CheckAllLandWarnings() override;
  ILand* GetMainLand() const override;
  std::vector<ILand*> GetLandList(KingdomFamily family) const override;
  ILand* GetLastOwnedLand() const override;
  ILand* GetLandFromLandData(const LandData* landData) const override;
  std::vector<ILand*> LandList() const override;
  int CAPITAL_ID() const override { return _capitalId; }
  // The map's must-choose-a-king prompt comes with the map's panels.
  void ActivateForceKingUI() override {}

 private:
  // The kings of a new map, named and portrayed by the court's generators.
  static void CreateKings(MapData& map);
  // Each tile's neighbour list from the borders, in their order; a border
  // with a land the map lacks is reported and skipped.
  void LinkNeighbours();
  Land* Find(int id) const;

  bool _subscribed = false;
};
