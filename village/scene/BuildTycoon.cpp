/*
 * Builds the village part of the scene: the manager and the village it creates, the area that
 * carries it, two hints, the prestige pop-up and the technology panel. The village must come
 * first, because the area and the building looks work on its objects. The description keys of all
 * cards are collected next, so that their texts are registered before any card asks for one. The
 * interface follows on the given canvas, where later objects cover earlier ones. The returned
 * struct gives the caller access to the parts that were created.
 */
#include "village/scene/BuildTycoon.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/Transform.h"
#include "map/hud/MapHudTexts.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"
#include "village/roads/WaypointManager.h"
#include "village/scene/BuildBuildingLooks.h"

namespace {

// The captions, the names below, the template's tabs and the sections are all read with the same
// index: 0 income, 1 population, 2 military. A change of order in one must be made in the others
// and in the assignments at the end of Technology.
constexpr std::array<const char*, 3> kTabCaptions = {InterfaceTexts::kTechnologyTabIncome,
                                                     InterfaceTexts::kTechnologyTabPopulation,
                                                     InterfaceTexts::kTechnologyTabMilitary};
constexpr std::array<const char*, 3> kTabNames = {"Income", "Population", "Military"};

constexpr eng::Vec2 kPanelSize{1000, 1500};
constexpr eng::Vec2 kCardSize{920, 230};
// Cards are 230 high and 250 apart, so 20 stays free between them. The first four land at y = 380,
// 130, -120 and -370.
constexpr float kFirstCardY = 380, kCardStep = 250;

// The panels' fixed texts and the cards' descriptions, in the player's language.
class Texts {
 public:
  // Registers the card keys once for the whole build. A key left out here is not an error, but
  // Find will then treat it as an interface text.
  explicit Texts(const std::set<std::string>& cardKeys)
      : cards_(MapHudTexts::Register(eng::Engine::Current().Resources(), cardKeys)) {}
  // Registered card texts win; any other key is loaded as a resource under the interface prefix.
  // Callers can therefore use one function for both kinds.
  eng::AssetRef<TextSO> Find(const std::string& key) const {
    if (const auto it = cards_.find(key); it != cards_.end()) return it->second;
    return eng::Engine::Current().Resources().Load<TextSO>(std::string(InterfaceTexts::kResourcePrefix) +
                                                           key);
  }
  // The label follows the text of that key in the player's language.
  eng::TextLabel& Localize(eng::TextLabel& label, const std::string& key) const {
    auto& converter = label.Owner().AddComponent<TextConverter>();
    converter.TextHolder = Find(key);
    // A missing or empty text leaves the label as it was. Callers that created it with the key as
    // its content then show the key instead of a blank.
    if (const TextSO* text = converter.TextHolder.get(); text && !text->Text.empty())
      label.SetText(text->Text);
    return label;
  }
  // Returns the same button so that a listener can be attached in one chain. A button without a
  // label passes through unchanged.
  eng::Button& Caption(eng::Button& button, const std::string& key) const {
    if (auto* label = button.GetComponentInChildren<eng::TextLabel>(true)) Localize(*label, key);
    return button;
  }

 private:
  MapHudTexts::Texts cards_;
};

// The area holds the village and its roads.
TycoonAreaController& Area(eng::Scene& scene, VillageObjects& village) {
  auto& area = scene.CreateObject("TycoonArea").AddComponent<TycoonAreaController>();
  std::vector<eng::SceneObject*> carried = {&village.finder.Owner()};
  const eng::SceneObject* manager = scene.Find("WaypointManager");
  // The roads are optional: without a WaypointManager the area carries only the object of the
  // building finder. The village has to be built by now, or its roads would not be found and would
  // stay behind.
  if (const auto* roads = manager ? manager->GetComponent<WaypointManager>() : nullptr) {
    carried.push_back(roads->MapParent.Get());
    carried.push_back(roads->StoneCuttingParent.Get());
  }
  area.Carry(carried);
  return area;
}

// The hint's component lives on its own object and not on the panel, so hiding the panel doesn't
// switch off the component that has to show it again.
eng::SceneObject& InfoPanel(UiBuilder& ui, const Texts& texts, eng::SceneObject& canvas, const char* name,
                            eng::Vec2 at, const char* key, TycoonLockInfo& info) {
  eng::SceneObject& panel = ui.Image(canvas, name, nullptr, at, {820, 240}).Owner();
  texts.Localize(ui.Label(panel, std::string(name) + "Text", key, {0, 0}, {780, 220}, 40), key);
  panel.SetActive(false);
  info._infoPanel = &panel;
  return panel;
}

PrestigeManager& Prestige(eng::Scene& scene, UiBuilder& ui, const Texts& texts, eng::SceneObject& canvas) {
  // The manager is likewise separate from the pop-up it opens and closes, and so stays active
  // while the pop-up is hidden.
  auto& prestige = scene.CreateObject("PrestigeManager").AddComponent<PrestigeManager>();
  eng::Button& icon =
      texts.Caption(ui.Button(canvas, "PrestigeIcon", {400, 440}, {220, 100}, InterfaceTexts::kPrestigeIcon),
                    InterfaceTexts::kPrestigeIcon);
  icon.OnClick.AddPersistent<&PrestigeManager::ActivatePrestigePopUp>(&prestige);
  eng::SceneObject& popUp = ui.Image(canvas, "PrestigePopUp", nullptr, {0, 0}, {860, 640}).Owner();
  texts.Localize(ui.Label(popUp, "PrestigeTitle", InterfaceTexts::kPrestigeTitle, {0, 220}, {800, 100}, 56),
                 InterfaceTexts::kPrestigeTitle);
  texts.Localize(ui.Label(popUp, "PrestigeText", InterfaceTexts::kPrestigeText, {0, 40}, {800, 220}, 36),
                 InterfaceTexts::kPrestigeText);
  texts
      .Caption(ui.Button(popUp, "PrestigeAccept", {-200, -220}, {320, 120}, InterfaceTexts::kPrestigeAccept),
               InterfaceTexts::kPrestigeAccept)
      .OnClick.AddPersistent<&PrestigeManager::AcceptPrestige>(&prestige);
  texts
      .Caption(ui.Button(popUp, "PrestigeDecline", {200, -220}, {320, 120}, InterfaceTexts::kPrestigeDecline),
               InterfaceTexts::kPrestigeDecline)
      .OnClick.AddPersistent<&PrestigeManager::DeclinePrestige>(&prestige);
  // Only the pop-up is hidden here. The icon is left as created, and the manager gets its object
  // to change that.
  popUp.SetActive(false);
  prestige.PrestigePopUp = &popUp;
  prestige.PrestigeIcon = &icon.Owner();
  return prestige;
}

// Builds one card and wires its purchase to the handler. The prerequisite is not set here, because
// the card it names may not exist yet; Technology adds it afterwards.
TechnologyUpgrade& Card(UiBuilder& ui, const Texts& texts, eng::SceneObject& section, const TechnologyCard& c,
                        float y, TechnologyHandler& handler) {
  eng::SceneObject& box = ui.Image(section, "Card" + c.id, nullptr, {0, y}, kCardSize).Owner();
  auto& card = box.AddComponent<TechnologyUpgrade>();
  card.Level = c.level;
  card.Description = c.description;
  // This finds the registered text because BuildTycoon put the description of every card into the
  // key set.
  card.DescriptionText = texts.Find(c.description);
  card.UpgradeCost = c.price;
  card.levelText = &ui.Label(box, c.id + "Level", "", {-400, 0}, {100, 100}, 56);
  card.descriptionText = &ui.Label(box, c.id + "Description", "", {-40, 0}, {560, 200}, 32);
  eng::Button& button = ui.Button(box, c.id + "UpgradeButton", {330, 0}, {240, 140}, "-");
  card.upgradeButton = &button;
  card.upgradeText = button.GetComponentInChildren<eng::TextLabel>(true);
  button.OnClick.AddPersistent<&TechnologyUpgrade::OnUpgradeButtonClicked>(&card);
  // The purchased label has the same place and size as the upgrade button. The card holds both, so
  // one can take the place of the other.
  eng::TextLabel& purchased = texts.Localize(
      ui.Label(box, c.id + "Purchased", InterfaceTexts::kTechnologyPurchased, {330, 0}, {240, 140}, 36),
      InterfaceTexts::kTechnologyPurchased);
  card.purchasedText = &purchased.Owner();
  // Copied so that the listeners hold the number itself. They run on a later purchase, when the
  // template may be gone: the shorter BuildTycoon passes a temporary that ends with the call. The
  // handler can be captured by reference because it is a component in the scene.
  const float amount = c.amount;
  // Each card gets one listener, chosen by its effect. There is no default branch, so a new kind
  // of effect needs its own case or buying the card would change nothing.
  switch (c.effect) {
    case TechnologyCard::Effect::IncomePerSec:
      card.UpgradeEffect.AddPersistent([&handler, amount] { handler.IncreaseIncomePerSec(amount); },
                                       &handler);
      break;
    case TechnologyCard::Effect::PopulationPerSec:
      card.UpgradeEffect.AddPersistent([&handler, amount] { handler.IncreasePopulationPerSec(amount); },
                                       &handler);
      break;
    case TechnologyCard::Effect::AttackChance:
      card.UpgradeEffect.AddPersistent([&handler, amount] { handler.IncreaseAttackChance(amount); },
                                       &handler);
      break;
  }
  return card;
}

// The references and pointers lead to components owned by the scene, so this struct must not be
// used after the panel is destroyed.
struct TechnologyPanel {
  TechnologyHandler& handler;
  TechnologyTreeSelection& tabs;
  std::vector<TechnologyUpgrade*> cards;
};

// Works in two passes: the loop creates every tab with its cards and notes the prerequisites by
// id, and the links are made once all cards exist.
TechnologyPanel Technology(UiBuilder& ui, const Texts& texts, eng::SceneObject& canvas,
                           const TechnologyTemplate& content) {
  // The opening button lies under the open panel.
  eng::Button& opener = texts.Caption(
      ui.Button(canvas, "TechnologyButton", {400, 560}, {220, 100}, InterfaceTexts::kTechnologyButton),
      InterfaceTexts::kTechnologyButton);
  eng::SceneObject& panel = ui.Image(canvas, "TechnologyPanel", nullptr, {0, -40}, kPanelSize).Owner();
  auto& handler = panel.AddComponent<TechnologyHandler>();
  auto& tabs = panel.AddComponent<TechnologyTreeSelection>();
  texts.Localize(
      ui.Label(panel, "TechnologyTitle", InterfaceTexts::kTechnologyTitle, {0, 680}, {900, 100}, 60),
      InterfaceTexts::kTechnologyTitle);
  std::array<eng::SceneObject*, 3> sections{};
  std::array<eng::Button*, 3> buttons{};
  std::vector<TechnologyUpgrade*> cards;
  std::map<std::string, TechnologyUpgrade*> byId;
  std::vector<std::pair<TechnologyUpgrade*, std::string>> prerequisites;
  for (std::size_t t = 0; t < sections.size(); ++t) {
    const std::string name = kTabNames[t];
    // The tabs are centred at x = -320, 0 and 320; at 300 wide they leave gaps of 20.
    eng::Button& tab = ui.Button(panel, name + "TabButton", {-320 + 320 * static_cast<float>(t), 560},
                                 {300, 110}, kTabCaptions[t]);
    texts.Caption(tab, kTabCaptions[t]);
    // A copy per turn, captured by value, so each button keeps its own number and not the loop's
    // last one.
    const int index = static_cast<int>(t);
    tab.OnClick.AddPersistent([&tabs, index] { tabs.ActivateSection(index); }, &tabs);
    buttons[t] = &tab;
    eng::SceneObject& section = ui.Box(panel, name + "Section", {0, -60}, {kPanelSize.x, 1100});
    sections[t] = &section;
    float y = kFirstCardY;
    for (const TechnologyCard& c : content.tabs[t]) {
      TechnologyUpgrade& card = Card(ui, texts, section, c, y, handler);
      y -= kCardStep;
      cards.push_back(&card);
      // Ids must be unique across all three tabs: a repeated id overwrites the earlier entry, and
      // prerequisites would then point to the later card.
      byId[c.id] = &card;
      if (!c.prerequisite.empty()) prerequisites.emplace_back(&card, c.prerequisite);
    }
    // All three sections start hidden, so none is visible until ActivateSection is called.
    section.SetActive(false);
  }
  // Done after the loop so that a card may depend on one further down or in another tab. An id
  // that belongs to no card makes at() throw std::out_of_range and ends the build.
  for (const auto& [card, id] : prerequisites) card->BindedUpgrade = byId.at(id);
  tabs._incomeSection = sections[0];
  tabs._populationSection = sections[1];
  tabs._militarySection = sections[2];
  tabs._incomeSectionButton = buttons[0];
  tabs._populationSectionButton = buttons[1];
  tabs._militarySectionButton = buttons[2];
  texts
      .Caption(ui.Button(panel, "TechnologyClose", {0, -690}, {360, 110}, InterfaceTexts::kTechnologyClose),
               InterfaceTexts::kTechnologyClose)
      .OnClick.AddPersistent([&panel] { panel.SetActive(false); }, &handler);
  panel.SetActive(false);
  // The opener was created before the panel to lie beneath it, but its listener has to wait until
  // the handler exists.
  opener.OnClick.AddPersistent<&TechnologyHandler::OnTechnologyButtonClicked>(&handler);
  return TechnologyPanel{handler, tabs, std::move(cards)};
}

}  // namespace

TycoonObjects BuildTycoon(eng::Scene& scene, eng::SceneObject& villageCanvas) {
  // Uses the standard village and the shipped technology file; the longer overload lets a caller
  // replace both.
  return BuildTycoon(
      scene, villageCanvas, [](eng::Scene& s) { return BuildVillageObjects(s); },
      TechnologyTemplate::Load(TechnologyTemplate::ShippedFile()));
}

TycoonObjects BuildTycoon(eng::Scene& scene, eng::SceneObject& villageCanvas,
                          TycoonManager::VillageBuilder village, const TechnologyTemplate& technology) {
  auto& manager = scene.CreateObject("TycoonManager").AddComponent<TycoonManager>(std::move(village));
  // Its creation step runs once the scene is built; the village is needed now.
  manager.CreateTycoonMap();
  // Dereferenced without a test, so CreateTycoonMap must have run and produced a village.
  VillageObjects& objects = *manager.TycoonMapInstance();
  TycoonAreaController& area = Area(scene, objects);
  BuildBuildingLooks(scene, objects);

  // A set, so cards that share a description register its key once.
  std::set<std::string> keys;
  for (const auto& tab : technology.tabs)
    for (const TechnologyCard& card : tab) keys.insert(card.description);
  const Texts texts(keys);
  UiBuilder ui(scene);

  auto& treeBackInfo = scene.CreateObject("TreeBackInfo").AddComponent<TycoonLockInfo>();
  InfoPanel(ui, texts, villageCanvas, "TreeBackInfoPanel", {0, 250}, InterfaceTexts::kVillageLowMoneyHint,
            treeBackInfo);
  manager._treeBackInfo = &treeBackInfo;
  auto& villageInfo = scene.CreateObject("VillageInfo").AddComponent<TycoonLockInfo>();
  InfoPanel(ui, texts, villageCanvas, "VillageInfoPanel", {0, 250}, InterfaceTexts::kVillageInfo,
            villageInfo);
  ui.Button(villageCanvas, "VillageInfoButton", {400, 320}, {100, 100}, "?")
      .OnClick.AddPersistent<&TycoonLockInfo::OnClick>(&villageInfo);
  PrestigeManager& prestige = Prestige(scene, ui, texts, villageCanvas);
  TechnologyPanel panel = Technology(ui, texts, villageCanvas, technology);
  // The values are matched to the struct's fields by position, so a new field needs its value at
  // the same place here.
  return TycoonObjects{manager,  area,          objects,    treeBackInfo,          villageInfo,
                       prestige, panel.handler, panel.tabs, std::move(panel.cards)};
}
