/*
 * Fills and drives the panel for one selected land and turns its button presses into attacks,
 * diplomacy and progress paid for with views. Control starts in ActivateCanvas, which stores the
 * selection and calls UpdateAllUI; that hands the land to one setter per part, and these decide
 * what to show largely by whether its family is FREE_LAND, DERADUR (the player) or a rival. The
 * button handlers take no land and read _selectedLand again, so a selection must exist before they
 * can act. View counts live in the land's LandData record, while CurrentAttackChance is shared
 * state, rewritten when the increase-chance button is filled.
 */
#include "map/panel/LandCanvasHandler.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/data/DataManager.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/NodeData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"
#include "map/attack/LandAttackController.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/diplomacy/DiplomacyHandler.h"
#include "map/landlord/LandOwner.h"
#include "map/lands/LandManager.h"
#include "map/panel/LandCanvasTutorial.h"
#include "map/panel/LandInfoAttack.h"
#include "map/panel/LandInfoDetail.h"
#include "map/panel/LandInfoEnemy.h"
#include "map/panel/LandRaidHandler.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParentController.h"

namespace {

// Caps the growth in SetLandRewardedCount: successive increase-chance runs on a land cost 1, 2, 3
// and then 3 views each time.
constexpr int kMaxRewardedNeeded = 3;

// A borrowed pointer that can be null. Callers test it, and then Map or Family separately, because
// either can be missing on its own.
GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

// These families count as rivals and can be attacked, but SetAttackObjects withholds the
// increase-chance button from them and CanDoDiplomacy refuses them.
bool IsFixedKingdom(KingdomFamily family) {
  return family == KingdomFamily::BRIGHTWIND || family == KingdomFamily::DREADMIRE;
}

bool TutorialRuns() {
  const IMapTutorialManager* tutorials = IMapTutorialManager::Current();
  return tutorials && tutorials->IsTutorialActive();
}

// Overload resolution prefers this plain function to the template below when the reference holds a
// scene object, so the object itself is switched and not an Owner(). An unset reference is skipped
// in both.
void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

template <class W>
void SetShown(const eng::Ref<W>& widget, bool shown) {
  if (W* w = widget.Get()) w->Owner().SetActive(shown);
}

// Missing labels are skipped.
void SetTextWithShadow(const eng::Ref<eng::TextLabel>& label, const eng::Ref<eng::TextLabel>& shadow,
                       const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
  if (eng::TextLabel* l = shadow.Get()) l->SetText(text);
}

// A missing text asset gives an empty string, so the composed lines still come out, just without
// the word.
std::string TextOf(const eng::AssetRef<TextSO>& text) {
  return text ? text->Text : std::string();
}

void Write(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

// --- lifecycle ---

void LandCanvasHandler::OnCreate() {
  Singleton<LandCanvasHandler>::OnCreate();
  // A duplicate leaves before Register, so it does not offer itself as the ILandCanvasHandler.
  if (IsDuplicate()) return;
  ILandCanvasHandler::Register(*this, *this);
}

void LandCanvasHandler::OnStart() {
  NodeData::OnNewLandAssigned->Add<&LandCanvasHandler::OnNewLandAssigned>(this);
}

void LandCanvasHandler::OnDestroy() {
  NodeData::OnNewLandAssigned->Remove<&LandCanvasHandler::OnNewLandAssigned>(this);
  ILandCanvasHandler::Unregister(this);
}

// A closed panel needs no refresh here, because ActivateCanvas fills every part again on the next
// opening.
void LandCanvasHandler::OnNewLandAssigned() {
  if (IsCanvasActive()) UpdateAllUI();
}

// --- selection ---

void LandCanvasHandler::SetSelectedLand(Land* land) {
  _selectedLand = land;
  // The landlord slot keeps its own SelectedLand. Changing the selection through this method keeps
  // the two equal; writing _selectedLand directly would leave the slot on the former land. Null
  // clears both.
  if (LandOwner* slot = _selectedLandOwner.Get()) slot->SelectedLand = land;
}

ILand* LandCanvasHandler::SelectedLand() const {
  return _selectedLand.Get();
}

// --- opening and closing ---

void LandCanvasHandler::ActivateCanvas(Land& land) {
  // Returning before the selection changes keeps the open panel, its buttons and the landlord slot
  // on the land that was opened first.
  if (IsCanvasActive()) return;
  // Must come before UpdateAllUI, which reads the selection and does nothing while it is null.
  SetSelectedLand(&land);
  if (const CameraManager* cameras = CameraManager::Instance())
    if (CameraParentController* rig = cameras->CameraParentController.Get())
      rig->MoveOnObjectWithGivenTime(land.GetTransform(), landFocusOffset, landFocusTime);
  SetObjectActive(true);
  UpdateAllUI();
  // The village test belongs before the call: TryShowTutorial uses up its single offer even when
  // it shows nothing, so a village passed to it would spend the tutorial. A land without a record
  // is held back as well.
  const save::Ptr<LandData> record = land.GetLandData();
  if (record && record->LandType != LandType::Village)
    if (LandCanvasTutorial* tutorial = _landCanvasTutorial.Get()) tutorial->TryShowTutorial(land);
}

void LandCanvasHandler::CloseCanvas() {
  SetObjectActive(false);
}

void LandCanvasHandler::SetObjectActive(bool active) {
  SetShown(_canvasObject, active);
}

bool LandCanvasHandler::IsCanvasActive() const {
  const eng::SceneObject* canvas = _canvasObject.Get();
  return canvas && canvas->ActiveInHierarchy();
}

void LandCanvasHandler::UpdateAllUI() {
  const Land* land = _selectedLand.Get();
  if (!land) return;
  SetOwnerName(*land);
  SetAttackObjects(*land);
  SetAssignArea(*land);
  SetEnemyKing(*land);
  SetStats(*land);
  // The main land is recognised by LandID, not by address. Its remove button is hidden; when no
  // main land can be found, the button is shown for whatever land is selected.
  const LandManager* lands = LandManager::RegisteredInstance();
  const ILand* mainLand = lands ? lands->GetMainLand() : nullptr;
  SetShown(_removeButton, !mainLand || mainLand->LandID() != land->LandID());
  SetShown(_diplomacyButton, CanDoDiplomacy());
  SetWarningState();
  SetPopulationDisplay(*land);
  SetPanelHeight(*land);
  if (LandRaidHandler* raid = _landRaidHandler.Get()) {
    raid->SetLevelArea(land);
    raid->SetRaidButton(land);
  }
}

// --- the parts of the panel ---

bool LandCanvasHandler::IsAdjacent(const Land& land) const {
  // Without a LandManager no land counts as adjacent, which disables the attack button on every
  // land and shows the neighbour note on those that are not the player's.
  const LandManager* lands = LandManager::RegisteredInstance();
  return lands && lands->IsNeighbourToOurKingdom(&land);
}

void LandCanvasHandler::SetOwnerName(const Land& land) {
  std::string name;
  switch (land.KingdomFamily()) {
    case KingdomFamily::FREE_LAND:
      name = kFreeLandName;
      break;
    // The player's kingdom name comes from the save and not from the display-name table. A missing
    // save, family or name leaves the label empty.
    case KingdomFamily::DERADUR:
      if (const GameData* game = Game(); game && game->Family) name = game->Family->KingdomName.value_or("");
      break;
    default:
      name = KingdomFamilyExtensions::GetDisplayName(land.KingdomFamily());
  }
  SetTextWithShadow(_kingdomNameText, _kingdomNameShadowText, name);
}

// Visibility is settled first for all owners, so nothing stays over from the land shown before;
// the contents follow only for the branch that applies. An adjacent ordinary rival gets attack and
// increase-chance, an adjacent free land gets buy and the view-paid button, and a running tutorial
// removes both view-paid buttons.
void LandCanvasHandler::SetAttackObjects(const Land& land) {
  const KingdomFamily owner = land.KingdomFamily();
  const bool free = owner == KingdomFamily::FREE_LAND;
  const bool player = owner == KingdomFamily::DERADUR;
  const bool adjacent = IsAdjacent(land);
  const bool tutorial = TutorialRuns();
  const save::Ptr<LandData> record = land.GetLandData();
  SetShown(_attackButton, !player);
  SetShown(_neighbourNote, !player && !adjacent);
  SetShown(_freelandBuyButton, free && adjacent && !tutorial);
  const bool increase = !free && !player && adjacent && !IsFixedKingdom(owner) && !tutorial;
  SetShown(_attackIncreaseChanceButton, increase);
  SetShown(_increaseChanceText, increase);
  SetShown(_increaseChanceShadowText, increase);
  // The player's own land has no attack button by now, so its sprite, texts and chance are left
  // alone.
  if (player) return;
  if (eng::Image* image = _attackButtonImage.Get())
    image->SetSprite(free ? _greenAttackButton : _blueAttackButton);
  SetShown(_cashIcon, free);
  if (LandInfoAttack* info = _landInfoAttack.Get())
    info->SetAttackText(TextOf(free ? _buyTextSO : _attackTextSO));
  if (free) {
    // A free land without a record is priced at 0. The price goes into the label that shows the
    // chance on a rival land, so this branch has to return before SetChanceText would overwrite
    // it.
    const int price = record ? record->Price : 0;
    if (eng::Button* button = _attackButton.Get())
      button->SetInteractable(adjacent && ResourceData::IsAffordable(price));
    if (LandInfoAttack* info = _landInfoAttack.Get()) info->SetChanceText("$" + Utility::FormatCash(price));
    UpdateRewardedButtonCountText();
    return;
  }
  if (eng::Button* button = _attackButton.Get()) button->SetInteractable(adjacent);
  SetChanceText(land);
  if (increase) SetAttackIncreaseChanceButtonActive(land);
}

void LandCanvasHandler::SetAttackIncreaseChanceButtonActive(const Land& land) {
  // The order matters: the finished run is rolled over before the counter is printed, and
  // CurrentAttackChance is looked up before it is formatted into the "+30%" line.
  if (const save::Ptr<LandData> record = land.GetLandData()) SetLandRewardedCount(*record);
  SetCurrentAttackChanceValue(land);
  SetTextWithShadow(_increaseChanceText, _increaseChanceShadowText,
                    fmt::format("+{0}% \n{1}", CurrentAttackChance, TextOf(_chanceSO)));
  UpdateRewardedButtonCountText();
}

void LandCanvasHandler::SetLandRewardedCount(LandData& record) {
  // A fresh record at 0/0 becomes 0/1. A full counter starts the next, longer run: 1/1 becomes
  // 0/2, 2/2 becomes 0/3, and 3/3 becomes 0/3 again because of the cap.
  if (record.RewardedNeeded == 0) record.RewardedNeeded = 1;
  if (record.RewardedCollected == record.RewardedNeeded) {
    record.RewardedNeeded = std::min(record.RewardedNeeded + 1, kMaxRewardedNeeded);
    record.RewardedCollected = 0;
  }
}

void LandCanvasHandler::SetCurrentAttackChanceValue(const Land& land) {
  // The bounds are strict, so exactly 25 and exactly 50 both fall in the middle tier. Without an
  // attack controller the chance is 0 and the low tier is used.
  const LandAttackController* attack = landAttackController.Get();
  const float kingdom = attack ? attack->GetChanceVersusKingdom(land) : 0;
  const char* tier = kingdom > 50   ? "IncreaseChanceHigh_"
                     : kingdom < 25 ? "IncreaseChanceLow_"
                                    : "IncreaseChanceMiddle_";
  const GameData* game = Game();
  // The key joins tier and land level: a chance of 40 at level 2 asks for
  // "IncreaseChanceMiddle_2". Without a save or map the level is taken as 1.
  const std::string key = tier + std::to_string(game && game->Map ? game->Map->GetLandLevelInt() : 1);
  const DataManager* data = DataManager::RegisteredInstance();
  const auto value = data ? data->GetIntData(key) : nullptr;
  if (!value) {
    eng::Log::Error("No content value " + key + "; the increase-chance step keeps +" +
                        std::to_string(CurrentAttackChance) + "%.",
                    this);
    return;
  }
  CurrentAttackChance = value->Value;
}

// Writes the count to both view-paid buttons whichever one is visible, and takes the selected
// land, not a parameter. With no record the labels keep their text.
void LandCanvasHandler::UpdateRewardedButtonCountText() {
  const Land* land = _selectedLand.Get();
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  if (!record) return;
  const std::string text =
      fmt::format("<color=yellow>{0}/{1}</color>", record->RewardedCollected, record->RewardedNeeded);
  SetTextWithShadow(_freelandBuyText, _freelandBuyShadowText, text);
  SetTextWithShadow(_attackIncreaseChanceText, _attackIncreaseChanceShadowText, text);
}

// A rival's land hides the whole area. A free land shows it with the empty slot locked, since only
// a player's land can take a landlord there.
void LandCanvasHandler::SetAssignArea(const Land& land) {
  const KingdomFamily owner = land.KingdomFamily();
  const bool free = owner == KingdomFamily::FREE_LAND;
  const bool player = owner == KingdomFamily::DERADUR;
  SetShown(_assignPanel, free || player);
  if (eng::Button* empty = _assignEmptyButton.Get()) empty->SetInteractable(player);
}

void LandCanvasHandler::SetEnemyKing(const Land& land) {
  LandInfoEnemy* enemy = _landInfoEnemy.Get();
  if (!enemy) return;
  const KingdomFamily owner = land.KingdomFamily();
  const bool shown = owner != KingdomFamily::FREE_LAND && owner != KingdomFamily::DERADUR && IsAdjacent(land);
  enemy->SetActive(shown);
  if (!shown) return;
  const GameData* game = Game();
  if (!game || !game->Map) return;
  if (!game->Map->KingdomKingDictionary) return;
  // A linear search for the owner's entry; an entry with a null king is passed over.
  for (const auto& [kingdom, king] : *game->Map->KingdomKingDictionary)
    if (kingdom == owner && king) {
      enemy->SetKingData(*king);
      return;
    }
}

void LandCanvasHandler::SetStats(const Land& land) {
  LandInfoDetail* detail = _landInfoDetail.Get();
  const save::Ptr<LandData> record = land.GetLandData();
  // Without a record the figures are left as they were, not set to zero.
  if (!detail || !record) return;
  Write(detail->_incomeText, Utility::FormatCash(record->GetMoney()));
  Write(detail->_populationText, Utility::FormatCash(record->GetPopulation()));
  Write(detail->_happinessText, std::to_string(record->Happiness));
  SetShown(detail->_incomePerSecText, false);
  SetShown(detail->_populationPerSecText, false);
}

void LandCanvasHandler::SetPopulationDisplay(const Land& land) {
  LandInfoDetail* detail = _landInfoDetail.Get();
  if (!detail) return;
  const KingdomFamily owner = land.KingdomFamily();
  const bool rival = owner != KingdomFamily::FREE_LAND && owner != KingdomFamily::DERADUR;
  SetShown(detail->_landPopulationUI, !rival);
  SetShown(detail->_totalKingdomPopulationObject, rival);
  if (!rival) return;
  const GameData* game = Game();
  const MapData* map = game ? game->Map.get() : nullptr;
  // The land's own row appears only when the rival kingdom holds more than one land; otherwise the
  // kingdom total stands alone.
  SetShown(detail->_landPopulationObject, map && map->GetKingdomTotalLandCount(owner) > 1);
  const save::Ptr<LandData> record = land.GetLandData();
  Write(detail->_landPopulationText, Utility::FormatCash(record ? record->GetPopulation() : 0));
  Write(detail->_kingdomPopulationText, Utility::FormatCash(map ? map->GetTotalPopulation(owner) : 0));
  // The picture is taken from the sprite that the land's castle currently draws on the map. If any
  // link in the chain is missing, the image keeps its sprite.
  if (eng::Image* castle = detail->_castleImage.Get())
    if (const eng::SceneObject* picture = land._castle.Get())
      if (const auto* renderer = picture->GetComponent<eng::SpriteRenderer>())
        castle->SetSprite(renderer->sprite);
}

void LandCanvasHandler::SetPanelHeight(const Land& land) {
  eng::RectTransform* rect = panelTransform.Get();
  if (!rect) return;
  const float height = land.KingdomFamily() == KingdomFamily::FREE_LAND ? kFreeLandHeight : kLandHeight;
  // Only the height changes; the current width is read back and passed through.
  rect->SetSizeDelta({rect->SizeDelta().x, height});
}

// --- buttons ---

void LandCanvasHandler::OnAttackButtonPressed() {
  Land* land = _selectedLand.Get();
  LandAttackController* attack = landAttackController.Get();
  // The same button buys a free land and attacks a rival, and telling them apart is left to
  // ExecuteAttack. The reward handler may be passed as null.
  if (land && attack) attack->ExecuteAttack(*land, _landTakenRewardHandler.Get());
}

void LandCanvasHandler::OnLandAttackSuccess() {
  Land* land = _selectedLand.Get();
  LandAttackController* attack = landAttackController.Get();
  if (land && attack) attack->OnLandAttackSuccess(*land, _landTakenRewardHandler.Get());
}

void LandCanvasHandler::OnDiplomacyButtonPressed() {
  if (DiplomacyHandler* diplomacy = diplomacyHandler.Get()) diplomacy->OnDiplomacyButtonPressed();
}

void LandCanvasHandler::OnDiplomacyOptionClicked(const ButtonAction& option) {
  if (DiplomacyHandler* diplomacy = diplomacyHandler.Get()) diplomacy->OnDiplomacyOptionClicked(option);
}

void LandCanvasHandler::VassalButton() {
  if (DiplomacyHandler* diplomacy = diplomacyHandler.Get()) diplomacy->VassalButton();
}

void LandCanvasHandler::OnFreeLandViewCompleted() {
  Land* land = _selectedLand.Get();
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  // The family is checked again because a view can complete after the selection has moved on or
  // the land has been taken; such a view is then not counted.
  if (!record || land->KingdomFamily() != KingdomFamily::FREE_LAND) return;
  ++record->RewardedCollected;
  ++record->totalRewardedCollected;
  UpdateRewardedButtonCountText();
  if (record->RewardedCollected < record->RewardedNeeded) return;
  // The run is cleared before the hand-over, so the land enters the player's hands with its
  // counter at 0. totalRewardedCollected is kept, as the event below reports it.
  record->RewardedCollected = 0;
  OnLandAttackSuccess();
  CloseCanvas();
  LandActionEventData event;
  event.land_id = std::to_string(land->LandID());
  event.land_action = "buy";
  event.land_type = LandTypeName(record->LandType);
  event.triggered_by = "buy";
  event.result = 1;
  // A land paid for with views involves no roll, so the chance is reported as 100 before and
  // after.
  event.attack_chance_before = 100;
  event.attack_chance_after = 100;
  event.total_rv_watch = record->totalRewardedCollected;
  if (IQuillonEventManager* publisher = IQuillonEventManager::Current())
    publisher->SendLandActionEvent(event);
}

void LandCanvasHandler::OnIncreaseChanceViewCompleted() {
  const Land* land = _selectedLand.Get();
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  if (!record) return;
  ++record->RewardedCollected;
  ++record->totalRewardedCollected;
  // The bonus has to be added before UpdateAllUI, which can both reset the counter and replace
  // CurrentAttackChance. With 0/1 and a step of 30, one view gives 1/1, adds 30, and the refill
  // then shows 0/2.
  if (record->RewardedCollected >= record->RewardedNeeded)
    record->AttackChanceIncrease += CurrentAttackChance;
  UpdateAllUI();
}

// --- texts and chances ---

bool LandCanvasHandler::CanDoDiplomacy() const {
  const Land* land = _selectedLand.Get();
  if (!land) return false;
  const KingdomFamily owner = land->KingdomFamily();
  return owner != KingdomFamily::DERADUR && owner != KingdomFamily::FREE_LAND && !IsFixedKingdom(owner);
}

std::string LandCanvasHandler::FormatChance(float chance) {
  // The colour is chosen from the unrounded value, so 49.6 is written as %50 in red.
  const char* color = chance >= 50 ? "#1BF106" : "#EF1A1A";
  return fmt::format("<color={0}>%{1}</color>", color, static_cast<long long>(std::round(chance)));
}

void LandCanvasHandler::SetChanceText(const Land& land) {
  const LandAttackController* attack = landAttackController.Get();
  const float kingdom = attack ? attack->GetChanceVersusKingdom(land) : 0;
  const float alone = attack ? attack->GetChanceVersusLand(land) : 0;
  const GameData* game = Game();
  // Without a save or map the kingdom is treated as a single land, which limits the line to one
  // number.
  const bool single = !game || !game->Map || game->Map->IsSingleLand(land.KingdomFamily());
  std::string text = TextOf(_chanceTextSO) + " " + FormatChance(kingdom);
  // The second number appears only when the chances differ by at least one point: 42.4 and 43.1
  // give just %42, while 42.4 and 60 give %42 - %60.
  if (!single && std::abs(kingdom - alone) >= 1) text += " - " + FormatChance(alone);
  if (LandInfoAttack* info = _landInfoAttack.Get()) info->SetChanceText(text);
}

void LandCanvasHandler::SetAllyIncreaseChance(int addition) {
  // The sum is running, so an ally toggled off has to pass the negative of what it added. Only the
  // chance line is rewritten, and only for a selected rival land.
  AllyAttackChanceIncrease += addition;
  const Land* land = _selectedLand.Get();
  if (land && land->KingdomFamily() != KingdomFamily::FREE_LAND &&
      land->KingdomFamily() != KingdomFamily::DERADUR)
    SetChanceText(*land);
}

float LandCanvasHandler::GetKingdomChancePossibility(ILand& selectedLand) {
  const LandAttackController* attack = landAttackController.Get();
  // The interface hands over an ILand, but the controller needs a Land; any other implementation
  // yields 0.
  const auto* land = dynamic_cast<const Land*>(&selectedLand);
  return attack && land ? attack->GetChanceVersusKingdom(*land) : 0;
}

// --- effects and tutorial ---

void LandCanvasHandler::PlayLandTakenEffect() {
  if (Land* land = _selectedLand.Get()) land->SetLandTakingEffect(KingdomFamily::DERADUR);
}

void LandCanvasHandler::CloseTutorial() {
  if (LandCanvasTutorial* tutorial = _landCanvasTutorial.Get()) tutorial->CloseTutorial();
}

void LandCanvasHandler::SetWarningState() {
  const Land* land = _selectedLand.Get();
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  SetShown(_warningObject,
           land && land->KingdomFamily() == KingdomFamily::DERADUR && record && !record->LandOwner);
}
