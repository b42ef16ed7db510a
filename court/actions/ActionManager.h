#pragma once
// The decision engine of the court. It runs one card timer for each of the
// family, map and village views; when the current view's timer expires a
// queued card goes first, otherwise a raid card may fire, otherwise it picks
// a subject and a card (the opening list in order, then a weighted choice
// between the member's life cards and one role card). It owns the decision
// pop-up with its question and result faces, shows cards that other parts
// raise at once or queue, and runs the choice of a new ruler.
//
// Its steps live in several files: ActionManager.cpp (timers, queues, the
// raid card, the views' entry), ActionManagerChoice.cpp (subject and card),
// ActionManagerPopUp.cpp (the pop-up), ActionManagerRaised.cpp (raised and
// queued cards, succession) and ActionManagerMap.cpp (the map view's cards,
// their lands and the enemy attack).
#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "core/save/SaveTypes.h"
#include "core/singleton/Singleton.h"
#include "core/state/GameStateFactory.h"
#include "court/actions/ActionCamera.h"
#include "court/cards/ActionContainer.h"
#include "court/cards/ActionLevel.h"
#include "court/cards/ActionSO.h"
#include "court/cards/KingdomAction.h"
#include "court/cards/MapQueueContainer.h"
#include "court/cards/OptionSO.h"
#include "court/cards/OutcomeSO.h"
#include "court/cards/TreeQueueContainer.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class Character;
class CharacterData;
class CharacterSelectionCanvasHandler;
class ILand;
class NodeData;
class OptionHandler;
class StatLineHandler;

class ActionManager : public Singleton<ActionManager> {
 public:
  // ---- events ----
  // A card sequence starts (before the camera moves).
  static inline eng::ProcessStatic<eng::Event<>> OnActionPopUpSequenceStart{};
  // The pop-up has been shown.
  static inline eng::ProcessStatic<eng::Event<>> OnActionPopUpSequenceEnd{};
  // The pop-up was hidden (once at an answer, once more at the OK of a result).
  static inline eng::ProcessStatic<eng::Event<>> OnActionPopUpClosed{};
  // The map view's one-second pulse.
  static inline eng::ProcessStatic<eng::Event<>> OnMapResourceGeneration{};

  // ---- queues and card lists (scene data) ----
  std::queue<TreeQueueContainer> ActionQueueTree;
  std::queue<MapQueueContainer> ActionQueueMap;
  std::queue<TreeQueueContainer> ActionQueueTycoon;
  std::vector<ActionContainer> SettledList;
  std::vector<ActionContainer> MapSettledList;
  std::vector<ActionContainer> RaidEventActionList;
  std::vector<ActionContainer> TycoonActionList;
  std::vector<eng::AssetRef<ActionSO>> ActionList;
  ::KingdomAction KingdomAction;
  std::vector<ActionContainer> MapActionList;
  std::vector<ActionContainer> MapOwnerActionList;
  std::vector<ActionContainer> MapAttackList;
  std::vector<ActionContainer> Tree_MapActionList;
  std::vector<ActionContainer> Map_TreeActionList;
  std::vector<ActionContainer> FamilyCutAction;
  std::vector<ActionContainer> LowIncomeAction;
  eng::AssetRef<ActionSO> MapAttackSuccessEvent;
  eng::AssetRef<ActionSO> MapAttackFailEvent;
  eng::AssetRef<ActionSO> _missionActivationEvent;
  eng::AssetRef<ActionSO> LandAttackSuccessAction;
  eng::AssetRef<ActionSO> LandAttackFailAction;
  eng::AssetRef<ActionSO> LandAttackFailEnemyHelpAction;
  eng::AssetRef<ActionSO> LandAttackFailKingDieAction;
  eng::AssetRef<ActionSO> LoanAction;
  // Set once the village may be activated (read by the village's population manager).
  bool ActivateTycoon = false;

  // ---- the current card ----
  eng::Ref<Character> SelectedCharacter;
  eng::Ref<ILand> SelectedLand;
  // The player's land that a prepared enemy attack targets.
  eng::Ref<ILand> EnemyChosenLand;
  eng::AssetRef<ActionSO> SelectedAction;
  // The last card shown through the counted path.
  eng::AssetRef<ActionSO> PreviousAction;
  eng::AssetRef<OptionSO> SelectedOption;
  eng::AssetRef<OutcomeSO> SelectedOutcome;
  bool MissionPriority = false;

  // ---- timers and choice state ----
  int _raidEventFrequency = 15;
  bool _isMapTutorialActive = false;
  bool _ownEvent = true;
  float _timeCounter = 4;
  float _mapTimeCounter = 4;
  float _tycoonTimeCounter = 4;
  float _resourceTimer = 0;
  float _eventRaiseThreshold = 6.5f;
  bool useCoroutine = false;
  bool _babyIsMale = false;
  eng::Ref<Character> _previousCharacter;
  std::vector<ActionType> _availableActionType{ActionType::ECONOMY, ActionType::POPULATION,
                                               ActionType::HAPPINESS, ActionType::SPECIAL};
  ActionType _cachedActionType = ActionType::ECONOMY;
  eng::Ref<CharacterSelectionCanvasHandler> _characterSelectionCanvasHandler;

  // ---- the pop-up (scene references) ----
  double SavedMoney = 0;
  double SavedPopulation = 0;
  eng::Ref<eng::SceneObject> _actionPopUpObject;
  eng::Ref<eng::Image> _actionBG;
  eng::Ref<eng::TextLabel> _titleText;
  eng::Ref<eng::TextLabel> _descriptionText;
  eng::Ref<eng::SceneObject> _diceIcon;
  eng::Ref<eng::SceneObject> _kingdomIcon;
  eng::Ref<eng::Image> _kingdomIconImage;
  eng::Ref<eng::Image> _warIconImageRigth;
  eng::Ref<eng::Image> _warIconImageLeft;
  eng::AssetRef<eng::Sprite> _actionDeathSprite;
  eng::AssetRef<eng::Sprite> _actionTycoonOnboardingSprite;
  eng::AssetRef<eng::Sprite> _actionNormalSprite;
  eng::AssetRef<eng::Sprite> _kingdomSprite;
  eng::AssetRef<eng::Sprite> _kingdomAttackSprite;
  eng::Ref<eng::SceneObject> _statsArea;
  eng::Ref<eng::SceneObject> _persecArea;
  eng::Ref<eng::SceneObject> _incomePerSec;
  eng::Ref<eng::SceneObject> _populationPerSec;
  eng::Ref<eng::TextLabel> _incomePerSecText;
  eng::Ref<eng::TextLabel> _populationPerSecText;
  eng::Ref<StatLineHandler> _iqStatLine;
  eng::Ref<StatLineHandler> _influenceStatLine;
  eng::Ref<StatLineHandler> _militaryStatLine;
  eng::Ref<eng::VerticalLayoutGroup> _descriptionVerticalLayout;
  eng::Ref<eng::Transform> _descriptionTextTransform;
  eng::Ref<eng::Transform> _optionParent;
  eng::Ref<eng::Transform> _peopleParent;
  eng::AssetRef<eng::ObjectTemplate> _optionPrefab;
  eng::AssetRef<eng::ObjectTemplate> _peopleImagePrefab;
  eng::AssetRef<eng::ObjectTemplate> _valuePrefab;
  eng::AssetRef<eng::ObjectTemplate> _relationPrefab;
  // Row icons by index: 0 money, 1 population, 2 happiness, 6 dice.
  std::vector<eng::AssetRef<eng::Sprite>> _actionIcons;
  std::string _greenColorCode = "#0E9C1D";
  std::string _redColorCode = "#FB3131";
  eng::Ref<eng::SceneObject> _switchObject;
  bool hasRVOption = false;
  eng::AssetRef<TextSO> totalMoney, money, totalPopulation, population, totalDiceText, diceText,
      totalHappiness, happiness, jobOfferText;

  // ---- the parts of the scene the engine calls (installed by the builders) ----
  ActionCamera Camera;

  // ---- timers and views ----
  float TimeCounter() const { return _timeCounter; }
  void SetTimeCounter(float v) { _timeCounter = v; }
  float MapTimeCounter() const { return _mapTimeCounter; }
  void SetMapTimeCounter(float v) { _mapTimeCounter = v; }
  float TycoonTimeCounter() const { return _tycoonTimeCounter; }
  void SetTycoonTimeCounter(float v) { _tycoonTimeCounter = v; }
  float EventRaiseThreshold() const { return _eventRaiseThreshold; }

  // The handler of the current view with that step (nothing while a pop-up is open).
  void Tick(float step);
  void OnTreeState();
  void OnMapState();
  void OnTycoonState();
  void OnGameStateChange(GameStates state);
  void OnMapAttackTutorialStart() { _isMapTutorialActive = true; }
  void OnMapAttackTutorialEnd() { _isMapTutorialActive = false; }
  void OnActionPopUpSequenceStartBehaviour();
  void OnActionPopUpSequenceEndBehaviour();
  // Returns whether a raid card was raised.
  bool CheckRaidEvent();
  // The counted show steps: the rival lands' step, the card count, the pop-up
  // and the camera move (none for the village, whose pop-up opens at once).
  // False (nothing shown, the sequence ended) for a card that cannot be shown.
  bool PrepareAndShowAction(eng::Transform* focusTarget);
  bool PrepareAndShowTycoonAction();

  // ---- subject and card ----
  void SelectCharacterForAction();
  Character* GetRandomCharacter(bool nonLoyal);
  void SelectTreeActionByProbability();
  void SelectTycoonActionByProbability();
  ActionType GetProperActionType();
  ActionLevel GetHappinessLevel() const;
  ActionLevel GetPopulationLevel() const;
  ActionLevel GetEconomyLevel() const;
  StageLevel GetStageLevel() const;
  RelationLevel GetRelationLevel() const;
  // A card of ActionList at a uniformly random index; none when it is empty.
  eng::AssetRef<ActionSO> GetRandomAction() const;

  // ---- the pop-up ----
  // Builds the question face, or the result face at once for a card without
  // answers. A card with neither answers nor its own result is logged,
  // skipped and the card sequence ended: false.
  bool PrepareActionUI();
  // PrepareActionUI for a card that starts a sequence (not a follow-up): a
  // partner made by an earlier card is that card's, no longer this one's.
  bool PrepareNewCardUI();
  // The happiness change shown for a result: the one applied for it just
  // before the face was built, else the amount it would apply now.
  int ShownHappinessChange(const OutcomeSO& outcome) const;
  void ShowActionPopUp();
  void OpenActionPopUp();
  void CloseActionPopUp();
  // The answer's effects applied this happiness change for the result about to be shown.
  void NoteAppliedHappiness(const OutcomeSO& outcome, int amount);
  void SwitchActions(const eng::AssetRef<ActionSO>& action);
  void SwitchOutcome(const eng::AssetRef<OutcomeSO>& outcome);
  void BuildOutcomeUI(const eng::AssetRef<OutcomeSO>& selectedOutcome, const std::string& description);
  std::string ChangeStarText(std::string text) const;
  void AddOutcomeEventsToHandler(OptionHandler& handler, const eng::AssetRef<OutcomeSO>& outcome);
  void ResumeGameTime();
  void RaiseEmoji();
  void CheckForPostActionTutorials();
  // Run at every arrival of a camera focus move: the subject's pulse, then the pop-up 0.5 s later.
  void CharacterSelectionEffect();
  bool IsPopUpOpen() const;
  // A per-second row: hidden when the value moves by less than 0.01, else
  // "old  >>  new", each coloured (red when falling or negative, else green).
  void SetPerSecRow(eng::SceneObject* row, eng::TextLabel* text, double previous, double current,
                    const std::string& unit);

  // ---- raised and queued cards ----
  void RaiseKingAction(const eng::AssetRef<ActionSO>& action);
  void RaiseAction(const eng::AssetRef<ActionSO>& action, Character* character, eng::Transform* focusTarget);
  void TriggerDebugAction(const eng::AssetRef<ActionSO>& action);
  void RaiseLowPersonEvent();
  void SetMissionActivationEvent();
  void SetTycoonActive();
  void HighlightMissionTabs();
  // The teaser card of another view that the notification timers queue; none outside the family and map
  // views.
  eng::AssetRef<ActionSO> GetViewSwitchAction();
  void RaiseKingSelectionAction();
  void SetNewKing();

  // ---- map cards: target lands and the enemy attack (ActionManagerMap.cpp) ----
  void SelectTargetLand();
  void SelectOwnedLandForAction();
  bool IsViableTarget(ILand* land) const;
  void SelectMapAction();
  void ChooseSelectedMapOwnerAction();
  ActionContainer* GetRandomMapAction(std::vector<ActionContainer>& pool);
  ActionContainer* GetRandomMapOwnerAction();
  bool HasDeradurNeighbour() const;
  ActionContainer* PrepareEnemyAttackAction();
  void ForceEnemyAttackEvent();
  int GetEnemyAttackKingdomRelation() const;
  int GetEnemyAttackEventDelay() const;
  int GetEnemyAttackRelationBoost() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnAppQuit() override;
  void OnDestroy() override;

 private:
  friend class OptionHandler;

  // ---- timers ----
  void TreeViewTick(float step);
  void MapViewTick(float step);
  void TycoonViewTick(float step);
  void ShowQueuedTreeAction();
  void ShowQueuedMapAction();
  void ShowQueuedTycoonAction();
  // The map view's card after the interval: the opening cards, then owner and foreign cards in turn.
  void RaiseTimedMapAction();
  void ShowSettledMapAction();
  void ShowMapOwnerAction();
  void ShowForeignMapAction();
  // The land is chosen (none: no card), the sequence starts and the card is
  // chosen and shown focused on the land; without a card it is reported and
  // the sequence ends.
  void ShowMapAction(void (ActionManager::*selectLand)(), const std::function<void()>& chooseCard,
                     const char* pool);
  void RaiseTimedAction(bool tycoon);
  eng::Routine TickRoutine();
  void FocusCamera(eng::Transform* target);
  // The rig arrived over a focus target: a card waiting for its camera move
  // opens (CharacterSelectionEffect); any other focus move gives touch camera
  // input back.
  void OnCameraFocused();
  eng::Transform* SubjectTransform() const;

  // ---- choice ----
  using PoolDraw = std::function<ActionContainer*()>;
  void SelectActionByProbability(const PoolDraw& draw);
  ActionContainer* GetProperAction();
  ActionContainer* GetProperTycoonAction();
  void MarkActionInSourcePoolAsPassive(const eng::AssetRef<ActionSO>& action);

  // ---- pop-up ----
  void BuildActionUI();
  void SetTitle();
  void SetQuestionDescription();
  void PopulateOptionButtons();
  void PopulateCharacterPortraits();
  void SetQuestionAreas();
  void SetBackground();
  void SetBadges();
  void SaveResourceData();
  void ClearDescriptionRows();
  void CreateAcceptOutcomeButton(const eng::AssetRef<OutcomeSO>& outcome);
  void FormatAndSetOutcomeDescription(const std::string& text);
  void SendPopupEvent(const OutcomeSO& outcome);
  void DisplayOutcomeStatChanges(const OutcomeSO& outcome);
  void ProcessLoanOutcome(const OutcomeSO& outcome);
  void ResourceTutorialCheck();
  void AddValueRow(int icon, const std::string& value, const std::string& title, double change,
                   const std::string& unit);
  std::string KingdomNameTag(const ILand& land) const;
  void AddPortrait(Character* character);
  void AddPortrait(const save::Ptr<CharacterData>& data);
  Character* CreateSpouseFor(Character& member);
  std::string TextOf(const eng::AssetRef<TextSO>& text) const;
  int SelectedOptionIndex() const;
  void SendLevelEvent(const eng::AssetRef<ActionSO>& action, const char* status, int selection);

  // The card now shown (with its follow-ups) created this partner for its
  // member; it is removed when the game quits on that card.
  eng::Ref<Character> _createdPartner;
  // The happiness change applied for a result, until its face has shown it.
  struct AppliedHappiness {
    const OutcomeSO* outcome;
    int amount;
  };
  std::optional<AppliedHappiness> _appliedHappiness;
  eng::RoutineHandle _tickRoutine;
  bool _subscribed = false;
  // A card's camera move is under way; its arrival opens the card.
  bool _awaitingCamera = false;
};
