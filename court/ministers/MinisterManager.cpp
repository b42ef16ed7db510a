/*
 * Looks after the cabinet as a whole: it refreshes the posts at start, sums up what their holders
 * add, vacates the post of a given member and shows the death and unlock notices. Totals are read
 * from the saved holders on each call, so they do not depend on the posts being shown. Vacating
 * goes through _ministerInfoList, which OnCreate must have filled, and prefers the post's
 * controller so that its effects and state follow. Both notices stop game time, and closing either
 * one switches to the administrative view.
 */
#include "court/ministers/MinisterManager.h"

#include "core/save/GameData.h"
#include "core/save/MinisterData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"
#include "court/ministers/MinisterAdditions.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tw.h"

using namespace MinisterAdditions;

namespace {

const MinisterData* Cabinet() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Minister.get() : nullptr;
}

// Picks the post by member pointer; without a cabinet there is no holder, and the additions built
// on it become 0.
save::Ptr<NodeData> Holder(save::Ptr<NodeData> MinisterData::*post) {
  const MinisterData* cabinet = Cabinet();
  return cabinet ? cabinet->*post : nullptr;
}

std::string TextOf(const eng::AssetRef<TextSO>& text) {
  return text ? text->Text : std::string();
}

void StopGameTime() {
  if (TimeManager* time = TimeManager::RegisteredInstance()) time->StopTime();
}

void ToAdministrativeView() {
  if (GameStateManager* states = GameStateManager::Instance())
    states->ChangeState(GameStates::ADMINISTRATIVE_VIEW);
}

}  // namespace

void MinisterManager::OnCreate() {
  Singleton<MinisterManager>::OnCreate();
  // The entry captures which field to read, not the record in it, so GetData and ClearData act on
  // the current save even after the holder or the game has changed.
  const auto info = [](save::Ptr<NodeData> MinisterData::*post, IMinisterController* controller,
                       const eng::AssetRef<TextSO>& name) {
    return MinisterInfo{[post] { return Holder(post); }, controller, name,
                        [post] {
                          const auto& game = GlobalVariables::GameData.Get();
                          if (game && game->Minister) (game->Minister.get()->*post).reset();
                        }};
  };
  // The controllers are fetched once here, so the post references must be set before OnCreate;
  // Posts() fetches them anew on each call.
  _ministerInfoList = {info(&MinisterData::Economy, _economyMinister.Get(), _economyTextSO),
                       info(&MinisterData::Military, _militaryMinister.Get(), _militaryTextSO),
                       info(&MinisterData::Religion, _religionMinister.Get(), _religionTextSO),
                       info(&MinisterData::Diplomacy, _diplomacyMinister.Get(), _diplomacyTextSO),
                       info(&MinisterData::Interior, _interiorMinister.Get(), _interiorTextSO)};
}

void MinisterManager::OnStart() {
  // Gives each post its state and effects at start, without waiting for OnEnable when the cabinet
  // is first shown.
  for (IMinisterController* post : Posts())
    if (post) post->OnDataLoaded();
}

std::array<IMinisterController*, 5> MinisterManager::Posts() const {
  return {_economyMinister.Get(), _militaryMinister.Get(), _religionMinister.Get(), _diplomacyMinister.Get(),
          _interiorMinister.Get()};
}

int MinisterManager::GetEconomyMinisterIncomeAddition() const {
  // Attribute and factor repeat EconomyMinister::ApplyAssignEffects, as the getters below repeat
  // their own posts; change both places together. IQ 80 at a balance ratio of 1 gives 60.
  return Of(Holder(&MinisterData::Economy), &CharacterStat::IQPower, 0.75);
}

int MinisterManager::GetDiplomacyMinisterIncomeAddition() const {
  return Of(Holder(&MinisterData::Diplomacy), &CharacterStat::InfluencePower, 0.5);
}

int MinisterManager::GetMilitaryMinisterPopulationAddition() const {
  return Of(Holder(&MinisterData::Military), &CharacterStat::MilitaryPower, 0.75);
}

int MinisterManager::GetInteriorMinisterPopulationAddition() const {
  return Of(Holder(&MinisterData::Interior), &CharacterStat::IQPower, 0.5);
}

int MinisterManager::GetDiplomacyMinisterPopulationAddition() const {
  // The same diplomacy holder also gives income, but from influence, so its two additions can
  // differ.
  return Of(Holder(&MinisterData::Diplomacy), &CharacterStat::MilitaryPower, 0.5);
}

int MinisterManager::GetInteriorMinisterHappinessAddition() const {
  return Happiness(Holder(&MinisterData::Interior));
}

int MinisterManager::GetReligionMinisterHappinessAddition() const {
  return Happiness(Holder(&MinisterData::Religion));
}

int MinisterManager::GetHappinessAddition() const {
  // An empty post gives 0 and a filled one 2 to 4, so the sum runs from 0 to 8; influences of 20
  // and 70 give 2 + 4 = 6.
  return GetInteriorMinisterHappinessAddition() + GetReligionMinisterHappinessAddition();
}

void MinisterManager::RemoveIfMinister(const save::Ptr<NodeData>& node) {
  if (!node) return;
  for (const MinisterInfo& info : _ministerInfoList) {
    const save::Ptr<NodeData> holder = info.GetData();
    // Compared by ID, so another record of the same member matches as well.
    if (!holder || holder->ID != node->ID) continue;
    // The controller removes effects, counts the firing and switches to Empty. Without one, just
    // the saved holder is cleared.
    if (info.Controller)
      info.Controller->RemoveMinister();
    else
      info.ClearData();
    ActivateMinisterDeadCanvas(TextOf(info.NameText), TextOf(_emptyTextSO));
    // Stops at the first match in list order, so one call vacates one post and raises one notice.
    return;
  }
}

void MinisterManager::ActivateMinisterDeadCanvas(const std::string& ministerName, const std::string& verb) {
  const std::string text =
      ministerName + " " + TextOf(_ministerIsTextSO) + " " + verb + TextOf(_ministerDeadTextSO);
  eng::tw::After(
      *this, kDeadCanvasDelay,
      [this, text] {
        if (eng::SceneObject* notice = _ministerDeadCanvas.Get()) notice->SetActive(true);
        StopGameTime();
        if (eng::TextLabel* label = _ministerDeadText.Get()) label->SetText(text);
      },
      eng::TimeMode::Scaled);
}

void MinisterManager::CloseMinisterDeadCanvas() {
  if (eng::SceneObject* notice = _ministerDeadCanvas.Get()) notice->SetActive(false);
  ToAdministrativeView();
}

void MinisterManager::ActivateMinisterUnlockCanvas(const std::string& ministerName) {
  // Shown at once, unlike the death notice, which waits for its delay.
  if (eng::SceneObject* notice = _ministerUnlockCanvas.Get()) notice->SetActive(true);
  StopGameTime();
  if (eng::TextLabel* label = _ministerUnlockText.Get())
    label->SetText(ministerName + " " + TextOf(_ministerUnlockDescription));
}

void MinisterManager::CloseMinisterUnlockCanvas() {
  if (eng::SceneObject* notice = _ministerUnlockCanvas.Get()) notice->SetActive(false);
  ToAdministrativeView();
}

bool MinisterManager::CheckUnassignedMinister() const {
  for (const IMinisterController* post : Posts())
    if (post && post->IsUnassigned()) return true;
  return false;
}
