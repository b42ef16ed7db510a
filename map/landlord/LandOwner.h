#pragma once
// The landlord slot of a player land, a cabinet post of the map: it shows the
// land's saved landlord (portrait, name, age and attributes) or the empty
// slot, opens the member list for a land (topped up with spare candidates),
// posts the picked member (whose record then lives on that land) and
// removes him again when fired or dead, and starts a rewarded landlord on
// the land. Each change refreshes the land's markers and raises
// OnLandOwnerAssigned. One slot serves whichever land it is handed.
#include <string>

#include "core/neighbours/ILandOwner.h"
#include "court/ministers/Minister.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class Land;

class LandOwner : public Minister, public ILandOwner {
 public:
  // Raised after every posting and removal (the court raises it too when a
  // new king frees his lands).
  static inline eng::ProcessStatic<eng::Event<>>& OnLandOwnerAssigned = ILandOwner::OnOwnerAssigned;
  // A rewarded landlord started.
  static inline eng::ProcessStatic<eng::Event<>> OnRVLandOwnerAssigned{};

  eng::Ref<Land> SelectedLand;
  eng::Ref<eng::TextLabel> TitleText;
  eng::AssetRef<TextSO> FireText;

  // The slot for SelectedLand: the assigned face for a living landlord, the
  // empty face otherwise (a landlord not found or dead is removed first).
  void OnDataLoaded() override;
  // The saved landlord leaves: his record back to land 1, none saved, the
  // markers refreshed, the empty face, OnLandOwnerAssigned.
  void RemoveMinister() override;

  save::Ptr<NodeData> MinisterSaveData() const override;
  void SetMinisterSaveData(save::Ptr<NodeData> holder) override;
  bool IsUnlocked() const override { return true; }
  void SetIsUnlocked(bool) override {}
  float UnlockLimit() const override { return 0; }
  std::string MinisterTitleName() const override { return "Land Owner"; }
  ::MinisterType MinisterType() const override { return ::MinisterType::Economy; }
  eng::TextLabel* AdditionText() const override { return nullptr; }
  eng::TextLabel* LockedDescriptionText() const override { return nullptr; }
  // The landlord's record moves to the land; his death is followed.
  void ApplyAssignEffects() override;
  // His record moves back to land 1; his death is no longer followed.
  void ApplyRemoveEffects() override;

  // At once (not a frame later): OnDataLoaded; follows the rewarded
  // landlord's start and shows its face exactly while the land has one.
  void OnEnable() override;
  void OnDisable() override;

  // Shows the member, saves his record (a spare candidate's own record) as
  // the land's landlord, moves it there, refreshes the markers and raises
  // OnLandOwnerAssigned; no appointment is counted.
  void AssignMinister(Character& character) override;
  // The member list for a land; the pick takes the slot.
  void OnAssignedButtonClicked() override;
  // The post's fire question, its description replaced by FireText.
  void OnFirePanelOpened() override;
  // A rewarded landlord starts on SelectedLand.
  void OnRVLandlordAdded();
  void OnLandOwnerDead();

  // The live figure of a saved member: the tree's node, else the spare candidate made for that record.
  static Character* _FindCharacterForOwnerData(const save::Ptr<NodeData>& owner);

 private:
  save::Ptr<LandData> SelectedLandData() const;
  void RefreshWarnings();
  void ShowRewardedState();
  void WatchDeath(Character* member);
  void StopWatchingDeath();

  eng::Ref<Character> _deathWatched;
  bool _subscribed = false;
};
