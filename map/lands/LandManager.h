#pragma once
// The world map: made at start from the map template, whose tiles bind to
// their saved lands and join the manager's list; the capital's id (16 until
// the save is loaded, then 60 in A/B group 2 and 38 otherwise); the
// questions other parts ask about sets of lands; the lock of the lands above
// the current map stage; the map shown exactly in the map view; and the
// rival captures, one each time the capture timer allows it, 2 s after the
// next decision card closes.
#include <vector>

#include "core/neighbours/ILandManager.h"
#include "core/save/MapData.h"
#include "core/singleton/Singleton.h"
#include "core/state/GameStateFactory.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "map/lands/Land.h"

class LandManager : public Singleton<LandManager>, public ILandManager {
 public:
  static constexpr int kCapitalIdAtStart = 16;
  static constexpr int kCapitalId = 38;
  static constexpr int kCapitalIdGroup2 = 60;
  static constexpr float kDefaultRewardMultiplier = 3;

  // Scene data.
  eng::AssetRef<eng::ObjectTemplate> _mapPrefab;
  eng::Ref<eng::SceneObject> _stateInfoCanvas;
  eng::Ref<eng::SceneObject> _forceKingUI;
  bool IsWinTextActive = false;

  eng::Ref<Land> LastCapturedLand;
  float LandTakenRewardMultiplier = kDefaultRewardMultiplier;

  // Registers and follows the save's loading.
  void OnCreate() override;
  // Follows the stage and the decision cards, gives the kingdoms their kings
  // and makes the map.
  void OnStart() override;
  void OnDestroy() override;
  void OnGameDataLoaded();
  // Locks the tiles above the level and frees the others.
  void OnLandLevelChanged(LandLevel level);
  // A decision card closed: refreshes the warnings and, when a rival
  // capture is due, tries one 2 s later (real time) if the map is still shown
  // and no pop-up is open.
  void OnActionPopUpClosed();
  // The map is shown exactly in the map view; entering it runs the lock pass
  // three frames later.
  void OnStateChange(GameStates state);

  eng::SceneObject* Map() const { return _map.Get(); }
  Land* LastLand() const { return _lastLand.Get(); }
  void SetLastLand(Land* land) { _lastLand = land; }
  void AddToList(Land* land);
  void RemoveFromList(Land* land);

  // --- land queries (new lists in list order) ---
  std::vector<ILand*> LandList() const override;
  const std::vector<eng::Ref<Land>>& Tiles() const { return _landList; }
  std::vector<ILand*> GetLandList(KingdomFamily family) const override;
  std::vector<Land*> GetOurLands() const;
  std::vector<Land*> GetRemainingLandList(KingdomFamily family) const;
  std::vector<Land*> GetRemainingExceptFreeLandLandList(KingdomFamily family) const;
  ILand* GetMainLand() const override;
  ILand* GetLandFromLandData(const LandData* landData) const override;
  ILand* GetLastOwnedLand() const override;
  bool IsNeighbourToOurKingdom(const Land* land) const;
  // Rival lands (not the player's, BRIGHTWIND's, DREADMIRE's or free) on an
  // opened stage that border a player land.
  std::vector<Land*> GetValidNeighboringLands() const;
  // The kingdom of a valid neighbouring land drawn by the engine's generator; DERADUR when none.
  KingdomFamily GetRandomDeradurNeighbour() const override;
  // The valid neighbouring land whose kingdom has the fewest people (the
  // first on a tie); DERADUR when none.
  KingdomFamily GetWeakestDeradurNeighbour() const;
  // The neighbours of the player's lands, each once where the walk first
  // meets it, on an opened stage: without the player's and free lands / with free lands.
  std::vector<Land*> GetHostileNeighborLands() const;
  std::vector<Land*> GetHostileNeighborLandsFreeLandIncluded() const;

  // --- operations ---
  void CheckAllLandWarnings() override;
  int CAPITAL_ID() const override { return _capitalId; }
  // One rival capture when it is due; true when a land changed hands.
  bool SetRandomAICapture();
  bool SetRandomAICaptureFast();
  void SetLandTakenMultiplier();
  // The conquest factors of the map's current level; 1 (reported) when the content lacks one.
  float GetFreeLandMoney() const;
  float GetFreeLandPopulation() const;
  float GetEnemyLandMoney() const;
  float GetEnemyLandPopulation() const;
  void OnInfoPanelClicked();
  void ActivateForceKingUI() override;
  // Back to the family view, and the family tree hears that the panel closed.
  void ForceAssignKing();
  void LogTest() const;
  void CaptureAllLAnds();
  void AddMoneyPerSec(std::int32_t amount);
  void AddPopulationPerSec(std::int32_t amount);

 private:
  // The kings of a new map, named and portrayed by the court's generators.
  static void CreateKings(MapData& map);
  void CreateMap();
  void LockPass(LandLevel level);
  std::vector<Land*> HostileWalk(bool keepFreeLands) const;
  bool Capture();
  Land* Find(int id) const;

  int _capitalId = kCapitalIdAtStart;
  eng::Ref<eng::SceneObject> _map;
  std::vector<eng::Ref<Land>> _landList;
  eng::Ref<Land> _lastLand;
  bool _subscribedLoad = false;
  bool _subscribedPlay = false;
};
