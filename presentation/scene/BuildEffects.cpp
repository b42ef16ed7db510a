/*
 * Fills the pooling manager with templates for bursts and floating texts, builds the canvas for
 * screen effects and points the VFXManager at its parts. Two hook functions connect the village's
 * rising texts to the same pools, so those texts are reused rather than made anew. It needs the
 * finished HUD and canvases, because it adds the press effect to buttons that they own.
 */
#include "presentation/scene/BuildEffects.h"
#include "presentation/effects/ParticleImageDisabler.h"

#include <memory>

#include "core/pooling/GemSpendPoolItem.h"
#include "core/pooling/IncomeTextPoolItem.h"
#include "core/pooling/MoneySpendHighPoolItem.h"
#include "core/pooling/MoneySpendPoolItem.h"
#include "core/pooling/PoolItemObject.h"
#include "core/pooling/TycoonTextPoolItem.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/effects/ButtonClickEffect.h"
#include "presentation/input/LookAtCamera.h"
#include "presentation/labels/TycoonTextHandler.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

using Wrenfall::PoolingPlugin::PoolingItemInfo;
using Wrenfall::PoolingPlugin::PoolingItemTypes;
using Wrenfall::PoolingPlugin::PoolingManager;

// Over the decision card, so that bursts and messages are never hidden.
constexpr int kEffectsOrder = 8;

// How a burst looks: particles at the start, particles a second while it
// emits, how long it emits, how long a particle lives.
struct Burst {
  int burst;
  float rate;
  float duration;
  float lifetime;
};

eng::SceneObject& NewUiObject(eng::Scene& scene, const std::string& name, eng::Transform* parent) {
  return scene.CreateRectObject(name, parent);
}

// Item is the component that makes the object poolable. The kind matters for PoolItemObject alone;
// with another item type the argument is ignored.
template <class Item>
eng::AssetRef<eng::ObjectTemplate> BurstTemplate(const std::string& name, Burst look,
                                                 PoolingItemTypes kind = PoolingItemTypes::MONEY_COLLECT) {
  return std::make_shared<eng::ObjectTemplate>(
      name, [name, look, kind](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& object = NewUiObject(scene, name, parent);
        auto& particle = object.AddComponent<eng::UiParticleEmitter>();
        particle.burst = look.burst;
        particle.rate = look.rate;
        particle.duration = look.duration;
        particle.lifetime = look.lifetime;
        particle.timeMode = eng::TimeMode::Scaled;
        auto& item = object.AddComponent<Item>();
        // Decided at compile time, so this assignment is not compiled for item types that may have
        // no itemType member.
        if constexpr (std::is_same_v<Item, PoolItemObject>) item.itemType = kind;
        return object;
      });
}

// A floating text over the world: the label (with a coin sprite below it)
// in a child, turned to the camera unless its showing sets its rotation.
template <class Item>
eng::AssetRef<eng::ObjectTemplate> TextTemplate(const std::string& name, bool facesCamera = true) {
  // The item sits on the root, the label on a child, and the coin below the label. Turning the
  // root to the camera therefore turns text and coin together, and code that wants the label has
  // to look in the children.
  return std::make_shared<eng::ObjectTemplate>(
      name, [name, facesCamera](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& object = scene.CreateObject(name, parent);
        eng::SceneObject& label = scene.CreateRectObject("Label", &object.GetTransform());
        label.AddComponent<eng::TextLabel>();
        scene.CreateObject("Coin", &label.GetTransform()).AddComponent<eng::SpriteRenderer>();
        if (facesCamera) object.AddComponent<LookAtCamera>();
        object.AddComponent<Item>();
        return object;
      });
}

// The village's rising texts take their objects from the pool and hand them back.
void ConnectVillageTexts() {
  // The manager is looked up on each call rather than captured, so the hook keeps working if the
  // manager is replaced. Callers must accept null, which they get when there is no manager or the
  // pool hands out nothing.
  TycoonTextHandler::PullText = []() -> eng::SceneObject* {
    PoolingManager* pools = PoolingManager::Instance();
    if (!pools) return nullptr;
    const auto& taken = pools->Pull(PoolingItemTypes::TYCOON_INCOME_TEXT, 1);
    return taken.empty() ? nullptr : taken.front();
  };
  // The kind has to be the one used for pulling, or the text would end up in another pool. Without
  // a manager the object is left as it is.
  TycoonTextHandler::PushText = [](eng::SceneObject& object) {
    if (PoolingManager* pools = PoolingManager::Instance())
      pools->Push(PoolingItemTypes::TYCOON_INCOME_TEXT, object);
  };
}

// The list is indexed by the kind's numeric value and grows as needed, so kinds can be set in any
// order. Setting a kind of value 4 in an empty list makes five entries, the first four with
// default contents until they are set. A second call for the same kind replaces the first.
void SetPool(PoolingManager& pools, PoolingItemTypes kind, eng::AssetRef<eng::ObjectTemplate> prefab,
             int batch) {
  const auto index = static_cast<std::size_t>(kind);
  if (pools.PoolingItemInfos.size() <= index) pools.PoolingItemInfos.resize(index + 1);
  pools.PoolingItemInfos[index] = PoolingItemInfo{kind, std::move(prefab), batch};
}

void AddPools(PoolingManager& pools) {
  // The family's and the castles' texts lie as their showing places them.
  SetPool(pools, PoolingItemTypes::INCOME_TEXT, TextTemplate<IncomeTextPoolItem>("IncomeText", false), 10);
  // With a rate of 0 all 12 particles appear at the start, and they are gone after their 0.8
  // seconds of life.
  SetPool(pools, PoolingItemTypes::MONEY_SPEND,
          BurstTemplate<MoneySpendPoolItem>("MoneySpend", {12, 0, 0.3f, 0.8f}), 5);
  SetPool(pools, PoolingItemTypes::GEM_SPEND,
          BurstTemplate<GemSpendPoolItem>("GemSpend", {10, 0, 0.3f, 0.8f}), 5);
  SetPool(pools, PoolingItemTypes::TYCOON_INCOME_TEXT, TextTemplate<TycoonTextPoolItem>("TycoonIncomeText"),
          10);
  // There is no starting burst here: 10 particles a second for 1 second give about ten, and one
  // emitted at the very end lives until about 1.8 seconds.
  SetPool(pools, PoolingItemTypes::MONEY_COLLECT,
          BurstTemplate<PoolItemObject>("MoneyCollect", {0, 10, 1, 0.8f}, PoolingItemTypes::MONEY_COLLECT),
          3);
  // The kind is named twice, for the pool entry and for the item built by the template, and the
  // two must agree. Left out of the template it would fall back to MONEY_COLLECT.
  SetPool(pools, PoolingItemTypes::POPULATION_COLLECT,
          BurstTemplate<PoolItemObject>("PopulationCollect", {0, 10, 1, 0.8f},
                                        PoolingItemTypes::POPULATION_COLLECT),
          3);
  SetPool(pools, PoolingItemTypes::DICE,
          BurstTemplate<PoolItemObject>("DiceBurst", {6, 0, 0.2f, 0.8f}, PoolingItemTypes::DICE), 3);
  SetPool(pools, PoolingItemTypes::MONEY_SPEND_HIGH,
          BurstTemplate<MoneySpendHighPoolItem>("MoneySpendHigh", {24, 0, 0.4f, 1}), 5);
}

}  // namespace

EffectsObjects BuildEffects(eng::Scene& scene, HudObjects& hud, CanvasObjects& canvases,
                            const std::map<std::string, eng::AssetRef<TextSO>>& texts) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("EffectsCanvas", kEffectsOrder);
  eng::SceneObject& upgrade = ui.Box(canvas, "UpgradeEffects", {0, 0}, {1080, 1920});
  eng::SceneObject& collect = ui.Box(canvas, "CollectEffects", {0, 0}, {1080, 1920});

  eng::SceneObject& pooled = scene.CreateObject("PooledEffects");
  auto& pools = scene.CreateObject("PoolingManager").AddComponent<PoolingManager>();
  // Set before the pools are filled, so the manager already knows where idle objects belong when
  // its entries arrive.
  pools.PoolingParent = eng::Ref<eng::Transform>(&pooled.GetTransform());
  AddPools(pools);
  ConnectVillageTexts();

  eng::SceneObject& confettiObject = ui.Box(canvas, "Confetti", {0, 0}, {1080, 1920});
  auto& confetti = confettiObject.AddComponent<eng::UiParticleEmitter>();
  // All 80 pieces start at once. As the rate is 0, the half second of emission adds none, and the
  // lifetime of 2 seconds sets how long they stay.
  confetti.burst = 80;
  confetti.rate = 0;
  confetti.duration = 0.5f;
  confettiObject.AddComponent<ParticleImageDisabler>();
  confetti.lifetime = 2;

  eng::TextLabel& noMoreMoney = ui.Label(canvas, "NoMoreMoneyText", "", {0, 0}, {700, 100}, 48);
  InterfaceTexts::Localize(noMoreMoney, texts, InterfaceTexts::kFxNoMoreMoney);
  noMoreMoney.SetColor({1, 0.31f, 0.31f, 1});
  noMoreMoney.Owner().SetActive(false);

  eng::SceneObject& hint = ui.Box(canvas, "TapAndHold", {0, 0}, {520, 120});
  InterfaceTexts::Localize(ui.Label(hint, "HintText", "", {0, 0}, {520, 120}, 36), texts,
                           InterfaceTexts::kFxTapAndHold);
  // Hiding the box takes its label along, so the VFXManager can show or hide the whole hint
  // through this one object.
  hint.SetActive(false);

  auto& vfx = scene.CreateObject("VFXManager").AddComponent<VFXManager>();
  vfx.confettiParticle = eng::Ref<eng::UiParticleEmitter>(&confetti);
  vfx.noMoreMoneyText = eng::Ref<eng::TextLabel>(&noMoreMoney);
  vfx._upgradeParent = eng::Ref<eng::Transform>(&upgrade.GetTransform());
  vfx._collectParent = eng::Ref<eng::Transform>(&collect.GetTransform());
  vfx._tapAndHoldObject = eng::Ref<eng::SceneObject>(&hint);

  // All four buttons lie under objects that are already switched off: the village layout and the
  // two stage canvases. The effect is added to them anyway, ready for when those are shown.
  for (eng::Button* button :
       {&hud.stoneButton, &hud.watermillButton, &canvases.nextButton, &canvases.retryButton})
    button->Owner().AddComponent<ButtonClickEffect>();
  return EffectsObjects{pools, vfx, canvas};
}
