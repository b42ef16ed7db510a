// The flying currency of the game scene: icons from a point of the HUD's
// canvas into its counters, the amount texts, the mission coin burst and the
// land-taken flights.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tw.h"
#include "presentation/effects/CanvasEffectManager.h"
#include "presentation/effects/CurrencyFlyAnimator.h"
#include "presentation/scene/UiBuilder.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

using S = GameStates;

// The tutorial flags of the current save, which unlock the village and the dice board. Tests call
// it after Flights has built the scene.
TutorialData& Tutorial() {
  return *GlobalVariables::GameData.Get()->Tutorial;
}

// Members are initialised in the order they are declared: the scene needs the world, and the two
// references point into the scene, so the order must stay.
struct Flights {
  eng::testing::TestWorld w;
  PresentationRig b = PresentationRig::Build(w);
  CurrencyFlyAnimator& fly = b.view.currency.animator;
  CanvasEffectManager& effects = b.view.currency.effects;

  // Live icons of that template under the given parent (the canvas by default).
  int Icons(const std::string& name, eng::Transform* parent = nullptr) {
    int n = 0;
    // Looks at direct children only. An icon whose destruction is pending may still be in the
    // list, so it is left out to count as landed.
    for (eng::Transform* child : (parent ? *parent : b.hud().canvas.GetTransform()).Children())
      if (child->Owner().Name() == name && child->Owner().IsAlive() && !child->Owner().IsDestroyPending())
        ++n;
    return n;
  }
  // The counter punched by a landing icon (it tweens for 0.2 s).
  static bool Punched(const eng::Ref<eng::RectTransform>& counter) {
    return counter && eng::tw::IsTweening(*counter);
  }
  // Lets the flights land (and the punches settle).
  void Land() { w.Seconds(3); }
};

TEST(CurrencyFlyAnimator, ACountOfZeroOrLessFliesSixIcons) {
  for (int count : {0, -1}) {
    Flights f;
    int done = 0;
    // The callback belongs to the whole flight, so six icons still raise `done` just once.
    f.fly.FlyMoney({0, 0}, count, [&done] { ++done; });
    EXPECT_EQ(f.Icons("Money"), 6) << count;
    f.Land();
    EXPECT_EQ(f.Icons("Money"), 0);
    EXPECT_EQ(done, 1);
  }
}

TEST(CurrencyFlyAnimator, TheFirstIconLandsAfterTheTotalMoveTimeAndEachNextOneTenthLater) {
  Flights f;
  EXPECT_FLOAT_EQ(f.fly.TotalMoveDuration(), 0.75f);
  int done = 0;
  // All twelve icons exist from the start. They land at 0.75, 0.85 and so on up to 0.75 + 11 * 0.1
  // = 1.85 s, and the waits below stop shortly before and after the first and last of these times.
  f.fly.FlyMoney({100, -300}, 12, [&done] { ++done; });
  EXPECT_EQ(f.Icons("Money"), 12);
  f.w.Seconds(0.73);
  EXPECT_EQ(f.Icons("Money"), 12);
  EXPECT_FALSE(Flights::Punched(f.fly.moneyTarget));
  f.w.Seconds(0.04);  // 0.77 s
  EXPECT_EQ(f.Icons("Money"), 11) << "the first landed at 0.75 s";
  EXPECT_TRUE(Flights::Punched(f.fly.moneyTarget));
  // The eleventh icon landed at 1.75 s, so only the twelfth is left.
  f.w.Seconds(1.06);  // 1.83 s
  EXPECT_EQ(f.Icons("Money"), 1);
  EXPECT_EQ(done, 0) << "the callback waits for the last icon";
  f.w.Seconds(0.04);  // 1.87 s
  EXPECT_EQ(f.Icons("Money"), 0) << "the last landed 1.1 s after the first";
  EXPECT_EQ(done, 1);
}

TEST(CurrencyFlyAnimator, TheVillageCountersTakeTheIconsOnceTheVillageIsUnlocked) {
  Flights f;
  eng::RectTransform* main = f.fly.moneyTarget.Get();
  eng::RectTransform* village = f.fly.moneyTargetTycoon.Get();
  ASSERT_TRUE(main && village && main != village);
  EXPECT_EQ(f.fly.ChooseTarget(f.fly.moneyTarget, f.fly.moneyTargetTycoon), main);
  Tutorial().IsTycoonActive = true;
  EXPECT_EQ(f.fly.ChooseTarget(f.fly.moneyTarget, f.fly.moneyTargetTycoon), village);
  // Without a village counter the main one takes them.
  EXPECT_EQ(f.fly.ChooseTarget(f.fly.moneyTarget, {}), main);
  // Gems fly to the one gem counter in both layouts.
  f.fly.FlyGem({0, 0});
  // Just after the first landing at 0.75 s, while the punch of 0.2 s is still running.
  f.w.Seconds(0.77);
  EXPECT_TRUE(Flights::Punched(f.fly.gemTarget));
  EXPECT_EQ(f.fly.gemTarget.Get(), f.b.hud().main.GemText->Owner().GetComponent<eng::RectTransform>());
}

TEST(CurrencyFlyAnimator, IconsFlyIntoTheCounterItself) {
  Flights f;
  f.fly.FlyPopulation({-200, 0}, 1);
  eng::SceneObject* icon = nullptr;
  for (eng::Transform* child : f.b.hud().canvas.GetTransform().Children())
    if (child->Owner().Name() == "Population") icon = &child->Owner();
  ASSERT_TRUE(icon);
  // Guards the plain pointer: if the icon were destroyed in the frames below, the reference would
  // turn empty and the test would stop before using `icon`.
  const eng::Ref<eng::SceneObject> ref(icon);
  // 47 / 64 = 0.734 s; the next frame would reach 0.75 s and remove the icon.
  f.w.Frames(47);  // the last frame before it lands at 0.75 s (frames of 1/64 s)
  ASSERT_TRUE(ref.Get());
  const eng::Vec3 counter = f.fly.populationTarget->Position();
  EXPECT_NEAR(icon->GetTransform().Position().x, counter.x, 1);
  EXPECT_NEAR(icon->GetTransform().Position().y, counter.y, 1);
  EXPECT_NEAR(icon->GetTransform().LocalScale().x, 0.6f, 0.01) << "shrunk while moving into it";
}

TEST(CurrencyFlyAnimator, DiceFlyToTheCounterOfTheViewOnlyOnceTheBoardIsUnlocked) {
  Flights f;
  eng::Scene& scene = f.b.hud().canvas.OwnerScene();
  const auto counter = [&](const char* name) {
    return &UiBuilder::RectOf(scene.CreateRectObject(name, &f.b.hud().canvas.GetTransform()));
  };
  // Three separate counters take the place of the scene's single dice button, since otherwise a
  // punch would not show which of the references was chosen.
  f.fly.diceTarget = counter("DiceCounter");
  f.fly.diceMapTarget = counter("MapDiceCounter");
  f.fly.diceRollTarget = counter("BoardDiceCounter");
  int done = 0;
  f.fly.FlyDice({0, 0}, 3, [&done] { ++done; });
  EXPECT_EQ(f.Icons("Dice"), 0) << "the board is still locked";
  f.Land();
  // While the board is locked the callback is dropped along with the icons, so a caller must not
  // wait for it.
  EXPECT_EQ(done, 0);

  Tutorial().IsDiceRollActive = true;
  struct Case {
    S state;
    const eng::Ref<eng::RectTransform>& target;
  };
  // The map and the board have counters of their own; the village and the tree view share the
  // general one.
  const Case cases[] = {{S::MAP_VIEW, f.fly.diceMapTarget},
                        {S::ROLL_DICE, f.fly.diceRollTarget},
                        {S::TYCOON, f.fly.diceTarget},
                        {S::TREE_VIEW, f.fly.diceTarget}};
  for (const Case& c : cases) {
    f.b.To(c.state);
    f.fly.FlyDice({0, 0}, 2, [&done] { ++done; });
    f.w.Seconds(0.77);
    EXPECT_TRUE(Flights::Punched(c.target)) << GameStateFactory::Name(c.state);
    // Landing everything between the cases matters most for the last two, which share a counter: a
    // punch left over from one would pass for the other's.
    f.Land();
  }
  // One callback for each of the four cases and none from the locked attempt.
  EXPECT_EQ(done, 4);
}

TEST(CurrencyFlyAnimator, AMissingTargetIsReportedAndNeverCalledBack) {
  Flights f;
  Tutorial().IsDiceRollActive = true;
  int done = 0;
  // Which of the three is used depends on the current view, so all are cleared.
  f.fly.diceTarget = nullptr;  // the scene sets all three to the dice button
  f.fly.diceMapTarget = nullptr;
  f.fly.diceRollTarget = nullptr;
  f.fly.FlyDice({0, 0}, 3, [&done] { ++done; });
  EXPECT_EQ(f.w.Logs().Count(eng::LogLevel::Error,
                             "Target for currency type Dice is not set for the current game mode."),
            1);
  f.fly.moneyTarget = nullptr;
  f.fly.FlyMoney({0, 0}, 3, [&done] { ++done; });
  EXPECT_EQ(f.w.Logs().Count(eng::LogLevel::Error,
                             "Target for currency type Money is not set for the current game mode."),
            1);
  f.Land();
  EXPECT_EQ(done, 0);
  EXPECT_EQ(f.Icons("Dice") + f.Icons("Money"), 0);
}

TEST(CurrencyFlyAnimator, AmountTextsShowThePlusAndTheAmountForTwoSeconds) {
  Flights f;
  eng::TextLabel& coins = *f.fly.coinRewardCount;
  // The label's parent is what gets shown and hidden, not the label itself.
  eng::SceneObject& shown = coins.GetTransform().Parent()->Owner();
  EXPECT_FALSE(shown.ActiveSelf());
  f.fly.FlyMoneyCount({50, 120}, 1500);
  EXPECT_EQ(coins.Text(), "+1500");
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_EQ(f.fly.coinRewardCount->Owner().GetComponent<eng::RectTransform>()->AnchoredPosition(),
            (eng::Vec2{50, 120}));
  f.w.Seconds(1);
  // The second call at 1 s does not extend the display: the hiding set up by the first call still
  // comes at 2 s, and the check below runs at 2.05 s.
  f.fly.FlyMoneyCount({0, 0}, 2.5);  // rewrites the one label
  EXPECT_EQ(coins.Text(), "+2.5");
  f.w.Seconds(1.05);
  EXPECT_FALSE(shown.ActiveSelf()) << "the first call hides it at its own time";

  f.fly.FlyPopulationCount({0, 0}, 250000);
  f.fly.FlyHappinessCount({0, 0}, 4);
  f.fly.FlyDiceCount({0, 0}, 3);
  EXPECT_EQ(f.fly.populationRewardCount->Text(), "+250000") << "no grouping, no suffix";
  EXPECT_EQ(f.fly.HappinessRewardCount->Text(), "+4");
  EXPECT_EQ(f.fly.diceRewardCount->Text(), "+3");
}

// The mission card the burst hands back.
struct MissionCard : IMissionCompleteState {};

TEST(CanvasEffectManager, TheMissionBurstMakesFiveToEightCoinsAndReachesTheCounterOnce) {
  Flights f;
  EXPECT_EQ(f.effects.CurrencyFlyAnimator(), &f.fly);
  MissionCard card;
  std::vector<std::pair<IMissionCompleteState*, int>> reached;
  CanvasEffectManager::OnMoneyReached->Add(
      [&reached](IMissionCompleteState* m, int reward) { reached.emplace_back(m, reward); });
  // Burst coins hang below this parent and not directly below the canvas, so they have to be
  // counted there.
  eng::Transform* burst = f.effects._moneyParent.Get();
  // At the event: where the first coin created is, and how many coins are still under way.
  eng::Ref<eng::SceneObject> firstCoin;
  std::vector<eng::Vec3> firstAt;
  std::vector<int> underWay;
  // Runs at the moment of the event and reads `firstCoin` by reference, so it sees the coin picked
  // in the current round. If that coin were already gone, the position (-1, -1, -1) would fail the
  // comparison with the counter.
  CanvasEffectManager::OnMoneyReached->Add([&](IMissionCompleteState*, int) {
    firstAt.push_back(firstCoin ? firstCoin->GetTransform().Position() : eng::Vec3{-1, -1, -1});
    underWay.push_back(f.Icons("MoneyBurstCoin", burst));
  });
  std::set<int> counts;
  bool anotherCoinCameFirst = false;
  // The number of coins and their order of arrival vary from burst to burst, so the two checks
  // after the loop need many rounds to see a difference. The reward changes with `i`, which ties
  // each event to its own burst.
  for (int i = 0; i < 12; ++i) {
    f.effects.RaiseMoneyEffect(&card, {540, 900, 0}, 250 + i);
    const int coins = f.Icons("MoneyBurstCoin", burst);
    EXPECT_GE(coins, 5);
    EXPECT_LE(coins, 8);
    counts.insert(coins);
    // New coins are appended, so the burst occupies the end of the list: with 5 coins among 7
    // children, its first is at index 2.
    firstCoin = &burst->GetChild(burst->ChildCount() - coins)->Owner();
    f.w.Seconds(0.2);
    EXPECT_TRUE(reached.size() == static_cast<std::size_t>(i)) << "not before the first coin arrives";
    f.Land();
    EXPECT_EQ(f.Icons("MoneyBurstCoin", burst), 0);
    ASSERT_EQ(reached.size(), static_cast<std::size_t>(i + 1)) << "exactly once per burst";
    EXPECT_EQ(reached.back().first, &card);
    EXPECT_EQ(reached.back().second, 250 + i);
    const eng::Vec3 counter = f.effects._moneyEndTransform->Position();
    EXPECT_NEAR(firstAt.back().x, counter.x, 0.5) << "raised as the first coin created arrives";
    EXPECT_NEAR(firstAt.back().y, counter.y, 0.5);
    // Fewer coins counted at the event than were created is taken as the sign that another one had
    // already arrived.
    anotherCoinCameFirst = anotherCoinCameFirst || underWay.back() < coins;
  }
  EXPECT_GT(counts.size(), 1u) << "the count is drawn";
  EXPECT_TRUE(anotherCoinCameFirst) << "in some burst a later coin arrived first, and the event still waited";
}

TEST(CanvasEffectManager, TheBurstGoesToTheVillageMoneyCounterOnceTheVillageIsUnlocked) {
  Flights f;
  Tutorial().IsTycoonActive = true;
  // A burst without a mission card still flies; here only the counter it reaches is of interest.
  f.effects.RaiseMoneyEffect(nullptr, {540, 900, 0}, 10);
  f.w.Seconds(0.9);
  EXPECT_TRUE(eng::tw::IsTweening(*f.effects._tycoonMoneyEndTransform));
  EXPECT_FALSE(eng::tw::IsTweening(*f.effects._moneyEndTransform));
}

TEST(CanvasEffectManager, ATakenLandSendsMoneyThenPopulationThenDice) {
  Flights f;
  f.effects.LandTakenEffect();
  EXPECT_EQ(f.Icons("Money"), 6);
  EXPECT_EQ(f.Icons("Population"), 0);
  // The three currencies start one after another: money at once, population by 0.27 s, and dice
  // would be out by 0.27 + 0.25 = 0.52 s.
  f.w.Seconds(0.27);
  EXPECT_EQ(f.Icons("Population"), 6);
  f.w.Seconds(0.25);
  EXPECT_EQ(f.Icons("Dice"), 0) << "the dice board is locked";
  f.Land();
  // A locked dice board skips its flight quietly, unlike a missing counter, which logs an error.
  EXPECT_EQ(f.w.Logs().Count(eng::LogLevel::Error), 0) << f.w.Logs().Dump();
}

}  // namespace
