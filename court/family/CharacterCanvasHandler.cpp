/*
 * Fills and shows a person's card from either a live member or a saved record. Both ActivateCanvas
 * overloads stop the clock, remember the person, turn it into a CharacterUIData and hand that to
 * PopulateCanvas, so the widgets are filled the same way for either source. Opening sets one of
 * the two selection fields and clears the other. The attribute boosts change the live member and
 * then refill the card from it by the same route.
 */
#include "court/family/CharacterCanvasHandler.h"

#include "core/save/GameData.h"
#include "core/save/MinisterData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"
#include "core/util/Utility.h"
#include "court/actions/MemberEconomy.h"
#include "court/jobs/JobManager.h"
#include "court/portraits/IconGenerator.h"
#include "presentation/localization/TextManager.h"

namespace {

// The income and population an enemy king's card shows: 10 to 24, drawn anew at each opening.
constexpr int kShownValueMin = 10;
constexpr int kShownValueEnd = 25;

// Takes a pointer to a TextManager field, so callers can name a text without holding the manager.
// Gives an empty string when the manager or the text asset is absent.
std::string Word(const eng::AssetRef<TextSO> TextManager::*field) {
  const TextManager* texts = TextManager::RegisteredInstance();
  // The conditional yields a temporary, which the const reference keeps alive until the function
  // returns.
  const eng::AssetRef<TextSO>& text = texts ? texts->*field : eng::AssetRef<TextSO>{};
  return text ? text->Text : std::string();
}

// Looks the member up by its record; without game data or a cabinet the answer is no post.
bool HoldsPost(const Character& character) {
  const auto& game = GlobalVariables::GameData.Get();
  return game && game->Minister && game->Minister->IsAssignedMinister(character.GetNodeData().get());
}

// The job line's title: "-" without a job; a cabinet holder's job carries
// the post's own title; other jobs name their job asset.
std::string JobTitleOf(const Character& character) {
  const save::Ptr<Job> job = character.GetJob();
  if (!job) return CharacterCanvasHandler::kNoJob;
  const std::string saved = job->JobTitle.value_or("");
  // Must come before the JobManager lookup, or a cabinet holder would get the job asset's title
  // instead of the post's own.
  if (HoldsPost(character)) return saved;
  const JobManager* jobs = JobManager::RegisteredInstance();
  const std::string title = jobs ? jobs->GetJobTitle(job) : std::string();
  // The saved title stands in when there is no JobManager or it returns an empty title.
  return title.empty() ? saved : title;
}

// Puts the colour into the text itself as a rich-text tag, so the label's own colour setting is
// not touched.
std::string Coloured(const char* colour, const std::string& text) {
  return std::string("<color=") + colour + ">" + text + "</color>";
}

}  // namespace

void CharacterCanvasHandler::ActivateCanvas(Character& selectedCharacter) {
  // An open card keeps its person; another can be shown only after it is closed.
  if (IsShown()) return;
  if (TimeManager* time = TimeManager::RegisteredInstance()) time->StopTime();
  _selectedCharacter = &selectedCharacter;
  _selectedCharacterData = nullptr;
  // Filled before it is shown, so the previous person's values do not flash up.
  PopulateCanvas(SetUIObjectsFromCharacter(selectedCharacter));
  SetObjectActive(true);
}

void CharacterCanvasHandler::ActivateCanvas(const save::Ptr<CharacterData>& selectedCharacterData) {
  if (IsShown() || !selectedCharacterData) return;
  if (TimeManager* time = TimeManager::RegisteredInstance()) time->StopTime();
  // With no live member selected, the three boosts return early while a saved king is on the card.
  _selectedCharacter = nullptr;
  _selectedCharacterData = selectedCharacterData;
  PopulateCanvas(SetUIObjectsFromData(*selectedCharacterData));
  SetObjectActive(true);
}

// The selection is left as it is, so the two Selected getters still give the last person after
// closing.
void CharacterCanvasHandler::CloseCanvas() {
  SetObjectActive(false);
  const GameStateManager* states = GameStateManager::Instance();
  if (states && states->CheckGameState(GameStates::TREE_VIEW))
    if (TimeManager* time = TimeManager::RegisteredInstance()) time->PlayTime();
}

void CharacterCanvasHandler::SetObjectActive(bool isActive) {
  if (eng::SceneObject* card = _characterObject.Get()) card->SetActive(isActive);
}

bool CharacterCanvasHandler::IsShown() const {
  const eng::SceneObject* card = _characterObject.Get();
  return card && card->ActiveSelf();
}

void CharacterCanvasHandler::OnAttributeIQBoostSuccessful(int increaseAmount) {
  Character* member = _selectedCharacter.Get();
  if (!member) return;
  member->ChangeIQPower(increaseAmount);
  // Read back from the member rather than added to the label, so the card shows the value after
  // clamping: 95 with an increase of 10 reads 100.
  PopulateCanvas(SetUIObjectsFromCharacter(*member));
}

void CharacterCanvasHandler::OnAttributeDiplomacyBoostSuccessful(int increaseAmount) {
  Character* member = _selectedCharacter.Get();
  if (!member) return;
  member->ChangeInfluencePower(increaseAmount);
  PopulateCanvas(SetUIObjectsFromCharacter(*member));
}

void CharacterCanvasHandler::OnAttributeMilitaryBoostSuccessful(int increaseAmount) {
  Character* member = _selectedCharacter.Get();
  if (!member) return;
  member->ChangeMilitaryPower(increaseAmount);
  PopulateCanvas(SetUIObjectsFromCharacter(*member));
}

CharacterCanvasHandler::CharacterUIData CharacterCanvasHandler::SetUIObjectsFromCharacter(
    const Character& character) const {
  CharacterUIData data;
  data.IconSprite = character.GetIcon();
  data.BGColor = character.GetBGColor();
  data.Age = std::to_string(character.Age);
  data.Name = character.Name;
  data.IQ = std::to_string(character.IQPower);
  data.Influence = std::to_string(character.InfluencePower);
  data.Military = std::to_string(character.MilitaryPower);
  data.Income = MemberEconomy::Income(character);
  data.Population = MemberEconomy::Population(character);
  const Character* partner = character.Partner.Get();
  // The ruler's spouse counts too, which makes SetJobText show the crown's title in place of any
  // job.
  data.IsKingOrQueen = character.IsKing() || (partner && partner->IsKing());
  data.JobTitle = JobTitleOf(character);
  data.IsMale = character.IsMale;
  return data;
}

CharacterCanvasHandler::CharacterUIData CharacterCanvasHandler::SetUIObjectsFromData(
    const CharacterData& record) const {
  CharacterUIData data;
  // The portrait stays empty without a generator or an icon set for this index and sex.
  if (const IconGenerator* icons = IconGenerator::RegisteredInstance())
    if (const IconGenerator::IconRef set = icons->GetIconByIndex(record.IconIndex, record.IsMale))
      data.IconSprite = set->OldSprite;
  data.BGColor = kEnemyKingBGColor;
  const std::string name = record.Name.value_or("");
  // Keeps the part before the first space. Without a space, find gives npos and substr returns the
  // whole name.
  data.Name = name.substr(0, name.find(' '));
  // A record without stats leaves the three attribute texts empty.
  if (const CharacterStat* stat = record.Stat.get()) {
    data.IQ = std::to_string(stat->IQPower);
    data.Influence = std::to_string(stat->InfluencePower);
    data.Military = std::to_string(stat->MilitaryPower);
  }
  data.Income = Utility::GetRandomInt(kShownValueMin, kShownValueEnd);
  data.Population = Utility::GetRandomInt(kShownValueMin, kShownValueEnd);
  // This flag makes SetJobText choose the king's or queen's word by sex, whatever JobTitle holds.
  data.IsKingOrQueen = true;
  data.JobTitle = Word(&TextManager::KingText);
  data.IsMale = record.IsMale;
  return data;
}

void CharacterCanvasHandler::PopulateCanvas(const CharacterUIData& data) {
  if (eng::Image* icon = _iconImage.Get()) icon->SetSprite(data.IconSprite);
  if (eng::Image* bg = _iconBGImage.Get()) bg->SetColor(data.BGColor);
  if (eng::TextLabel* age = _ageText.Get()) age->SetText(data.Age);
  if (eng::TextLabel* name = _nameText.Get()) name->SetText(data.Name);
  SetTextWithShadow(_iqPowerText.Get(), _iqPowerTextShadow.Get(), data.IQ);
  SetTextWithShadow(_influencePowerText.Get(), _influencePowerTextShadow.Get(), data.Influence);
  SetTextWithShadow(_militaryPowerText.Get(), _militaryPowerTextShadow.Get(), data.Military);
  // Zero counts as positive: 0 gives "$0/s" in the positive colour, while -3 gives "$-3/s" in the
  // negative one. Population follows the same rule without the dollar sign.
  SetTextWithShadow(
      _incomePerSec.Get(), _incomePerSecShadow.Get(),
      Coloured(data.Income < 0 ? kNegativeColor : kPositiveColor, "$" + std::to_string(data.Income) + "/s"));
  SetTextWithShadow(_populationPerSecText.Get(), _populationPerSecTextShadow.Get(),
                    Coloured(data.Population < 0 ? kNegativeColor : kPositiveColor,
                             std::to_string(data.Population) + "/s"));
  SetJobText(data);
}

void CharacterCanvasHandler::SetJobText(const CharacterUIData& data) {
  const std::string text = data.IsKingOrQueen
                               ? Word(data.IsMale ? &TextManager::KingText : &TextManager::QueenText)
                               : data.JobTitle;
  // The crown is tested first, so a ruler whose JobTitle is "-" still gets the positive colour;
  // only other members without a job turn negative.
  const char* colour = !data.IsKingOrQueen && data.JobTitle == kNoJob ? kNegativeColor : kPositiveColor;
  SetTextWithShadow(_jobText.Get(), _jobTextShadow.Get(), Coloured(colour, text));
}

void CharacterCanvasHandler::SetTextWithShadow(eng::TextLabel* mainText, eng::TextLabel* shadowText,
                                               const std::string& value) {
  if (mainText) mainText->SetText(value);
  if (shadowText) shadowText->SetText(value);
}
