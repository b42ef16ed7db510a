/*
 * Runs pooled effects through their whole round: pulled hidden, shown by the caller, finished, and
 * idle again. The fixture builds a scene with a save, a state machine and a pooling manager, fills
 * in three kinds of items and runs two frames before a test pulls anything. Particle effects
 * return to their pool by themselves when they end, while a floating text has to be pushed back by
 * its user. Pull hands out one list that the next call overwrites, so objects must be taken from
 * it at once. The last test covers entries that were destroyed while idle and templates that
 * cannot serve.
 */
#include "core/pooling/PoolingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/pooling/GemSpendPoolItem.h"
#include "core/pooling/IncomeTextPoolItem.h"
#include "core/pooling/PoolItemObject.h"
#include "core/save/GameData.h"
#include "core/state/GameStateController.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"

namespace {

using Wrenfall::PoolingPlugin::PoolingItemInfo;
using Wrenfall::PoolingPlugin::PoolingItemTypes;
using Wrenfall::PoolingPlugin::PoolingManager;
using T = PoolingItemTypes;

// A template of one object with a 0.3 s particle emission and the item component.
template <class Item>
eng::AssetRef<eng::ObjectTemplate> Template(const std::string& name, T kind = T::MONEY_COLLECT) {
  // Name and kind are captured by value, because the template is used long after this function has
  // returned.
  return std::make_shared<eng::ObjectTemplate>(
      name, [name, kind](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& o = scene.CreateObject(name, parent);
        auto& particle = o.AddComponent<eng::UiParticleEmitter>();
        particle.burst = 4;
        particle.rate = 0;
        particle.duration = 0.3f;
        particle.lifetime = 0.5f;
        // With void as the item type the object gets no item component, which makes the unusable
        // template of the last test. The check is done at compile time since a component of type
        // void could not be compiled.
        if constexpr (!std::is_same_v<Item, void>) {
          auto& item = o.AddComponent<Item>();
          if constexpr (std::is_same_v<Item, PoolItemObject>) item.itemType = kind;
        }
        // Text items get a label on a child object, where the state change test looks it up.
        if constexpr (std::is_base_of_v<TextPoolItem, Item>)
          scene.CreateObject("Text", &o.GetTransform()).AddComponent<eng::TextLabel>();
        return o;
      });
}

struct Pools {
  eng::testing::TestWorld w;
  PoolingManager* pools = nullptr;
  GameStateManager* states = nullptr;

  Pools() {
    auto game = std::make_shared<GameData>();
    game->Family = std::make_shared<FamilyData>();
    game->Family->Nodes->push_back(std::make_shared<NodeData>());
    GlobalVariables::GameData = game;
    eng::Scene& scene = w.NewScene();
    eng::SceneObject& machine = scene.CreateObject("GameStateManager");
    machine.AddComponent<GameStateController>();
    states = &machine.AddComponent<GameStateManager>();
    eng::SceneObject& parent = scene.CreateObject("PooledEffects");
    pools = &scene.CreateObject("PoolingManager").AddComponent<PoolingManager>();
    pools->PoolingParent = eng::Ref<eng::Transform>(&parent.GetTransform());
    // Set writes at the kind's number without a range check, so the slots must exist first and a
    // kind used there must be below 8. Slots that are not set keep an entry without a template.
    pools->PoolingItemInfos.resize(8);
    Set(T::GEM_SPEND, Template<GemSpendPoolItem>("GemSpend"), 5);
    Set(T::MONEY_COLLECT, Template<PoolItemObject>("MoneyCollect", T::MONEY_COLLECT), 2);
    Set(T::INCOME_TEXT, Template<IncomeTextPoolItem>("IncomeText"), 2);
    // Runs after the entries and the parent are filled in, so that the manager's start step finds
    // them complete.
    w.Frames(2);
  }
  void Set(T kind, eng::AssetRef<eng::ObjectTemplate> prefab, int batch) {
    pools->PoolingItemInfos[static_cast<std::size_t>(kind)] = PoolingItemInfo{kind, std::move(prefab), batch};
  }
  // Copies the pointer out of the shared list, so the result stays usable after further pulls. An
  // empty list, meaning the kind could not be served, becomes null.
  eng::SceneObject* PullOne(T kind) {
    const auto& taken = pools->Pull(kind, 1);
    return taken.empty() ? nullptr : taken.front();
  }
};

TEST(PoolingManager, TheFirstPullCreatesABatchAndHandsOutOne) {
  Pools p;
  eng::SceneObject* gem = p.PullOne(T::GEM_SPEND);
  ASSERT_NE(gem, nullptr);
  EXPECT_FALSE(gem->ActiveSelf()) << "the caller shows it";
  // The batch size for this kind is 5 and one object is out: 5 - 1 = 4.
  EXPECT_EQ(p.pools->IdleCount(T::GEM_SPEND), 4u);
  EXPECT_EQ(p.w.FindAll<GemSpendPoolItem>().size(), 5u);
  EXPECT_EQ(gem->GetTransform().Parent(), p.pools->PoolingParent.Get());
}

TEST(PoolingManager, AFinishedParticleEffectIsBackInItsPoolExactlyOnce) {
  Pools p;
  for (T kind : {T::GEM_SPEND, T::MONEY_COLLECT}) {
    eng::SceneObject* effect = p.PullOne(kind);
    ASSERT_NE(effect, nullptr);
    // The object in hand plus those still idle: 4 + 1 = 5 for the gems and 1 + 1 = 2 for the
    // money.
    const std::size_t batch = p.pools->IdleCount(kind) + 1;
    effect->SetActive(true);
    // Long enough for the effect to end: 0.3 s of emission and 0.5 s of particle lifetime make 0.8
    // s.
    p.w.Seconds(2);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(p.pools->IdleCount(kind), batch) << "pushed once, not once per readying";
    // Every idle object is a different one: none is handed out twice.
    std::set<eng::SceneObject*> taken;
    // Takes exactly as many as are idle, so no new batch is made. An object pushed twice would
    // come out twice and leave the set smaller than the batch. Each one is shown so that it can
    // finish and return.
    for (std::size_t i = 0; i < batch; ++i) {
      eng::SceneObject* o = p.PullOne(kind);
      taken.insert(o);
      o->SetActive(true);
    }
    EXPECT_EQ(taken.size(), batch);
    EXPECT_EQ(p.pools->IdleCount(kind), 0u);
    p.w.Seconds(2);
    EXPECT_EQ(p.pools->IdleCount(kind), batch) << static_cast<int>(kind);
  }
}

TEST(PoolingManager, TwoPullsShareOneList) {
  Pools p;
  const auto& first = p.pools->Pull(T::GEM_SPEND, 1);
  // Read before the second pull, because both references name the same list and its contents are
  // replaced.
  eng::SceneObject* firstObject = first.front();
  const auto& second = p.pools->Pull(T::GEM_SPEND, 1);
  EXPECT_EQ(&first, &second);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(second.front(), firstObject) << "the first call's contents are gone";
}

TEST(PoolingManager, AStateChangeHidesEveryFloatingTextItsUserStillPushesIt) {
  Pools p;
  eng::SceneObject* text = p.PullOne(T::INCOME_TEXT);
  ASSERT_NE(text, nullptr);
  auto* label = text->GetComponentInChildren<eng::TextLabel>(true);
  text->SetActive(true);
  // A half-faded label, so that the return to full alpha can be told from a label that was never
  // changed.
  label->SetAlpha(0.3f);
  p.w.Frames(1);
  const std::size_t idle = p.pools->IdleCount(T::INCOME_TEXT);
  // The change hides the text and resets its alpha but leaves the idle count alone. If it also
  // pooled the text, the user's own push afterwards would enter it a second time.
  p.states->ChangeState(GameStates::MAP_VIEW);
  EXPECT_FALSE(text->ActiveSelf());
  EXPECT_FLOAT_EQ(label->Alpha(), 1);
  EXPECT_EQ(p.pools->IdleCount(T::INCOME_TEXT), idle) << "hidden, not pooled";
  p.pools->Push(T::INCOME_TEXT, *text);
  EXPECT_TRUE(p.pools->IsIdle(T::INCOME_TEXT, *text));
}

TEST(PoolingManager, BrokenPoolEntriesAreDroppedAndUnservableKindsReturnNothing) {
  Pools p;
  // Each round puts back what it took, so the batch of 5 never runs out and no second one is made.
  // The five warnings counted below mean that every round got a different object.
  for (int i = 0; i < 5; ++i) {
    eng::SceneObject* o = p.PullOne(T::GEM_SPEND);
    p.pools->Push(T::GEM_SPEND, *o);
    eng::Destroy(*o);  // gone at the end of the frame, while idle
  }
  p.w.Frames(1);
  EXPECT_NE(p.PullOne(T::GEM_SPEND), nullptr) << "the dead entries are dropped and a new batch made";
  EXPECT_EQ(p.w.Logs().Count(eng::LogLevel::Warning, "PoolingItem is null"), 5) << "one line per dead entry";
  EXPECT_EQ(p.w.Logs().Count(eng::LogLevel::Warning, "PoolingItemInterface is null"), 0);

  p.Set(T::DICE, Template<void>("NoItem"), 1);
  EXPECT_EQ(p.PullOne(T::DICE), nullptr) << "objects without an item component are never handed out";
  const int dropped = p.w.Logs().Count(eng::LogLevel::Warning, "PoolingItemInterface is null");
  EXPECT_GE(dropped, 1);
  // Gives the destroyed objects a frame to go before the children are counted.
  p.w.Frames(1);
  int made = 0;
  // Only children that are alive and not waiting for destruction count as left over.
  for (eng::Transform* child : p.pools->PoolingParent->Children())
    made +=
        child->Owner().Name() == "NoItem" && child->Owner().IsAlive() && !child->Owner().IsDestroyPending();
  EXPECT_EQ(made, 0) << "each one dropped is destroyed, not left idle";
  EXPECT_EQ(p.PullOne(T::MONEY_SPEND_HIGH), nullptr) << "no template";
}

}  // namespace
