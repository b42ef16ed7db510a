#pragma once
// The live face of one family member's record on the tree (or of a fake land
// owner, on the fake template): name, age and age class with the portrait,
// death and its colours, the partner link and marriage sign, title and king
// badge, the three attributes and the member's own card weights. Every change
// to the person is written through to the record at once (skipped when the
// member has none).
#include <string>
#include <utility>
#include <vector>

#include "core/save/CharacterStat.h"
#include "core/save/Job.h"
#include "core/save/LandData.h"
#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "court/cards/ActionSO.h"
#include "court/family/AgeClass.h"
#include "court/family/CharacterTitles.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class Node;
class CharacterTitleHandler;

class Character : public eng::Component {
 public:
  // A card and its weight, in the order the weights were added.
  using ActionWeights = std::vector<std::pair<eng::AssetRef<ActionSO>, int>>;

  static constexpr eng::Color kDeadPortraitColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr eng::Color kDeadPlateColor{0.65f, 0.65f, 0.65f, 1};
  static constexpr eng::Color kDeadBGColor{0.2f, 0.2f, 0.2f, 1};
  static constexpr eng::Color kMaleBGColor{0.408f, 0.682f, 0.741f, 1};
  static constexpr eng::Color kFemaleBGColor{0.89f, 0.674f, 0.361f, 1};

  bool _isFakeCharacter = false;
  std::string Name;
  std::string Surname;
  bool IsMale = false;
  int IconIndex = 0;
  ::AgeClass AgeClass = ::AgeClass::BABY;
  int Age = 0;
  bool IsDead = false;
  // The death card has been queued (not saved).
  bool WillBeDead = false;
  eng::Ref<Character> Partner;
  bool IsPartner = false;
  int PartnerID = -1;
  ManCharacterTitle ManTitle = ManCharacterTitle::NONE;
  WomanCharacterTitle WomanTitle = WomanCharacterTitle::NONE;
  int IQPower = 0;
  int InfluencePower = 0;
  int MilitaryPower = 0;

  eng::Ref<Node> _node;
  eng::Ref<eng::TextLabel> _nameText;
  eng::Ref<eng::TextLabel> _ageText;
  eng::Ref<eng::TextLabel> _ageTextShadow;
  eng::Ref<eng::SpriteRenderer> _iconSpriteRenderer;
  eng::Ref<eng::SpriteRenderer> _ageSpriteRenderer;
  eng::Ref<eng::SpriteRenderer> _nameSpriteRenderer;
  eng::Ref<eng::SpriteRenderer> _incomeSpriteRenderer;
  eng::Ref<eng::SceneObject> _marriageSpriteObject;
  eng::Ref<CharacterTitleHandler> _characterTitleHandler;

  eng::AssetRef<ActionSO> _marriageAction;
  eng::AssetRef<ActionSO> _birthAction;
  eng::AssetRef<ActionSO> _jobAction;
  eng::AssetRef<ActionSO> _deathAction;
  eng::AssetRef<ActionSO> _adoptionAction;
  eng::AssetRef<ActionSO> KingDeathAction;

  // Raised once when the member dies.
  eng::Event<> OnCharacterDead;

  bool IsKing() const { return _isKing; }
  // Also shows or hides the king badge.
  void SetIsKing(bool isKing);
  const eng::AssetRef<ActionSO>& BirthAction() const { return _birthAction; }
  void SetBirthAction(eng::AssetRef<ActionSO> action) { _birthAction = std::move(action); }

  // Subscribes the yearly ageing and the node's placement, shows the age and
  // the portrait and centres the couple once.
  void OnStart() override;
  void OnDestroy() override;

  void Init(const save::Ptr<NodeData>& data);
  void SetName(const std::string& name, const std::string& surname);
  void SetAgeClass();
  void SetIcon();
  eng::AssetRef<eng::Sprite> GetIcon() const;
  void SetBGColor();
  eng::Color GetBGColor() const;
  void SetMarriageSprite(bool isActive);
  void SetMarriageSpriteDead();

  // Queues the member's death card once (the king's death card for the ruler).
  void SetDeathAction();
  // Carries out the member's death.
  void OnDead();

  void SetPartner(Character* partner) { Partner = partner; }
  // For a married-in spouse: links both partners and rides on the partner's object.
  void SetIsPartner(bool isPartner, int partnerId);

  void SetStats(const CharacterStat& stats);
  void ChangeIQPower(int change);
  void ChangeInfluencePower(int change);
  void ChangeMilitaryPower(int change);

  void SetKing(bool isTrue);
  void SetTitle(int id);
  int GetTitle() const;
  std::string GetTitleName() const;

  void SetJob(save::Ptr<Job> selectedJob);
  save::Ptr<Job> GetJob() const;
  // Moves the record to the saved land with that land id.
  void SetLand(int landID);
  save::Ptr<LandData> GetLandData() const;

  // The member's own card weights for the decision engine.
  ActionWeights GetActionProbalities() const;
  eng::AssetRef<ActionSO> GetBirthEvent() const;
  void RaiseJobEvent();

  int GetID() const;
  const save::Ptr<NodeData>& GetNodeData() const { return _myData; }
  // TEENAGER, ADULT and OLD may hold a post or a land.
  bool CanBeAssigned() const;

 private:
  void OnNewYear();
  void OnPositionSet();
  void CentreOnLayoutPoint();
  void SetAge(int newAge);
  void SetIsDead(bool isDead) { IsDead = isDead; }
  void RefreshAgeText();
  void QueueOnTree(const eng::AssetRef<ActionSO>& action);
  static int Clamp(int value);
  CharacterStat* RecordStat() const;

  save::Ptr<NodeData> _myData;
  bool _isKing = false;
  // Set by a placement, cleared when the couple was centred on it.
  bool _awaitsCentring = false;
};
