#pragma once
// One post of the cabinet on the administration view (and, on the map, the
// base of a land's landlord slot): its three faces Locked, Empty and
// Assigned, the pick of a holder from the member selection panel, the
// holder's portrait and attributes, the fire confirmation and the effects a
// holder gets and loses. The holder is the saved record of the post
// (MinisterSaveData), shared with the family.
#include <memory>
#include <string>

#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "court/family/CharacterTitles.h"
#include "court/ministers/IMinisterController.h"
#include "court/ministers/MinisterState.h"
#include "court/ministers/MinisterType.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class Character;
class CharacterSelectionCanvasHandler;

class Minister : public eng::Component, public IMinisterController {
 public:
  // Raised one frame after a post was filled, and one frame after it was vacated.
  static inline eng::ProcessStatic<eng::Event<>> OnMinisterAdded{};
  static inline eng::ProcessStatic<eng::Event<>> OnMinisterRemove{};

  // The three faces.
  eng::Ref<eng::SceneObject> AssignedState;
  eng::Ref<eng::SceneObject> EmptyState;
  eng::Ref<eng::SceneObject> LockedState;
  // Used by the landlord slot only.
  eng::Ref<eng::SceneObject> rvLandOwnerState;
  eng::Ref<CharacterSelectionCanvasHandler> _characterSelectionCanvasHandler;
  // The holder on screen; it keeps the former holder after a vacancy.
  eng::Ref<Character> SelectedCharacter;
  eng::Ref<eng::SceneObject> FirePanel;
  eng::Ref<eng::Button> FireMinisterButton;
  eng::Ref<eng::TextLabel> FireMinisterDescription;
  eng::Ref<eng::Image> Icon;
  eng::Ref<eng::Image> IconBG;
  eng::Ref<eng::TextLabel> NameText;
  eng::Ref<eng::TextLabel> AgeText;
  eng::Ref<eng::TextLabel> IQText;
  eng::Ref<eng::TextLabel> InfluenceText;
  eng::Ref<eng::TextLabel> MilitaryText;

  Minister();
  ~Minister() override;

  // ---- the controller's operations ----
  // Locked: the lock text. Unlocked without a holder: Empty. With a holder
  // alive in the family: Assigned with its effects; otherwise the post is
  // vacated (a holder who died while the post was not shown).
  void OnDataLoaded() override;
  // Vacates the post: the former holder loses the effects, the saved holder
  // becomes none, a post that was not already Empty counts a firing (saved
  // count and analytics event), then Empty; OnMinisterRemove one frame later.
  void RemoveMinister() override;
  bool IsUnassigned() const override;

  // ---- what each post says about itself ----
  virtual save::Ptr<NodeData> MinisterSaveData() const = 0;
  virtual void SetMinisterSaveData(save::Ptr<NodeData> holder) = 0;
  virtual bool IsUnlocked() const = 0;
  virtual void SetIsUnlocked(bool unlocked) = 0;
  // The total population that unlocks the post.
  virtual float UnlockLimit() const = 0;
  virtual std::string MinisterTitleName() const = 0;
  virtual ::MinisterType MinisterType() const = 0;
  virtual eng::TextLabel* AdditionText() const = 0;
  virtual eng::TextLabel* LockedDescriptionText() const = 0;
  virtual void ApplyAssignEffects() = 0;
  virtual void ApplyRemoveEffects() = 0;

  // One frame after the post is shown, OnDataLoaded (so the posts refresh
  // every time the cabinet opens).
  void OnEnable() override;

  // Shows the member, makes its saved record the holder, applies the
  // effects, counts the appointment (saved count and analytics event);
  // OnMinisterAdded one frame later.
  virtual void AssignMinister(Character& character);
  // The Empty face's button: the selection panel opens with the candidates
  // for a post, and AddMinisterEffect waits for the pick.
  virtual void OnAssignedButtonClicked();
  // The Assigned face's fire button: the confirmation's button is rebound to
  // close the confirmation and vacate the post, and the question is written.
  virtual void OnFirePanelOpened();
  // The member picked on the selection panel takes the post.
  virtual void AddMinisterEffect();
  // Portrait, background colour, name, age and attributes of the member.
  virtual void DisplayMinister(Character& character);

  void SetState(MinisterState* newState);
  MinisterState* GetState() const { return currentState; }
  // "Reach <color=orange>Prestige 2</color> to unlock" at prestige level 1,
  // else "Reach <color=green>" limit "</color><color=orange> Population</color> to unlock".
  void SetLockText();
  // Hides the fire confirmation.
  void CloseFireButtonObject();
  // Vacates the post (not used by the game: a dead holder leaves at the next OnDataLoaded).
  void OnMinisterDead();

  ::LockedState& Locked() { return *locked_; }
  ::EmptyState& Empty() { return *empty_; }
  ::AssignedState& Assigned() { return *assigned_; }

 protected:
  // The effects every post shares: the post's badge and a job with the
  // post's title on the holder, the addition label, and the holder's
  // per-second sources' additions (only those the post adds to).
  void ApplyPostEffects(TitleType badge, const std::string& additionText, const int* incomeAddition,
                        const int* populationAddition);
  // Badge off, the same additions back to 0, no job.
  void RemovePostEffects(TitleType badge, bool incomeAddition, bool populationAddition);

  MinisterState* currentState = nullptr;

 private:
  std::unique_ptr<::LockedState> locked_;
  std::unique_ptr<::EmptyState> empty_;
  std::unique_ptr<::AssignedState> assigned_;
};
