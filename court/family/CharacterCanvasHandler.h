#pragma once
// The detail card of one person, opened by tapping a member on the tree or a
// portrait on a pop-up: portrait on its background colour, age, first name,
// the three attributes, income and population per second and the job line
// (the crown's title for the ruler and the ruler's spouse). An enemy king's
// card shows the king from its saved record. Game time stops while the card
// is open; closing it resumes game time only in the family view.
#include <string>

#include "core/save/CharacterData.h"
#include "core/save/SaveTypes.h"
#include "core/singleton/Singleton.h"
#include "court/family/Character.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class CharacterCanvasHandler : public Singleton<CharacterCanvasHandler> {
 public:
  static constexpr eng::Color kEnemyKingBGColor{0.2f, 0.2f, 0.2f, 1};
  static constexpr const char* kPositiveColor = "#36AE33";
  static constexpr const char* kNegativeColor = "#CD3B39";
  static constexpr const char* kNoJob = "-";

  // What the card shows.
  struct CharacterUIData {
    eng::AssetRef<eng::Sprite> IconSprite;
    eng::Color BGColor;
    std::string Age;
    std::string Name;
    std::string IQ;
    std::string Influence;
    std::string Military;
    int Income = 0;
    int Population = 0;
    std::string JobTitle;
    bool IsKingOrQueen = false;
    bool IsMale = false;
  };

  // The card's root object.
  eng::Ref<eng::SceneObject> _characterObject;
  eng::Ref<eng::Image> _iconImage;
  eng::Ref<eng::Image> _iconBGImage;
  eng::Ref<eng::TextLabel> _ageText;
  eng::Ref<eng::TextLabel> _nameText;
  eng::Ref<eng::TextLabel> _iqPowerText;
  eng::Ref<eng::TextLabel> _iqPowerTextShadow;
  eng::Ref<eng::TextLabel> _influencePowerText;
  eng::Ref<eng::TextLabel> _influencePowerTextShadow;
  eng::Ref<eng::TextLabel> _militaryPowerText;
  eng::Ref<eng::TextLabel> _militaryPowerTextShadow;
  eng::Ref<eng::TextLabel> _incomePerSec;
  eng::Ref<eng::TextLabel> _incomePerSecShadow;
  eng::Ref<eng::TextLabel> _populationPerSecText;
  eng::Ref<eng::TextLabel> _populationPerSecTextShadow;
  eng::Ref<eng::TextLabel> _jobText;
  eng::Ref<eng::TextLabel> _jobTextShadow;

  Character* SelectedCharacter() const { return _selectedCharacter.Get(); }
  const save::Ptr<CharacterData>& SelectedCharacterData() const { return _selectedCharacterData; }

  // Nothing while the card is shown; otherwise game time stops and the card
  // is filled from the member and shown.
  void ActivateCanvas(Character& selectedCharacter);
  // The same for a saved person (an enemy king); nothing without a record.
  void ActivateCanvas(const save::Ptr<CharacterData>& selectedCharacterData);
  // The close button: hides the card; in TREE_VIEW game time is asked to resume.
  void CloseCanvas();
  void SetObjectActive(bool isActive);
  bool IsShown() const;

  // The rewarded attribute boosts: with a member shown, the attribute grows
  // by the increase (kept within 0..100) and the card is filled again.
  void OnAttributeIQBoostSuccessful(int increaseAmount);
  void OnAttributeDiplomacyBoostSuccessful(int increaseAmount);
  void OnAttributeMilitaryBoostSuccessful(int increaseAmount);

 private:
  CharacterUIData SetUIObjectsFromCharacter(const Character& character) const;
  CharacterUIData SetUIObjectsFromData(const CharacterData& data) const;
  void PopulateCanvas(const CharacterUIData& data);
  void SetJobText(const CharacterUIData& data);
  static void SetTextWithShadow(eng::TextLabel* mainText, eng::TextLabel* shadowText,
                                const std::string& value);

  eng::Ref<Character> _selectedCharacter;
  save::Ptr<CharacterData> _selectedCharacterData;
};
