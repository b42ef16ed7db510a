// The rising money texts of the game scene: the members' income plates with
// their labels and per-tick texts, and the people-per-second texts over the
// castles of the player's lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/neighbours/IBoostHandler.h"
#include "core/pooling/IncomeTextPoolItem.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/GenderSelectionManager.h"
#include "engine/scene/Transform.h"
#include "map/lands/Land.h"
#include "map/scene/BuildMapObjects.h"
#include "tests/village/income/KingdomScene.h"
#include "village/income/IncomeGenerator.h"
#include "village/labels/CastleTextHandler.h"
#include "village/labels/IncomeTextHandler.h"
#include "village/scene/BuildCastleTexts.h"

namespace {

// Drives the rising money texts inside a fully built kingdom scene and reads back what the labels
// show. The fixture builds the core, court, map and village, starts the game and then stops its
// clock, so each test triggers its own texts. A test sets an income or a land's record, calls the
// handler, steps simulated time and compares the labels of the pool items that are active at that
// moment. The boost is a fixed multiplier handed to the income manager by pointer, which both the
// plates and the rising texts take into account.
class FixedBoost : public IBoostHandler {
 public:
  explicit FixedBoost(float m) : multiplier(m) {}
  float multiplier;
  float GetMultiplier() const override { return multiplier; }
};

class IncomeTexts : public ::testing::Test {
 protected:
  // The order matters: the scene must be loaded and have run its first frames before the
  // registered instances are used, and the gender selection is passed before the clock stops. With
  // time stopped the tests can count texts exactly, because they call the handlers themselves.
  void SetUp() override {
    // The kingdom's scene with the map, as the game builds it.
    w_.Engine().Scenes().Register(
        "GameScene",
        [this](eng::Scene& scene) {
          // Each builder takes what the earlier ones returned: the view needs the core, the court
          // needs both and the map needs the core's data. The two Connect calls come last because
          // they dereference the village, court and map filled in just above them.
          CoreObjects core = BuildCoreObjects(scene);
          PresentationObjects view = BuildPresentationObjects(scene, core);
          kingdom_.court.emplace(BuildCourtObjects(scene, core, view));
          map_.emplace(BuildMapObjects(scene, core.data));
          kingdom_.village.emplace(BuildVillageObjects(scene));
          ConnectKingdomTick(*kingdom_.village, *kingdom_.court);
          ConnectCastleTexts(map_->lands);
        },
        1);
    w_.Engine().Scenes().LoadScene("GameScene");
    w_.Frames(2);
    FamilyTreeManager::RegisteredInstance()->GameStart(true);
    GameStateManager::Instance()->StartGameAfterGenderSelection();
    GenderSelectionManager::RegisteredInstance()->CloseGenderSelectionCanvas();
    w_.Frames(2);
    TimeManager::RegisteredInstance()->StopTime();
  }
  // The member's plate with that income, the others' incomes at 0.
  IncomeTextHandler& Member(int income) {
    // The false argument leaves out inactive objects; Floating() relies on the same to skip the
    // items resting in the pool.
    std::vector<IncomeTextHandler*> plates = w_.FindAll<IncomeTextHandler>(false);
    EXPECT_FALSE(plates.empty());
    for (IncomeTextHandler* plate : plates) plate->GetComponent<IncomeGenerator>()->SetIncome(0);
    plates.front()->GetComponent<IncomeGenerator>()->SetIncome(income);
    return *plates.front();
  }
  // Copies the new multiplier into the fixture's own object, so the pointer held by the income
  // manager stays valid after this call. It repaints nothing by itself; a test has to call the
  // handler or change an income to see the effect.
  void Boost(float m) {
    boost_ = FixedBoost(m);
    kingdom_.village->income.IncomeBooster = &boost_;
  }
  // The floating texts shown now, in the order they were taken.
  std::vector<eng::TextLabel*> Floating() {
    std::vector<eng::TextLabel*> shown;
    for (IncomeTextPoolItem* item : w_.FindAll<IncomeTextPoolItem>(false)) shown.push_back(item->Label());
    return shown;
  }
  // Sorted, so that a comparison does not depend on the order in which the texts left the pool.
  // The gain colour #4BD421 sorts before the share colour #BF36F3, which is why expected lists
  // name the gain first.
  std::vector<std::string> FloatingTexts() {
    std::vector<std::string> texts;
    for (eng::TextLabel* label : Floating()) texts.push_back(label->Text());
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  // The boost outlives the scene, whose income manager holds it to the end.
  FixedBoost boost_{1};
  eng::testing::TestWorld w_;
  // Both sets of handles are declared after the world, so they are destroyed before it.
  KingdomScene kingdom_;
  std::optional<MapObjects> map_;
};

TEST_F(IncomeTexts, ThePlateShowsTheBoostedIncomeAndADeadMemberADash) {
  IncomeTextHandler& plate = Member(40);
  Boost(2);
  // Swapping the booster does not repaint the plate, hence the explicit call. The income of 40
  // times the boost of 2 gives the 80 expected below.
  plate.UpdateIncomeText();
  EXPECT_EQ(plate._text->Text(), "<color=#4BD421>$80/s</color>");
  EXPECT_EQ(plate._textShadow->Text(), "<color=black><color=#4BD421>$80/s</color></color>");
  // A change of any source refreshes every plate.
  plate.GetComponent<IncomeGenerator>()->SetIncome(-40);
  EXPECT_EQ(plate._text->Text(), "<color=#E31B15>$-20/s</color>") << "a loss is divided by the boost";

  plate.GetComponent<Character>()->IsDead = true;
  plate.UpdateIncomeText();
  EXPECT_EQ(plate._text->Text(), "-");
  plate.GenerateFloatingIncomeText();
  // Long enough for a delayed share text too: in the next test the second text is up after the
  // same 0.3 s.
  w_.Seconds(0.3);
  EXPECT_TRUE(Floating().empty()) << "nothing rises for the dead";
}

TEST_F(IncomeTexts, EachOwnTickFloatsTheIncomeAndTheBoostShareRisesAfterIt) {
  IncomeTextHandler& plate = Member(40);
  Boost(2);
  const eng::Vec3 at = plate._text->GetTransform().Position();
  plate.GenerateFloatingIncomeText();
  ASSERT_EQ(Floating().size(), 1u);
  eng::TextLabel& first = *Floating().front();
  EXPECT_EQ(first.Text(), "<color=#4BD421>$80/s</color>");
  // The label's parent is the object that is placed and moved, so positions are read there and not
  // on the label. It starts 3 units along x from the plate's text.
  const eng::Vec3 start = first.Owner().GetTransform().Parent()->Owner().GetTransform().Position();
  EXPECT_NEAR(start.x, at.x + 3, 1e-3);
  EXPECT_NEAR(start.z, at.z, 1e-3);

  w_.Seconds(0.3);
  // Only the text of the income itself is there at once; the share joins it within 0.3 s. Both
  // read 80, that is 40 times 2, so the colour alone tells them apart.
  ASSERT_EQ(Floating().size(), 2u);
  EXPECT_EQ(FloatingTexts(),
            (std::vector<std::string>{"<color=#4BD421>$80/s</color>", "<color=#BF36F3>$80/s</color>"}));
  // Before half its time it has risen along z and not faded yet; then it fades and goes back.
  w_.Seconds(0.1);
  EXPECT_FLOAT_EQ(first.Alpha(), 1);
  EXPECT_NEAR(first.Owner().GetTransform().Parent()->Owner().GetTransform().Position().z,
              at.z + 12 * 0.4 / 0.9, 0.3);
  w_.Seconds(0.3);
  EXPECT_LT(first.Alpha(), 1);
  // This makes 1.3 s in all. The first text ends at 0.9 s, and the second, started no later than
  // 0.3 s, by 1.2 s.
  w_.Seconds(0.6);
  EXPECT_TRUE(Floating().empty()) << "both back in the pool";

  // A loss rises multiplied by the boost, in the loss colour, alone.
  plate.GetComponent<IncomeGenerator>()->SetIncome(-40);
  plate.GenerateFloatingIncomeText();
  w_.Seconds(0.3);
  // For the same income of -40 the plate shows -40 / 2 = -20, while the rising text shows -40 * 2
  // = -80. The exact list also proves that no share text followed within the 0.3 s.
  EXPECT_EQ(FloatingTexts(), (std::vector<std::string>{"<color=#E31B15>$-80/s</color>"}));
}

TEST_F(IncomeTexts, ACastleFloatsItsPeopleAndTheLandlordsShare) {
  const GameData& game = *GlobalVariables::GameData.Get();
  CastleTextHandler* castle = nullptr;
  Land* tile = nullptr;
  // Not every tile need carry a castle text, so the search takes the first tile of the player's
  // family that has the component.
  for (const eng::Ref<Land>& ref : map_->lands.Tiles())
    if (ref->KingdomFamily() == KingdomFamily::DERADUR && ref->GetComponent<CastleTextHandler>()) {
      tile = ref.Get();
      castle = ref->GetComponent<CastleTextHandler>();
      break;
    }
  ASSERT_TRUE(castle) << "the player's first land shows a castle";
  LandData& land = *game.Map->GetSelectedLandData(tile->LandID());
  // The people are removed before the rate is read, so the expected numbers rest on the land's
  // rate with an empty list.
  land.LandPeopleList->clear();
  const int rate = land.GetLandPopulationPerSec();
  ASSERT_GE(rate, 1);
  // Builds the tail of a text including its closing tag; the caller puts the colour in front. For
  // 3 it gives "+3/s</color>".
  const auto plus = [](int v) { return "+" + std::to_string(v) + "/s</color>"; };

  land.hasRVLandLord = true;
  castle->GeneratePopulationTextObject();
  w_.Seconds(0.3);
  // With a landlord the main text carries the doubled rate and the second text the share he adds:
  // a rate of 3 would show +6 and +3.
  EXPECT_EQ(FloatingTexts(),
            (std::vector<std::string>{"<color=#4BD421>" + plus(2 * rate), "<color=#BF36F3>" + plus(rate)}));
  const std::vector<eng::TextLabel*> shown = Floating();
  EXPECT_NEAR(shown.front()->Owner().GetTransform().Parent()->Owner().GetTransform().EulerAngles().x, 90,
              1e-2)
      << "flat, facing the map camera";
  // Lets both texts return to the pool, since the next check compares the complete list of shown
  // texts.
  w_.Seconds(1);

  land.hasRVLandLord = false;
  castle->GeneratePopulationTextObject();
  w_.Seconds(0.3);
  EXPECT_EQ(FloatingTexts(), (std::vector<std::string>{"<color=#4BD421>" + plus(rate)}))
      << "no share to show";
  w_.Seconds(1);

  // A rival's castle floats nothing.
  land.Family = KingdomFamily::IRONVALE;
  // The family is changed in the land's record, so the tile loads its data again before the castle
  // is asked.
  tile->LoadData();
  castle->GeneratePopulationTextObject();
  EXPECT_TRUE(Floating().empty());
}

}  // namespace
