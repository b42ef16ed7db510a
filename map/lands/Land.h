#pragma once
// A land tile of the world map: its id and saved record, the kingdom that
// owns it as the tile shows it, its bordering lands, its shape and border in
// the kingdom's colours, decorations, castle or city picture, label canvas
// and missing-landlord marker. The tile carries out every change of owner:
// the win and loss counters, the resources of a conquest, the reward
// multiplication, the landlord reset and the repaint. The tile with id -1 is
// the synthetic land that a dice-board raid falls back to.
#include <vector>

#include "core/neighbours/ILand.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "map/labels/LandTextHandler.h"
#include "map/lands/RVLandlordTimer.h"

class LandManager;

class Land : public ILand {
 public:
  static constexpr int kSyntheticLandId = -1;
  static constexpr float kPlayerLandScale = 1.03f;

  // Raised at the end of every owner change (the label listens).
  eng::Event<> OnLandChange;

  std::vector<eng::Ref<Land>> _neighbourLandList;
  eng::Ref<eng::SpriteRenderer> _mainSprite;
  eng::Ref<eng::SpriteRenderer> _border;
  eng::Ref<eng::SceneObject> _props;
  eng::Ref<eng::SceneObject> _castle;    // none on lands without a castle picture
  eng::Ref<eng::SceneObject> _cityProp;  // none on lands without a city picture
  eng::Ref<eng::SceneObject> _canvas;    // the label canvas
  eng::Ref<eng::SceneObject> _warningObject;

  // Looks up the land manager, the label canvas's group, the label and the
  // rewarded-landlord timer of this object.
  void OnCreate() override;
  // LoadData, SetKingdomColor, SetScale.
  void OnEnable() override;
  // Begin.
  void OnStart() override;
  // Once, at the tile's start or when the manager makes a map that is not
  // shown yet: as when enabled; clears the record's rewarded landlord,
  // refreshes the label; the synthetic land becomes the manager's LastLand
  // and hides, any other joins the manager's list; then SetWarning (a tile
  // the save has no land for was reported by the manager and is left as it is).
  void Begin();
  // Leaves the manager's list.
  void OnDestroy() override;

  // --- record and owner ---
  int LandID() const override { return _landID; }
  void SetLandID(int id);
  ::KingdomFamily KingdomFamily() const override { return _kingdomFamily; }
  ::KingdomFamily PreviousKingdomFamily() const { return _previousKingdomFamily; }
  // The synthetic land's record, built afresh on every call; any other
  // land's record, looked up by id on first use and kept.
  save::Ptr<LandData> GetLandData() const override;
  // KingdomFamily = the record's Family, or FREE_LAND without a record.
  void LoadData();
  void ChangeLandOwner(::KingdomFamily newKingdom, bool skipResourceChange, bool multiplyReward) override;
  // The tile becomes the player's with that population and money; only the
  // record's owner change runs besides.
  void ChangeLandOwner(double population, double money);
  void SetDeradur();
  // Population and money times the manager's LandTakenRewardMultiplier; the
  // collect hook hears of it.
  void MultiplyTheReward();
  // The record takes the tile's owner (LandData::ChangeLandOwner), when there is a record.
  void SaveData();
  void SetRVLandOwner();
  void RemoveRVLandOwner();
  void CheckRVLandOwner() const;
  bool hasRVLandLord() const;
  LandTextHandler* GetLandTextHandler() const { return _landTextHandler.Get(); }
  RVLandlordTimer* landTimer() const { return _landTimer.Get(); }
  eng::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
  eng::SceneObject* WarningObject() const { return _warningObject.Get(); }

  // --- looks and effects ---
  // Shape and border in the kingdom's colours (white without an entry); the
  // border is drawn only on lands the player does not own.
  void SetKingdomColor();
  // 1.03 on every axis for the player's lands, 1 otherwise.
  void SetScale();
  void UpdateVisuals();
  // Shape and border in the shadow colour; decorations and label canvas hidden.
  void SetLock();
  void SetFree();
  bool IsLocked() const { return _locked; }
  // The marker shows exactly on a player land other than land 1 and the
  // capital that has no landlord; raises OnWarningChange.
  void SetWarning() override;
  bool IsWarningShown() const override;
  void SetLandTakingEffect(::KingdomFamily newKingdom) override;
  void ApplyCanvasEffect() override;
  void PlayScaleAnimation();
  void PlayColorAnimation();
  // Moves the camera onto the transform and holds back map input for 0.85 s
  // (real time), then pulses the transform and, with a castle, its confetti.
  void FocusAndPlayEffect(eng::Transform& target);
  eng::Transform& GetEffectTransform() override;
  eng::Transform* GetCanvasTransform() const;
  eng::Image* GetCanvasImage() const;
  void SetCanvasPosition(eng::Vec3 position);

  // --- neighbours ---
  std::vector<ILand*> NeighbourLandList() const override;
  const std::vector<eng::Ref<Land>>& Neighbours() const { return _neighbourLandList; }
  void SetNeighbours(std::vector<eng::Ref<Land>> neighbours) { _neighbourLandList = std::move(neighbours); }
  bool CheckIsNeighbour(const Land* land) const;
  // The first neighbour of the player other than land 1 and the capital
  // whose record is not shielded; null when there is none.
  Land* GetPlayerLand() const;

 private:
  // The record's part of a conquest: a rival's take costs the land 45 % of
  // its population, the player's take scales it by the map level's factors.
  void ApplyConquestResources(LandData& record, ::KingdomFamily newKingdom);
  LandManager* Manager() const;
  void SendCollect(double coin, double population) const;

  int _landID = 0;
  bool _begun = false;
  ::KingdomFamily _kingdomFamily = ::KingdomFamily::FREE_LAND;
  ::KingdomFamily _previousKingdomFamily = ::KingdomFamily::FREE_LAND;
  bool _locked = false;
  eng::Ref<LandManager> _landManager;
  eng::Ref<eng::CanvasGroup> _canvasGroup;
  eng::Ref<LandTextHandler> _landTextHandler;
  eng::Ref<RVLandlordTimer> _landTimer;
  mutable save::Ptr<LandData> _landData;
};
