/*
 * Writes the kingdom totals into their labels and decides when a changed money or population total
 * is written. After OnStart has filled the counters and subscribed, a money or population event
 * reaches Changed, which either calls Write or leaves a mark in that total's Counter. OnEnable,
 * OnLateUpdate and OnDisable pass such marks to WritePending. Write reads the current sum from
 * ResourceData, so several changes collapse into one write. Happiness, coupons, spins and gems
 * bypass these marks and are written directly.
 */
#include "presentation/hud/ResourcePanelUI.h"

#include <string>

#include "core/neighbours/ISkipItManager.h"
#include "core/neighbours/ISlotManager.h"
#include "core/save/GameData.h"
#include "core/save/KingdomFamily.h"
#include "core/save/LandData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenCore.h"
#include "presentation/hud/ResourcePanelHandler.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

constexpr KingdomFamily kPlayer = KingdomFamily::DERADUR;

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void ResourcePanelUI::OnStart() {
  RefreshAllResourceTexts();
  // The flag keeps a repeated call from adding the handlers twice; the texts are refreshed either
  // way.
  if (subscribed_) return;
  subscribed_ = true;
  LandData::OnMoneyChanged->Add<&ResourcePanelUI::OnMoneyChanged>(this);
  LandData::OnPopulationChanged->Add<&ResourcePanelUI::OnPopulationChanged>(this);
  LandData::OnHappinessChanged->Add<&ResourcePanelUI::OnHappinessChanged>(this);
  LandData::OnLandOwnerChanged->Add<&ResourcePanelUI::RefreshAllResourceTexts>(this);
  if (InventoryController* inventory = InventoryController::Instance()) {
    inventory->OnInventoryChanged.Add<&ResourcePanelUI::OnGemChanged>(this);
    // Kept so that OnDestroy removes the handler from the same inventory it was added to, whatever
    // Instance() gives by then.
    inventory_ = eng::Ref<InventoryController>(inventory);
  }
}

void ResourcePanelUI::OnEnable() {
  WritePending();
}

void ResourcePanelUI::OnLateUpdate() {
  // Recorded before the flush: a change that arrives later in this frame has no late step left to
  // wait for, and Changed then writes it at once.
  lateStepFrame_ = eng::Time::FrameCount();
  WritePending();
}

void ResourcePanelUI::OnDisable() {
  // A switched-off panel gets no late step, so a change noted earlier in this frame is written
  // now.
  WritePending();
}

void ResourcePanelUI::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  LandData::OnMoneyChanged->Remove<&ResourcePanelUI::OnMoneyChanged>(this);
  LandData::OnPopulationChanged->Remove<&ResourcePanelUI::OnPopulationChanged>(this);
  LandData::OnHappinessChanged->Remove<&ResourcePanelUI::OnHappinessChanged>(this);
  LandData::OnLandOwnerChanged->Remove<&ResourcePanelUI::RefreshAllResourceTexts>(this);
  if (InventoryController* inventory = inventory_.Get())
    inventory->OnInventoryChanged.Remove<&ResourcePanelUI::OnGemChanged>(this);
  inventory_.Reset();
}

void ResourcePanelUI::RefreshAllResourceTexts(std::int32_t) {
  Write(Kind::Money, true);
  Write(Kind::Population, true);
  OnHappinessChanged();
  OnSkipItCountChanged();
  OnSpinCountChanged();
  RefreshGems();
}

eng::Tween ResourcePanelUI::SetPunched(const eng::Ref<eng::TextLabel>& label, std::string text, bool punch) {
  eng::TextLabel* l = label.Get();
  if (!l) return {};
  l->SetText(std::move(text));
  return punch ? _animationHandler.PlayAnimation(&l->GetTransform()) : eng::Tween{};
}

ResourcePanelUI::Counter& ResourcePanelUI::Of(Kind kind) {
  return kind == Kind::Money ? money_ : population_;
}

const eng::Ref<eng::TextLabel>& ResourcePanelUI::LabelOf(Kind kind) const {
  return kind == Kind::Money ? IncomeText : PopulationText;
}

void ResourcePanelUI::Write(Kind kind, bool punch) {
  Counter& counter = Of(kind);
  // A write reads the newest total, so it also settles a waiting one; after a full refresh in
  // mid-frame the late step has nothing left to write.
  counter.wait = Wait::None;
  counter.punchPending = false;
  const double total =
      kind == Kind::Money ? ResourceData::GetTotalMoney(kPlayer) : ResourceData::GetTotalPopulation(kPlayer);
  Punched(counter, SetPunched(LabelOf(kind), Utility::FormatCash(total), punch));
}

void ResourcePanelUI::Punched(Counter& counter, const eng::Tween& started) {
  // A tween without a core means that nothing was started; the earlier punch then stays on record
  // for FindsStill.
  if (std::shared_ptr<eng::TweenCore> core = started.Core()) counter.punch = std::move(core);
}

void ResourcePanelUI::WritePending() {
  if (money_.wait != Wait::None) Write(Kind::Money, money_.punchPending);
  if (population_.wait != Wait::None) Write(Kind::Population, population_.punchPending);
}

bool ResourcePanelUI::FindsStill(Kind kind) const {
  // Its own punch still running is the common answer, and the cheap one.
  const eng::TweenCore* running = (kind == Kind::Money ? money_ : population_).punch.get();
  if (running && !running->killed && !running->complete) return false;
  const eng::TextLabel* label = LabelOf(kind).Get();
  // Another tween on the label's transform also counts as movement. A missing label gives false,
  // which lets Changed dereference the label after a true answer.
  return label && _animationHandler.WouldPlay(label->GetTransform());
}

void ResourcePanelUI::Changed(Kind kind) {
  Counter& counter = Of(kind);
  // A punch starts on a change that finds the counter still, as if it were written at once.
  if (counter.wait == Wait::LateStep) {
    // One change that finds the label still is enough, so a true answer is kept and not asked for
    // again.
    if (!counter.punchPending) counter.punchPending = FindsStill(kind);
    return;
  }
  if (IsActiveAndEnabled()) {
    // In frame 120 with lateStepFrame_ at 119 the late step is still to come, so the change waits;
    // once it has run, both are 120 and the change is written now, as it is outside a frame.
    const bool beforeLateStep = eng::Engine::HasCurrent() && eng::Engine::Current().InFrame() &&
                                lateStepFrame_ != eng::Time::FrameCount();
    if (!beforeLateStep) return Write(kind, true);
    counter.wait = Wait::LateStep;
    counter.punchPending = FindsStill(kind);
    return;
  }
  // The component is off while its object is still shown: no late step will come, so the write is
  // not deferred.
  if (Owner().ActiveInHierarchy()) return Write(kind, true);
  // Hidden: the punch runs on as it would, the text waits until the panel is shown.
  counter.wait = Wait::Shown;
  // punchPending stays false here, so the write on showing does not punch a second time.
  if (FindsStill(kind))
    Punched(counter, _animationHandler.PlayAnimation(&LabelOf(kind).Get()->GetTransform()));
}

void ResourcePanelUI::OnMoneyChanged() {
  Changed(Kind::Money);
}

void ResourcePanelUI::OnPopulationChanged() {
  Changed(Kind::Population);
}

void ResourcePanelUI::OnHappinessChanged() {
  const int h = ResourceData::GetTotalHappiness(kPlayer);
  SetPunched(HappinessText, std::to_string(h) + "%");
  const auto& game = GlobalVariables::GameData.Get();
  // Without game data the layout counts as 0. At happiness 60 the bar fills to 0.6 * 0.85 = 0.51,
  // or to 0.6 * 0.8 = 0.48 when the saved layout is 1.
  const int layout = game ? game->GetInt(ResourcePanelHandler::ActivationSaveKey, 0) : 0;
  if (eng::Image* bar = HappinessBar.Get())
    bar->SetFillAmount(static_cast<float>(h / 100.0 * (layout != 1 ? 0.85 : 0.8)));
  SetHappinessIcon(h);
}

int ResourcePanelUI::FaceIndex(int happiness) {
  if (happiness < 25) return 0;
  if (happiness < 40) return 1;
  if (happiness < 60) return 2;
  if (happiness < 75) return 3;
  return 4;
}

void ResourcePanelUI::SetHappinessIcon(int happiness) {
  // FaceIndex can answer up to 4, so a shorter list would be read past its end.
  if (static_cast<int>(HappinessSprites.size()) < kFaceCount) return;
  eng::Image* icon = HappinessIcon.Get();
  if (!icon) return;
  const auto& face = HappinessSprites[static_cast<std::size_t>(FaceIndex(happiness))];
  if (icon->GetSprite() == face) return;
  icon->SetSprite(face);
  _animationHandler.PlayAnimation(&icon->GetTransform());
}

void ResourcePanelUI::OnSkipItCountChanged() {
  const ISkipItManager* coupons = ISkipItManager::Current();
  eng::TextLabel* label = SkipItText.Get();
  // Without a manager or a label the old text stays; this count is written without a punch.
  if (coupons && label) label->SetText(Utility::FormatCash(coupons->SkipItCount()));
}

void ResourcePanelUI::OnSpinCountChanged() {
  const ISlotManager* slots = ISlotManager::Current();
  eng::TextLabel* label = SpinText.Get();
  if (slots && label) label->SetText(Utility::FormatCash(slots->SpinCount()));
}

void ResourcePanelUI::OnGemChanged(InventoryItemTypes type, std::int32_t) {
  if (type == InventoryItemTypes::GEM) RefreshGems();
}

void ResourcePanelUI::RefreshGems() {
  const InventoryController* inventory = InventoryController::Instance();
  SetPunched(GemText, Utility::FormatCash(inventory ? inventory->GetQuantity(InventoryItemTypes::GEM) : 0));
}

void ResourcePanelUI::ShowIncomeBoostIndicator() {
  Show(Income2xTextObject, true);
}
void ResourcePanelUI::HideIncomeBoostIndicator() {
  Show(Income2xTextObject, false);
}
void ResourcePanelUI::ShowPopulationBoostIndicator() {
  Show(Population2xTextObject, true);
}
void ResourcePanelUI::HidePopulationBoostIndicator() {
  Show(Population2xTextObject, false);
}
