#pragma once
// The adoption offer of the family view: on a timer that runs only while the
// family view is shown, a gifted child is offered on a button and a pop-up;
// watching a rewarded advertisement adds it to the family with the stats it
// was offered with. Players of A/B group 0 never see the offer.
//
//   WaitingStartDelay --startActiveDelay--> Active --offerStayDelay or claim-->
//   WaitingRepeatDelay --repeatDelay--> Active --> ...
//
// Nothing of the offer is saved: every launch starts with the start delay.
#include <optional>

#include "core/singleton/Singleton.h"
#include "court/adopt/HeirData.h"
#include "court/adopt/RvOfferState.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class AdoptHeirManager : public Singleton<AdoptHeirManager> {
 public:
  static constexpr float kPopupCheckInterval = 2;

  eng::Ref<eng::SceneObject> offerPopup;
  eng::Ref<eng::Button> canvasButton;
  eng::Ref<eng::Image> _buttonImage;
  eng::Ref<eng::Image> _popupImage;
  eng::Ref<eng::TextLabel> _nameText;
  eng::Ref<eng::TextLabel> _ageText;
  eng::Ref<eng::TextLabel> _iqText;
  eng::Ref<eng::TextLabel> _influenceText;
  eng::Ref<eng::TextLabel> _militaryText;

  std::optional<HeirData> _pendingHeir;
  float startActiveDelay = 120;
  float repeatDelay = 600;
  float offerStayDelay = 60;
  RvOfferState currentState = RvOfferState::WaitingStartDelay;
  float timer = 0;
  float popupCheckTimer = kPopupCheckInterval;
  bool isFirstTime = true;

  void OnStart() override;
  void OnUpdate() override;

  // The offer button: shows the pop-up while an offer is active.
  void OpenPopup();
  // The advertisement was watched: the heir joins the family, then the
  // repeat delay runs (also when there is no ruler to adopt it).
  void OnRewardClaimed();
  void EnterStartDelay();

  void InitialiseTimers();
  void SetupButtons();
  void CheckFirstTimeOfferActive();
  void ActivateOffer();
  void MoveToRepeatDelay();
  void CreateRandomChild();
  HeirData GenerateRandomHeirData() const;
  void SetUI(const HeirData& heir);

  // Whether the player's A/B group has the offer (every group but 0).
  static bool IsOfferGroup();

 private:
  void ShowButton(bool shown);
  void ShowPopup(bool shown);
};
