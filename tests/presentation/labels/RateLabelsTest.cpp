// The kingdom's income and population per second under the HUD counters.
#include <gtest/gtest.h>

#include <string>

#include "core/neighbours/IIncomeManager.h"
#include "core/neighbours/IPopulationManager.h"
#include "engine/testing/TestWorld.h"
#include "presentation/labels/IncomePerSecTextHandler.h"
#include "presentation/labels/PopulationPerSecTextHandler.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

// One object supplies both figures. The labels ask for them at each refresh, so a changed field
// shows up with the next one and not before.
struct Ticks : IIncomeManager, IPopulationManager {
  int income = 0;
  int population = 0;
  int GetIncomePerSecond() const override { return income; }
  int GetPopulationPerSecond() const override { return population; }
};

// Takes the base type, so the same helper reads the income and the population label.
std::string Text(const ResourcePerSecTextHandler& label) {
  return label.Text ? label.Text->Text() : "(no label)";
}

// The game scene's labels, with the village's ticks registered before they start.
PresentationRig Build(eng::testing::TestWorld& w, Ticks& ticks) {
  // The callback runs before the labels start, so their first text can already use the figures.
  // Registered later, the labels would start without them.
  return PresentationRig::Build(w, [&ticks](eng::Scene&, PresentationRig&) {
    IIncomeManager::Register(static_cast<IIncomeManager*>(&ticks));
    IPopulationManager::Register(static_cast<IPopulationManager*>(&ticks));
  });
}

TEST(RateLabels, FiguresAreColouredByTheirSign) {
  struct Case {
    int value;
    const char* income;
    const char* population;
  };
  // Zero takes the colour of the gains, and the dollar sign stands before the minus. From a
  // thousand on, two decimals are kept and the rest is cut off: -2345678 gives -2.34M, where
  // rounding would give -2.35M.
  const Case cases[] = {
      {-5, "<color=#FF4042>$-5/s</color>", "<color=#FF4042>-5/s</color>"},
      {0, "<color=#FCFD01>$0/s</color>", "<color=#FCFD01>0/s</color>"},
      {12, "<color=#FCFD01>$12/s</color>", "<color=#FCFD01>12/s</color>"},
      {1500, "<color=#FCFD01>$1.50K/s</color>", "<color=#FCFD01>1.50K/s</color>"},
      {-2345678, "<color=#FF4042>$-2.34M/s</color>", "<color=#FF4042>-2.34M/s</color>"},
  };
  eng::testing::TestWorld w;
  Ticks ticks;
  PresentationRig b = Build(w, ticks);
  for (const Case& c : cases) {
    ticks.income = c.value;
    ticks.population = c.value;
    // Called directly, so the cases do not have to wait for the refresh that comes every second.
    b.view.labels.income.SetText();
    b.view.labels.population.SetText();
    EXPECT_EQ(Text(b.view.labels.income), c.income) << c.value;
    EXPECT_EQ(Text(b.view.labels.population), c.population) << c.value;
  }
}

TEST(RateLabels, RefreshEverySecondAndOnTheFollowedEvents) {
  // The event outlives the world, whose handler leaves it at the end.
  eng::Event<> closed;
  eng::testing::TestWorld w;
  Ticks ticks;
  ticks.income = 7;
  PresentationRig b = Build(w, ticks);
  IncomePerSecTextHandler& income = b.view.labels.income;
  EXPECT_EQ(Text(income), "<color=#FCFD01>$7/s</color>") << "written in the start step";

  ticks.income = 8;
  w.Seconds(0.9);
  EXPECT_EQ(Text(income), "<color=#FCFD01>$7/s</color>") << "the first repeat comes after 1 s";
  // Together with the 0.9 s before, 1.05 s have passed, just enough for one repeat.
  w.Seconds(0.15);
  EXPECT_EQ(Text(income), "<color=#FCFD01>$8/s</color>");

  // The village's events, and an event a later part of the game adds (the decision engine's).
  income.Refresh().Follow(closed);
  ticks.income = 9;
  // The events are raised with no frame in between, so the label must be rewritten within the call
  // itself and not by the repeat. The figure changes each time to show which event did it.
  IIncomeManager::OnIncomeListChanged->Raise();
  EXPECT_EQ(Text(income), "<color=#FCFD01>$9/s</color>");
  ticks.income = -3;
  IIncomeManager::OnIncomeChange->Raise();
  EXPECT_EQ(Text(income), "<color=#FF4042>$-3/s</color>");
  ticks.income = 4;
  closed.Raise();
  EXPECT_EQ(Text(income), "<color=#FCFD01>$4/s</color>");
  ticks.population = 6;
  IPopulationManager::OnPopulationChange->Raise();
  EXPECT_EQ(Text(b.view.labels.population), "<color=#FCFD01>6/s</color>");

  // Destroyed: no event calls it any more.
  eng::Destroy(income.Owner());
  w.Frames(1);
  // Counted after the label is gone, so warnings from earlier in the test do not matter, whatever
  // their number.
  const int warnings = w.Logs().Count(eng::LogLevel::Warning);
  closed.Raise();
  IIncomeManager::OnIncomeListChanged->Raise();
  // Two seconds leave room for repeats as well, in case the timer outlived the label.
  w.Seconds(2);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning), warnings) << w.Logs().Dump();
}

TEST(RateLabels, WithoutTheVillagesTicksNothingIsShown) {
  eng::testing::TestWorld w;
  // Built without the callback, so no ticks are registered. The labels exist but hold an empty
  // text, which the helper tells apart from a missing label.
  PresentationRig b = PresentationRig::Build(w);
  w.Seconds(2);
  IIncomeManager::OnIncomeListChanged->Raise();
  EXPECT_EQ(Text(b.view.labels.income), "");
  EXPECT_EQ(Text(b.view.labels.population), "");
}

}  // namespace
