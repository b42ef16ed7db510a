// The decision cards the game ships: every card loads, the special cards the
// rules look for are there, every view and pool has cards, and every
// localizable text has an entry in each of the fifteen language files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "court/cards/CardLoader.h"
#include "engine/res/Resources.h"
#include "engine/testing/TestWorld.h"
#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/LocalizationJsonWrapper.h"
#include "presentation/localization/LocalizationLoader.h"
#include "presentation/scene/InterfaceTexts.h"

namespace {

using eng::LogLevel;

// Gives every test a test world and a freshly loaded card library, so a test that changes texts or
// marks does not affect the next one.
class CardContentTest : public ::testing::Test {
 protected:
  CardContentTest() : lib_(CardLoader::LoadContent()) {}

  // Records a failure for a missing card but hands back an empty one, so the caller can go on to
  // its other checks without testing for null each time.
  const ActionSO& CardIn(const std::string& field) {
    const auto card = lib_.Card(field);
    EXPECT_TRUE(card) << field;
    static const ActionSO kNone;
    return card ? *card : kNone;
  }

  // The four pools of a class as pointers, so that one loop can visit them all. They point into
  // the library and are valid only as long as it is.
  static std::vector<const std::vector<ActionContainer>*> Lists(const ActionClass& c) {
    return {&c.EconomyActions, &c.PopulationActions, &c.HappinessActions, &c.OtherActions};
  }
  static std::vector<const std::vector<ActionContainer>*> Lists(const FamilyAction& f) {
    return {&f.IQActions, &f.MilitaryActions, &f.InfluenceActions, &f.OtherActions};
  }

  // The keys the shipped assets need in a language file. The title of a card
  // whose title has an effect ("WAR", "LOAN") and the "Find new job" answer are
  // kept as authored: the rules compare those very texts.
  std::set<std::string> RequiredKeys() const {
    std::set<std::string> keys;
    for (const auto& [name, card] : lib_.actions) {
      // A card without a key is not translated, so neither its description nor its title needs an
      // entry.
      if (card->localizationKey.empty()) continue;
      keys.insert(card->localizationKey);
      // The title's key is the card's key plus a fixed suffix, so an ordinary card asks for two
      // entries and a war or loan card only for one.
      if (!card->IsWarTitle() && !card->IsLoanTitle())
        keys.insert(card->localizationKey + ActionSO::kTitleKeySuffix);
    }
    for (const auto& [name, option] : lib_.options)
      if (!option->localizationKey.empty() && option->Description != OptionSO::kFindNewJob)
        keys.insert(option->localizationKey);
    for (const auto& [name, outcome] : lib_.outcomes)
      if (!outcome->localizationKey.empty()) keys.insert(outcome->localizationKey);
    for (const auto& [name, text] : lib_.texts)
      if (!text->localizationKey.empty()) keys.insert(text->localizationKey);
    // These texts belong to no loaded asset, so without this step their entries would be reported
    // as unused in every language file.
    for (const auto& text : InterfaceTexts::List()) keys.insert(text.key);  // the panels' fixed texts
    // The land type view's slot titles and descriptions, named in the map's data file.
    std::ifstream states(std::string(KINGDOM_SOURCE_DIR) + "/content/map/LandTypeStates.json");
    // Parsing without exceptions turns a missing or broken file into a value that is not an
    // object. The check after it then reports the file by name, and the other sources are still
    // collected.
    const nlohmann::json layout = nlohmann::json::parse(states, nullptr, false);
    EXPECT_TRUE(layout.is_object() && layout.contains("states")) << "content/map/LandTypeStates.json";
    if (layout.is_object() && layout.contains("states"))
      for (const nlohmann::json& state : layout["states"])
        for (const char* slot : {"farm", "village", "barracks", "wall"})
          for (const char* text : {"title", "description"})
            if (state.contains(slot) && (*state.find(slot)).contains(text))
              keys.insert((*state.find(slot))[text].get<std::string>());
    // The technology cards' descriptions, named in the village's data file.
    std::ifstream technology(std::string(KINGDOM_SOURCE_DIR) + "/content/village/Technology.json");
    const nlohmann::json cards = nlohmann::json::parse(technology, nullptr, false);
    // Reported once here and skipped below, so a faulty file costs one clear message and not a
    // crash in the loop.
    EXPECT_TRUE(cards.is_object() && cards.contains("tabs")) << "content/village/Technology.json";
    if (cards.is_object() && cards.contains("tabs"))
      for (const auto& [tab, list] : cards["tabs"].items())
        for (const nlohmann::json& card : list) keys.insert(card["description"].get<std::string>());
    // The map stages' captions and names and the milestone panels' texts, named in the map's data files.
    const auto named = [&keys](const char* file, const char* list,
                               std::initializer_list<const char*> fields) {
      std::ifstream in(std::string(KINGDOM_SOURCE_DIR) + "/content/map/" + file);
      const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
      EXPECT_TRUE(root.is_object() && root.contains(list)) << file;
      // Reading a list from something that is not an object would throw, so the helper stops here
      // once the failure is recorded.
      if (!root.is_object()) return;
      const nlohmann::json listed = root.value(list, nlohmann::json::array());
      // The rows are copied into a list of their own because the file's single "info" object, if
      // present, is added to them and read for the same fields.
      std::vector<nlohmann::json> rows(listed.begin(), listed.end());
      if (root.contains("info")) rows.push_back(root["info"]);
      // A row may lack any of the fields; only those present as text give a key.
      for (const nlohmann::json& row : rows)
        for (const char* field : fields)
          if (row.contains(field) && row[field].is_string()) keys.insert(row[field].get<std::string>());
    };
    named("MapStages.json", "stages", {"explore", "unlock", "text", "title", "button"});
    // The trade orders' bubble texts, named in the village's order file.
    std::ifstream trade(std::string(KINGDOM_SOURCE_DIR) + "/content/village/TradeOrders.json");
    const nlohmann::json orders = nlohmann::json::parse(trade, nullptr, false);
    // Each handler may leave out either of its two lists, which then counts as empty, but every
    // order in a list must name its text.
    EXPECT_TRUE(orders.is_object() && orders.contains("orders")) << "content/village/TradeOrders.json";
    if (orders.is_object() && orders.contains("orders"))
      for (const nlohmann::json& handler : orders["orders"])
        for (const char* list : {"cards", "special"})
          for (const nlohmann::json& card : handler.value(list, nlohmann::json::array()))
            keys.insert(card.at("text").get<std::string>());
    named("MilestonePanels.json", "panels", {"title", "text", "button"});
    // The diplomatic options: each one's label and outcome, and the fail texts they name.
    std::ifstream diplomacy(std::string(KINGDOM_SOURCE_DIR) + "/content/map/Diplomacy.json");
    const nlohmann::json options = nlohmann::json::parse(diplomacy, nullptr, false);
    EXPECT_TRUE(options.is_object()) << "content/map/Diplomacy.json";
    // An option named X needs two entries, X and X_OUTCOME. Its fail text is given as a complete
    // key, and since several options may share one, the set keeps it only once.
    const auto addOption = [&keys](const nlohmann::json& option) {
      keys.insert(option.at("key").get<std::string>());
      keys.insert(option.at("key").get<std::string>() + "_OUTCOME");
      if (option.contains("fail")) keys.insert(option.at("fail").get<std::string>());
    };
    if (options.is_object()) {
      for (const char* list : {"low", "middle", "high"})
        if (options.contains(list))
          for (const nlohmann::json& option : options.at(list)) addOption(option);
      // The tutorial option is a single object and not a list like the three bands, so it is added
      // on its own.
      if (options.contains("tutorial")) addOption(options.at("tutorial"));
    }
    return keys;
  }

  static LocalizationDictionary ReadLanguage(std::string_view code) {
    std::ifstream in(std::string(KINGDOM_SOURCE_DIR) + "/content/resources/Localization/ActionLocalization_" +
                     std::string(code) + ".json");
    std::stringstream s;
    s << in.rdbuf();
    std::string why;
    // On a parse failure the reason goes into the message and the result is an empty dictionary,
    // so the calling test will also list every required key as missing for that language.
    const auto w = LocalizationJsonWrapper::Parse(s.str(), &why);
    EXPECT_TRUE(w) << code << ": " << why;
    return w ? w->ToDictionary() : LocalizationDictionary{};
  }

  // Must stay above the library: members are built in the order of their declaration, and the
  // content is loaded and logged through this world. It is also destroyed last, after the cards.
  eng::testing::TestWorld world_;
  CardLibrary lib_;
};

TEST_F(CardContentTest, EveryFileLoadsWithoutAComplaint) {
  // The log was filled while the fixture was being built, so this covers the whole load. The dump
  // is attached so that a failure shows the complaint itself.
  EXPECT_EQ(world_.Logs().Count(LogLevel::Error) + world_.Logs().Count(LogLevel::Warning), 0)
      << world_.Logs().Dump();
  // Guards against a load that is quiet only because it found nothing. The two paths after it show
  // that cards and single texts are registered under their own folders.
  EXPECT_GE(lib_.actions.size(), 40u);
  EXPECT_TRUE(world_.Engine().Resources().Has("Cards/Actions/ACT_HARVEST"));
  EXPECT_TRUE(world_.Engine().Resources().Has("Cards/Texts/TXT_KING"));
}

TEST_F(CardContentTest, EveryCardCanBeShownAndEveryAnswerLeadsSomewhere) {
  std::set<int> ids;
  for (const auto& [name, card] : lib_.actions) {
    SCOPED_TRACE(name);
    // A card needs either answers to choose from or a result of its own, or it would open with
    // nothing to show next.
    EXPECT_TRUE(card->HasOption() || card->SelectedOutcome);
    // Insertion fails when the ID is already there, so the second card with the same ID is the one
    // reported, under its own name.
    EXPECT_TRUE(ids.insert(card->ID).second) << "ID " << card->ID << " used twice";
    for (const auto& option : card->OptionList) {
      // A positive answer to an enemy attack is the one exception to the rule that an answer leads
      // somewhere: its lists must be empty.
      const bool defends = card->TYPE == ActionType::ENEMY_ATTACK && option->IsPositive;
      if (defends) {
        // The attack rule picks the follow-up card itself.
        EXPECT_TRUE(option->ActionList.empty() && option->OutcomeList.empty()) << option->Name();
        continue;
      }
      EXPECT_FALSE(option->ActionList.empty() && option->OutcomeList.empty()) << option->Name();
      // How often an entry comes up is set by its weight, so a repeated entry would quietly add to
      // it. The set holds plain addresses and can therefore take results and cards alike.
      std::set<const void*> seen;  // a weighted list holds each result or card once
      for (const auto& d : option->OutcomeList)
        EXPECT_TRUE(seen.insert(d.Event.get()).second) << option->Name();
      for (const auto& d : option->ActionList)
        EXPECT_TRUE(seen.insert(d.Event.lock().get()).second) << option->Name();
      // An entry with a weight of zero or less could not be drawn in proportion to the others, so
      // each one must be positive.
      for (const auto& d : option->OutcomeList) EXPECT_GT(d.Possibility, 0);
      for (const auto& d : option->ActionList) EXPECT_GT(d.Possibility, 0);
    }
  }
}

TEST_F(CardContentTest, EveryCardTypeIsThere) {
  std::set<ActionType> types;
  for (const auto& [name, card] : lib_.actions) types.insert(card->TYPE);
  // The types are numbered 0 to 20 without a gap, so counting through them finds a type that no
  // card uses.
  for (int t = 0; t <= 20; ++t)
    EXPECT_TRUE(types.count(static_cast<ActionType>(t))) << ActionTypeName(static_cast<ActionType>(t));
}

TEST_F(CardContentTest, EveryPoolAndSceneCardIsFilled) {
  // These are the lists from which one of several cards is drawn; an empty one would leave its
  // rule with nothing to raise. The second loop covers the places that hold exactly one card.
  for (const char* field :
       {"ActionManager.SettledList", "ActionManager.MapSettledList", "ActionManager.RaidEventActionList",
        "ActionManager.MapActionList", "ActionManager.MapOwnerActionList", "ActionManager.MapAttackList",
        "ActionManager.Tree_MapActionList", "ActionManager.Map_TreeActionList",
        "ActionManager.FamilyCutAction", "ActionManager.LowIncomeAction", "ActionManager.TycoonActionList",
        "ActionManager.ActionList"})
    EXPECT_FALSE(lib_.List(field).empty()) << field;
  for (const char* field : {"ActionManager.MapAttackSuccessEvent",
                            "ActionManager.MapAttackFailEvent",
                            "ActionManager._missionActivationEvent",
                            "ActionManager.LandAttackSuccessAction",
                            "ActionManager.LandAttackFailAction",
                            "ActionManager.LandAttackFailEnemyHelpAction",
                            "ActionManager.LandAttackFailKingDieAction",
                            "ActionManager.LoanAction",
                            "TimeManager.LoanFailed",
                            "TimeManager.LoanPayed",
                            "Character._marriageAction",
                            "Character._birthAction",
                            "Character._jobAction",
                            "Character._deathAction",
                            "Character._adoptionAction",
                            "Character.KingDeathAction",
                            "PopulationManager.PopulationAction",
                            "TycoonSubStepHolder.TycoonStartAction",
                            "RaidCompleteHandler.RelationDropAction",
                            "StealCompleteHandler.RelationDropAction"})
    EXPECT_TRUE(lib_.Card(field)) << field;

  const KingdomAction& k = lib_.kingdomAction;
  for (const auto* list : Lists(k.KindgomActions)) EXPECT_FALSE(list->empty());
  const MinisterAction& m = k.MinisterActions;
  // A minister has room for all four pools, but only the ones tested here have to be filled: one
  // for each post and two for the interior.
  EXPECT_FALSE(m.EconomyMinister.EconomyActions.empty());
  EXPECT_FALSE(m.MilitaryMinister.PopulationActions.empty());
  EXPECT_FALSE(m.DiplomacyMinister.PopulationActions.empty());
  EXPECT_FALSE(m.ReligionMinister.HappinessActions.empty());
  EXPECT_FALSE(m.InteriorMinister.PopulationActions.empty());
  EXPECT_FALSE(m.InteriorMinister.HappinessActions.empty());
  // Two sexes, five age classes and four pools each make 40 lists, and every one must have a card
  // because a family member can fall into any of them.
  for (const AgeAction* sex : {&k.FamilyActions.Male, &k.FamilyActions.Female})
    for (const FamilyAction* age : {&sex->Baby, &sex->Child, &sex->Teenager, &sex->Adult, &sex->Old})
      for (const auto* list : Lists(*age)) EXPECT_FALSE(list->empty());

  // Each pool entry is its own (its passive mark belongs to that pool).
  EXPECT_NE(&lib_.List("ActionManager.SettledList")[0], &k.KindgomActions.EconomyActions[0]);
  // Stops the test if the list is not there, as the lookups below would throw on a missing name.
  ASSERT_EQ(lib_.jobLists.count("JobManager.JobList"), 1u);
  EXPECT_GE(lib_.jobLists.at("JobManager.JobList").size(), 3u);
  for (const auto& job : lib_.jobLists.at("JobManager.JobList")) {
    EXPECT_TRUE(job->Title && job->Description) << job->Name();
    // A job may raise only one of the two figures, so the sum is tested and not each part.
    EXPECT_GT(job->IncomeAddition + job->PopulationAddition, 0);
  }
  for (const char* word :
       {"KingText", "QueenText", "DiceRollText", "Cart", "BarrowCart", "CoveredCart", "CoveredWagon",
        "ReinforcedWagon", "Farmer", "Rancher", "Agriculturist", "GreatText"})
    EXPECT_TRUE(lib_.TextField(std::string("TextManager.") + word)) << word;
}

TEST_F(CardContentTest, PoolsHoldCardsOfTheirKindAndLevel) {
  for (const auto& e : lib_.List("ActionManager.MapActionList")) {
    EXPECT_EQ(e.Action->TYPE, ActionType::MAP) << e.Action->Name();
    // Without a relation bit a foreign card would match no band and could never be drawn.
    EXPECT_NE(FlagBits(e.Action->RELATION), 0) << e.Action->Name();
  }
  for (const auto& e : lib_.List("ActionManager.MapOwnerActionList")) EXPECT_NE(FlagBits(e.Action->STAGE), 0);
  // Every relation band and every map stage has cards of its own.
  const auto covers = [&](const char* field, auto level) {
    for (const auto& e : lib_.List(field)) {
      // One helper serves both kinds of flags: the type of the level passed in decides whether the
      // card's relation or its stage is read.
      const auto flags = std::is_same_v<decltype(level), RelationLevel> ? FlagBits(e.Action->RELATION)
                                                                        : FlagBits(e.Action->STAGE);
      // One shared bit is enough, so a card that covers several bands or stages counts for each of
      // them.
      if ((flags & FlagBits(level)) != 0) return true;
    }
    return false;
  };
  // The three bands are the bits 1, 2 and 4.
  for (int band = 0; band < 3; ++band)
    EXPECT_TRUE(covers("ActionManager.MapActionList", FlagsFromBits<RelationLevel>(1 << band))) << band;
  for (int stage = 0; stage < 6; ++stage)
    EXPECT_TRUE(covers("ActionManager.MapOwnerActionList", FlagsFromBits<StageLevel>(1 << stage))) << stage;
  for (const auto& e : lib_.List("ActionManager.MapAttackList")) {
    EXPECT_EQ(e.Action->TYPE, ActionType::ENEMY_ATTACK);
    // The attack, low-income and family-cut pools must work from the start of a game, so each of
    // their cards has to include the first kingdom level.
    EXPECT_TRUE(MatchesLevel(e.Action->LEVEL, ActionLevel::Level_1));
  }
  for (const char* field : {"ActionManager.LowIncomeAction", "ActionManager.FamilyCutAction"})
    for (const auto& e : lib_.List(field)) EXPECT_TRUE(MatchesLevel(e.Action->LEVEL, ActionLevel::Level_1));
  for (const auto& e : lib_.List("ActionManager.FamilyCutAction"))
    EXPECT_EQ(e.Action->TYPE, ActionType::FAMILY_CUT);
  // All five level bits together: cards in these pools must fit at every kingdom level, and the
  // comparison is exact, so a single missing level fails.
  const ActionLevel all = FlagsFromBits<ActionLevel>(31);
  for (const auto& e : lib_.kingdomAction.KindgomActions.OtherActions) EXPECT_EQ(e.Action->LEVEL, all);
  for (const auto& e : lib_.List("ActionManager.TycoonActionList")) EXPECT_EQ(e.Action->LEVEL, all);
  for (const auto& e : lib_.List("ActionManager.RaidEventActionList")) EXPECT_EQ(e.Action->LEVEL, all);
  bool war = false;
  for (const auto& e : lib_.List("ActionManager.MapActionList")) war = war || e.Action->IsWarTitle();
  EXPECT_TRUE(war) << "a foreign map card titled WAR";
}

// Enough cards that a reign rarely meets one twice: every list the court
// deals role cards from (the ruler's, each cabinet post's, each sex and age
// class of the family) has six cards for each kingdom level; the pools the
// rules draw from hold several variants; every map stage and relation band
// has two cards of its own besides the special ones; every village building
// with a bubble has three cards; and a fifth of the role cards lead on to a
// further card.
TEST_F(CardContentTest, TheLibraryHasEnoughCardsForEveryListAndLevel) {
  constexpr std::size_t kPerLevel = 6;
  // The bit runs from 0 to 4 and stands for the levels worth 1, 2, 4, 8 and 16. A card that
  // carries several levels counts at each: one with all five adds to every count, one with 2 and 8
  // to two of them.
  const auto countAt = [](const std::vector<ActionContainer>& list, int bit) {
    std::size_t n = 0;
    for (const auto& e : list)
      n += MatchesLevel(e.Action->LEVEL, FlagsFromBits<ActionLevel>(1 << bit)) ? 1 : 0;
    return n;
  };
  const KingdomAction& k = lib_.kingdomAction;
  const MinisterAction& m = k.MinisterActions;
  // Each list is paired with a readable name, used only in the failure message. The family's lists
  // are added in the loops below.
  std::vector<std::pair<std::string, const std::vector<ActionContainer>*>> lists = {
      {"ruler economy", &k.KindgomActions.EconomyActions},
      {"ruler population", &k.KindgomActions.PopulationActions},
      {"ruler happiness", &k.KindgomActions.HappinessActions},
      {"ruler other", &k.KindgomActions.OtherActions},
      {"economy post", &m.EconomyMinister.EconomyActions},
      {"military post", &m.MilitaryMinister.PopulationActions},
      {"diplomacy post", &m.DiplomacyMinister.PopulationActions},
      {"religion post", &m.ReligionMinister.HappinessActions},
      {"interior post population", &m.InteriorMinister.PopulationActions},
      {"interior post happiness", &m.InteriorMinister.HappinessActions}};
  const std::pair<const char*, const AgeAction*> sexes[] = {{"male", &k.FamilyActions.Male},
                                                            {"female", &k.FamilyActions.Female}};
  for (const auto& [sex, ages] : sexes) {
    const std::pair<const char*, const FamilyAction*> classes[] = {{"baby", &ages->Baby},
                                                                   {"child", &ages->Child},
                                                                   {"teenager", &ages->Teenager},
                                                                   {"adult", &ages->Adult},
                                                                   {"old", &ages->Old}};
    for (const auto& [age, f] : classes) {
      // Builds names such as "male baby IQ", so a failure tells which of the 40 family lists is
      // short.
      const std::string who = std::string(sex) + " " + age;
      lists.push_back({who + " IQ", &f->IQActions});
      lists.push_back({who + " military", &f->MilitaryActions});
      lists.push_back({who + " influence", &f->InfluenceActions});
      lists.push_back({who + " other", &f->OtherActions});
    }
  }
  // Ten lists of the ruler and the cabinet plus 40 of the family, at five levels each, make 250
  // counts. All are checked even if one fails, so a single run shows every gap.
  for (const auto& [name, list] : lists)
    for (int bit = 0; bit < 5; ++bit)
      EXPECT_GE(countAt(*list, bit), kPerLevel) << name << " at level " << (1 << bit);

  // The rule-raised pools draw among several variants.
  EXPECT_GE(lib_.List("ActionManager.FamilyCutAction").size(), 4u);
  EXPECT_GE(lib_.List("ActionManager.LowIncomeAction").size(), 3u);
  EXPECT_GE(lib_.jobLists.at("JobManager.JobList").size(), 4u);

  // These cards sit in the map pools for special occasions, so they do not count towards the
  // variety of a stage or band.
  const auto special = [](const ActionSO& a) {
    return a.ID == ActionSO::kLandAttackSuccessId || a.ID == ActionSO::kLootRelationDropId || a.IsWarTitle();
  };
  // All eight stage bits are covered here, from 1 to 128; the message counts stages from 1.
  for (int stage = 0; stage < 8; ++stage) {
    std::size_t n = 0;
    for (const auto& e : lib_.List("ActionManager.MapOwnerActionList"))
      n +=
          !special(*e.Action) && MatchesLevel(e.Action->STAGE, FlagsFromBits<StageLevel>(1 << stage)) ? 1 : 0;
    EXPECT_GE(n, 2u) << "map stage " << stage + 1;
  }
  // The same count by relation: the band numbers 0 to 2 become the bits 1, 2 and 4.
  for (int band = 0; band < 3; ++band) {
    std::size_t n = 0;
    for (const auto& e : lib_.List("ActionManager.MapActionList"))
      n += !special(*e.Action) && MatchesLevel(e.Action->RELATION, FlagsFromBits<RelationLevel>(1 << band))
               ? 1
               : 0;
    EXPECT_GE(n, 2u) << "relation band " << band + 1;
  }

  std::size_t buildings = 0;
  for (const auto& [field, list] : lib_.lists) {
    // Building lists are recognised by how their name starts, so a new building is included
    // without a change here.
    if (field.rfind("BuildingEventHandler.", 0) != 0) continue;
    ++buildings;
    EXPECT_GE(list.size(), 3u) << field;
  }
  // Without this the loop above would pass when no building list was found at all.
  EXPECT_GE(buildings, 3u);

  // Role cards with an answer that leads on to a further card.
  std::set<const ActionSO*> roleCards;
  // A set, because the same card may stand in several lists and must count only once in the share
  // below.
  for (const auto& [name, list] : lists)
    for (const auto& e : *list) roleCards.insert(e.Action.get());
  std::size_t leading = 0;
  for (const ActionSO* card : roleCards) {
    bool leads = false;
    // One answer with a follow-up card is enough for the card to count as leading on.
    for (const auto& o : card->OptionList) leads = leads || !o->ActionList.empty();
    leading += leads ? 1 : 0;
  }
  // Multiplying avoids the rounding of a division: with 101 role cards, 20 leading ones give 100
  // and fail, 21 give 105 and pass.
  EXPECT_GE(5 * leading, roleCards.size()) << leading << " of " << roleCards.size();
}

TEST_F(CardContentTest, TheSpecialCardsAreThere) {
  const ActionSO& taken = CardIn("ActionManager.LandAttackSuccessAction");
  EXPECT_EQ(taken.ID, ActionSO::kLandAttackSuccessId);
  EXPECT_EQ(taken.TYPE, ActionType::MAP);
  const ActionSO& drop = CardIn("RaidCompleteHandler.RelationDropAction");
  EXPECT_EQ(drop.ID, ActionSO::kLootRelationDropId);
  // Stops here unless there are exactly two answers, because the next line reads both by position.
  // One must be positive and the other not, in either order.
  ASSERT_EQ(drop.OptionList.size(), 2u);
  EXPECT_NE(drop.OptionList[0]->IsPositive, drop.OptionList[1]->IsPositive);
  bool unreplaced = false;
  for (const auto& [name, card] : lib_.actions)
    unreplaced = unreplaced || card->ID == ActionSO::kUnreplacedTextId;
  EXPECT_TRUE(unreplaced);

  const ActionSO& loan = CardIn("ActionManager.LoanAction");
  EXPECT_TRUE(loan.IsLoanTitle());
  ASSERT_FALSE(loan.OptionList.empty());
  for (const auto& o : loan.OptionList) {
    // The loan's length is taken from the first character of the answer's text, so an answer that
    // began with a word would give no number of years.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(o->Description.at(0)))) << o->Description;
    ASSERT_FALSE(o->OutcomeList.empty());
    // The first result must bring in money, as taking the loan is what pays it out.
    EXPECT_GT(o->OutcomeList[0].Event->IncomeChange, 0);
  }
  EXPECT_EQ(CardIn("TimeManager.LoanFailed").TYPE, ActionType::LOST);
  for (const char* f : {"TimeManager.LoanFailed", "TimeManager.LoanPayed"}) {
    EXPECT_FALSE(CardIn(f).HasOption()) << f;  // its result's income change is written before it is raised
    EXPECT_TRUE(CardIn(f).SelectedOutcome) << f;
  }
  for (const char* f :
       {"ActionManager.LandAttackSuccessAction", "ActionManager.LandAttackFailAction",
        "ActionManager.LandAttackFailEnemyHelpAction", "ActionManager.LandAttackFailKingDieAction"})
    EXPECT_TRUE(CardIn(f).SelectedOutcome) << f;  // read by the land attack right after raising it
  // This card must also carry the ruler's death in its result, or losing the attack this way would
  // leave the ruler alive.
  EXPECT_TRUE(CardIn("ActionManager.LandAttackFailKingDieAction").SelectedOutcome->IsKingDead);

  const ActionSO& job = CardIn("Character._jobAction");
  EXPECT_EQ(job.TYPE, ActionType::JOB);
  bool findNewJob = false;
  for (const auto& o : job.OptionList)
    if (o->Description == OptionSO::kFindNewJob) {
      findNewJob = true;
      // The answer must lead to exactly one further card, again of the job type, so asking for
      // another job offers a job and nothing else.
      ASSERT_EQ(o->ActionList.size(), 1u);
      EXPECT_EQ(o->ActionList[0].Event.lock()->TYPE, ActionType::JOB);
    }
  EXPECT_TRUE(findNewJob);

  const ActionSO& birth = CardIn("Character._birthAction");
  EXPECT_EQ(birth.TYPE, ActionType::BIRTH);
  EXPECT_GE(birth.OptionList.size(), 2u);
  // The descriptions are left empty because the buttons show names for the child; at least two are
  // needed to have a choice.
  for (const auto& o : birth.OptionList) EXPECT_TRUE(o->Description.empty());  // name buttons

  const ActionSO& adoption = CardIn("Character._adoptionAction");
  EXPECT_EQ(adoption.TYPE, ActionType::ADOPTION);
  EXPECT_EQ(adoption.OptionList.size(), 4u);  // the four stat profiles of an adopted child
  for (const auto& o : adoption.OptionList) EXPECT_TRUE(o->IsPositive);

  EXPECT_EQ(CardIn("Character.KingDeathAction").TYPE, ActionType::DEATH);
  EXPECT_EQ(CardIn("ActionManager.MapAttackSuccessEvent").TYPE, ActionType::WARLOSTHARD);
  EXPECT_EQ(CardIn("TycoonSubStepHolder.TycoonStartAction").TYPE, ActionType::TYCOON_START);
  EXPECT_EQ(CardIn("ActionManager._missionActivationEvent").TYPE, ActionType::MISSION);
  const ActionSO& marriage = CardIn("Character._marriageAction");
  bool yes = false, no = false;
  // Each answer sets one of the two flags, so both are true only if the card offers an acceptance
  // and a refusal.
  for (const auto& o : marriage.OptionList) (o->IsPositive ? yes : no) = true;
  EXPECT_TRUE(yes && no);
}

TEST_F(CardContentTest, EveryLocalizableTextIsInEveryLanguageFile) {
  // The keys are collected from the content once and then compared both ways: a file may neither
  // lack a required key nor hold one that nothing uses.
  const std::set<std::string> required = RequiredKeys();
  const LocalizationDictionary english = ReadLanguage("en");
  for (const LanguageInfo& lang : kLanguages) {
    SCOPED_TRACE(std::string(lang.code));
    const LocalizationDictionary texts = lang.code == "en" ? english : ReadLanguage(lang.code);
    // Findings are gathered for the whole file and reported together, so one run shows everything
    // a translation still needs.
    std::vector<std::string> missing, unused, changedTags, copied;
    for (const std::string& key : required)
      if (!texts.count(key)) missing.push_back(key);
    for (const auto& [key, value] : texts) {
      if (!required.count(key)) unused.push_back(key);
      const auto en = english.find(key);
      // A key that English does not have cannot be compared; it is already covered by the check
      // for missing or unused keys.
      if (en == english.end()) continue;
      // Both signs are places where the game puts in a word, as in "The * taxes the land.", so a
      // translation must have as many of each as the English text. Their position may differ.
      for (char tag : {'_', '*'})
        if (std::count(value.begin(), value.end(), tag) !=
            std::count(en->second.begin(), en->second.end(), tag))
          changedTags.push_back(key);
      // A text equal to the English one counts as untranslated. Single words under "TXT_" are
      // exempt, since such a word can be the same in two languages.
      if (lang.code != "en" && value == en->second && key.rfind("TXT_", 0) != 0) copied.push_back(key);
    }
    const auto join = [](const std::vector<std::string>& v) {
      std::string s;
      for (const auto& k : v) s += " " + k;
      return s;
    };
    EXPECT_TRUE(missing.empty()) << "missing keys:" << join(missing);
    EXPECT_TRUE(unused.empty()) << "keys of no asset:" << join(unused);
    EXPECT_TRUE(changedTags.empty()) << "\"_\" or \"*\" differ from English:" << join(changedTags);
    EXPECT_TRUE(copied.empty()) << "left in English:" << join(copied);
    for (const char* key :
         {"OPT_LOAN_SHORT", "OPT_LOAN_LONG"})  // the loan's years are read from the first digit
      if (texts.count(key)) {
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(texts.at(key)[0]))) << key;
      }
  }
}

TEST_F(CardContentTest, EachLanguageAppliesToTheLoadedCards) {
  int loads = 0;
  const auto sub = LocalizationLoader::OnLoad->Add([&] { ++loads; });
  // The pointers are taken before any language is set. A language is written into the loaded cards
  // in place, so these same objects show the new texts later.
  const auto harvest = lib_.Action("ACT_HARVEST");
  const auto war = lib_.Action("ACT_MAP_WAR");
  const auto king = lib_.Text("TXT_KING");
  std::set<std::string> titles;
  for (const LanguageInfo& lang : kLanguages) {
    LocalizationLoader::SetLanguage(lang.index);
    // A set of titles: if one language failed to apply, the card would keep the previous title and
    // the set would end up smaller than 15.
    titles.insert(harvest->Title);
    // The rules compare this title, so it must survive every change of language.
    EXPECT_EQ(war->Title, "WAR");
    EXPECT_EQ(LocalizationLoader::GetSavedCurrentLanguage(), lang.code);
  }
  EXPECT_EQ(loads, 15);
  EXPECT_EQ(titles.size(), 15u);  // a title of its own in every language
  EXPECT_EQ(world_.Logs().Count(LogLevel::Error), 0) << world_.Logs().Dump();
  // Going back to an earlier language after the last one shows that the texts depend on the
  // language chosen, not on the order of the changes.
  LocalizationLoader::SetLanguage(5);
  EXPECT_EQ(king->Text, "王");
  EXPECT_EQ(harvest->Title, "大豊作");
  // Ends on English, so the game's language is not left on Japanese, and shows that the "Find new
  // job" answer still has the text the rules look for after all the changes.
  LocalizationLoader::SetLanguage(0);
  EXPECT_EQ(harvest->Title, "Bumper Harvest");
  EXPECT_EQ(lib_.Option("OPT_JOB_OTHER")->Description, OptionSO::kFindNewJob);
  // The handler refers to a local counter while the event outlives this test, so it has to be
  // removed before the function returns.
  LocalizationLoader::OnLoad->Remove(sub);
}

}  // namespace
