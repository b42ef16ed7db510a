/*
 * Builds the map's three panels (selected land, own castle, conquest pop-up) with their handlers,
 * and returns the parts that other builders connect to. Handlers come first, then the widgets are
 * built and stored in the handlers' fields, so a handler works on its panel without searching for
 * it. All three panels start hidden. The state controller, the confetti and the resource panel are
 * looked up once, so they must be in the scene before BuildLandPanels runs. Any state change to
 * something other than the map view closes the selected-land panel and the castle page.
 */
#include "map/scene/BuildLandPanels.h"

#include <memory>

#include "core/state/GameStateController.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "map/attack/NewLandConqueredUI.h"
#include "map/castle/InfoControllerUI.h"
#include "map/castle/PanelUI.h"
#include "map/diplomacy/DiplomacyHandler.h"
#include "map/lands/LandParticleEffectHandler.h"
#include "map/milestones/LandTakenInfoPanelHandler.h"
#include "map/panel/LandCanvasAB.h"
#include "map/panel/LandCanvasTutorial.h"
#include "map/panel/LandInfoAttack.h"
#include "map/panel/LandInfoDetail.h"
#include "map/panel/LandInfoEnemy.h"
#include "map/panel/LandPanelTutorialHandler.h"
#include "map/panel/LandRaidHandler.h"
#include "map/panel/LandTakenButtonHandler.h"
#include "map/scene/BuildDiplomacy.h"
#include "map/scene/LandPanelLayout.h"
#include "map/scene/PanelTexts.h"
#include "presentation/effects/VFXManager.h"
#include "presentation/hud/ResourcePanelHandler.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

// Over the views' canvases, under the force-king panel and the decision card.
constexpr int kPanelOrder = 3;

// Searches each object and what lies below it, in the scene's order, and returns the first match.
// Null means the scene has none: the confetti and the state binding are then skipped, while the
// castle's resource panel is simply set to null.
template <class T>
T* FindInScene(const eng::Scene& scene) {
  for (const auto& object : scene.Objects())
    if (auto* found = object->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}

using panel_texts::CaptionOf;
using panel_texts::Localized;
using panel_texts::Text;

// For buttons whose words are fixed by a text key. Buttons whose captions change while the game
// runs, such as attack, raid and the rewarded ones, are built with ui.Button directly and their
// caption label is given to a handler.
eng::Button& LocalizedButton(UiBuilder& ui, eng::SceneObject& parent, const std::string& name,
                             eng::Vec2 position, eng::Vec2 size, const char* key) {
  eng::Button& button = ui.Button(parent, name, position, size, " ");
  Localized(CaptionOf(button), key);
  return button;
}

// Keeps canvas and panel apart because they serve different users: the panel is what gets shown
// and hidden, and the canvas goes to the layout switch. The two buttons are passed on to the
// caller of BuildLandPanels.
struct SelectedLandPanel {
  eng::SceneObject& canvas;
  eng::SceneObject& panel;
  eng::Button& freeLandBuy;
  eng::Button& increaseChance;
};

// The labels start blank and the component on the box holds them, so whoever fills in a king needs
// only the returned LandInfoEnemy. The box starts hidden, and switching it on brings up the icon
// and all the labels together.
LandInfoEnemy& BuildEnemyKing(UiBuilder& ui, eng::SceneObject& panel) {
  eng::SceneObject& box = ui.Box(panel, "LandInfoEnemy", {0, 300}, {900, 200});
  auto& enemy = box.AddComponent<LandInfoEnemy>();
  enemy._enemyIcon = &ui.Image(box, "KingIcon", nullptr, {-350, 0}, {160, 160});
  enemy._enemyName = &ui.Label(box, "KingName", " ", {-100, 50}, {300, 60}, 40);
  enemy._enemyAge = &ui.Label(box, "KingAge", " ", {150, 50}, {200, 60}, 36);
  enemy._enemyIQ = &ui.Label(box, "KingIQ", " ", {-100, -40}, {120, 60}, 36);
  enemy._enemyInfluence = &ui.Label(box, "KingInfluence", " ", {50, -40}, {120, 60}, 36);
  enemy._enemyMilitary = &ui.Label(box, "KingMilitary", " ", {200, -40}, {120, 60}, 36);
  box.SetActive(false);
  return enemy;
}

// Holds two layouts for the population: the land's own figure between money and happiness, and a
// lower row with the kingdom's total beside the land's. Each has its own box and label, so they
// can be switched separately, and a new figure must be written to the label of the layout in use.
// The lower row starts hidden.
LandInfoDetail& BuildDetail(UiBuilder& ui, eng::SceneObject& panel) {
  eng::SceneObject& box = ui.Box(panel, "LandInfoDetail", {0, 100}, {900, 200});
  auto& detail = box.AddComponent<LandInfoDetail>();
  detail._incomeText = &ui.Label(box, "Money", " ", {-300, 60}, {260, 60}, 40);
  detail._happinessText = &ui.Label(box, "Happiness", " ", {300, 60}, {260, 60}, 40);
  detail._incomePerSecText = &ui.Label(box, "MoneyPerSec", " ", {-300, 10}, {260, 40}, 28);
  detail._populationPerSecText = &ui.Label(box, "PopulationPerSec", " ", {0, 10}, {260, 40}, 28);
  // The label sits in a box of its own so that the land's population can be hidden without
  // touching the money and happiness beside it.
  eng::SceneObject& own = ui.Box(box, "LandPopulationArea", {0, 60}, {260, 60});
  detail._landPopulationUI = &own;
  detail._populationText = &ui.Label(own, "Population", " ", {0, 0}, {260, 60}, 40);
  eng::SceneObject& kingdom = ui.Box(box, "KingdomPopulation", {0, -50}, {900, 100});
  detail._totalKingdomPopulationObject = &kingdom;
  detail._kingdomPopulationText = &ui.Label(kingdom, "KingdomPopulation", " ", {-200, 0}, {300, 60}, 40);
  detail._castleImage = &ui.Image(kingdom, "CastleImage", nullptr, {-400, 0}, {90, 90});
  // Nested in the kingdom row, so it shows only while that row does, but it can be switched off
  // alone to leave just the kingdom's total.
  eng::SceneObject& row = ui.Box(kingdom, "LandPopulationRow", {200, 0}, {300, 60});
  detail._landPopulationObject = &row;
  detail._landPopulationText = &ui.Label(row, "LandPopulation", " ", {0, 0}, {300, 60}, 40);
  kingdom.SetActive(false);
  return detail;
}

// Fills in the handler's fields while it builds, and leaves the panel hidden. Only the panel, its
// background and the tutorial overlay take their size from the layout file; the other positions
// and sizes are fixed here, so a much smaller panelSize would leave widgets sticking out.
SelectedLandPanel BuildSelectedLandPanel(eng::Scene& scene, LandCanvasHandler& handler,
                                         const LandPanelLayout& layout) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("LandCanvas", kPanelOrder);
  eng::SceneObject& panel = ui.Box(canvas, "LandPanel", {0, 0}, layout.panelSize);
  // Despite the field's name this is the panel box, not the canvas around it. The attack
  // controller later gets the same object, so both switch the same thing.
  handler._canvasObject = &panel;
  handler.panelTransform = &UiBuilder::RectOf(panel);
  ui.Image(panel, "Background", std::make_shared<eng::Sprite>("LandPanelBackground"), {0, 0},
           layout.panelSize);
  handler._kingdomNameText = &ui.Label(panel, "KingdomName", " ", {0, 450}, {800, 80}, 56);

  handler._landInfoEnemy = &BuildEnemyKing(ui, panel);
  handler._landInfoDetail = &BuildDetail(ui, panel);

  // The attack or buy button with its words, the chance or price, and the cash icon.
  auto& attackInfo = panel.AddComponent<LandInfoAttack>();
  // The component sits on the panel, not on the button, so hiding the attack button does not
  // deactivate it.
  handler._landInfoAttack = &attackInfo;
  eng::Button& attack = ui.Button(panel, "AttackButton", {0, -100}, {520, 160}, " ");
  handler._attackButton = &attack;
  // The image on the button's own object, kept beside the two sprites so that the handler can
  // change the button's colour without rebuilding it.
  handler._attackButtonImage = attack.Owner().GetComponent<eng::Image>();
  handler._blueAttackButton = std::make_shared<eng::Sprite>("AttackButtonBlue");
  handler._greenAttackButton = std::make_shared<eng::Sprite>("AttackButtonGreen");
  attack.OnClick.AddPersistent<&LandCanvasHandler::OnAttackButtonPressed>(&handler);
  attackInfo._attackTextBtn = &CaptionOf(attack);
  attackInfo._chanceTextBtn = &ui.Label(attack.Owner(), "Chance", " ", {0, -45}, {500, 50}, 34);
  // Stored as an object, not as an image, so that the icon can be switched on and off as a whole
  // within the button.
  handler._cashIcon =
      &ui.Image(attack.Owner(), "CashIcon", std::make_shared<eng::Sprite>("CashIcon"), {-220, 0}, {60, 60})
           .Owner();
  handler._attackTextSO = Text(InterfaceTexts::kLandPanelAttack);
  handler._buyTextSO = Text(InterfaceTexts::kLandPanelBuy);
  handler._chanceTextSO = Text(InterfaceTexts::kLandPanelChance);
  handler._chanceSO = Text(InterfaceTexts::kLandPanelChanceLine);
  eng::TextLabel& note = ui.Label(panel, "NeighbourNote", " ", {0, -10}, {900, 50}, 32);
  // The handler keeps the label's object because the words are fixed by their key and only the
  // visibility changes.
  handler._neighbourNote = &Localized(note, InterfaceTexts::kLandPanelNeighbourNote).Owner();

  // The two rewarded buttons: their captions are the view counters.
  eng::Button& freeLandBuy = ui.Button(panel, "FreeLandBuyButton", {0, -270}, {420, 130}, " ");
  // This button and the chance button below have the same position and size, so only one of them
  // can sensibly be shown at a time. Both start hidden, and whoever shows one has to make sure
  // that the other is off.
  handler._freelandBuyButton = &freeLandBuy;
  handler._freelandBuyText = &CaptionOf(freeLandBuy);
  eng::Button& increase = ui.Button(panel, "IncreaseChanceButton", {0, -270}, {420, 130}, " ");
  handler._attackIncreaseChanceButton = &increase;
  handler._attackIncreaseChanceText = &CaptionOf(increase);
  handler._increaseChanceText = &ui.Label(panel, "IncreaseChance", " ", {0, -180}, {600, 70}, 32);
  freeLandBuy.Owner().SetActive(false);
  increase.Owner().SetActive(false);
  handler._increaseChanceText->Owner().SetActive(false);

  // The landlord area, the remove, diplomacy and close buttons, the warning.
  eng::SceneObject& assign = ui.Box(panel, "AssignPanel", {-250, -400}, {420, 110});
  // The box has the same size as the button it holds. Both are stored, so the area can be hidden
  // as a whole while the button is used for clicks and its state.
  handler._assignPanel = &assign;
  handler._assignEmptyButton =
      &LocalizedButton(ui, assign, "AssignButton", {0, 0}, {420, 110}, InterfaceTexts::kLandPanelAssign);
  handler._removeButton =
      &LocalizedButton(ui, panel, "RemoveButton", {250, -400}, {300, 110}, InterfaceTexts::kLandPanelRemove)
           .Owner();
  eng::Button& diplomacy = LocalizedButton(ui, panel, "DiplomacyButton", {250, -100}, {300, 110},
                                           InterfaceTexts::kLandPanelDiplomacy);
  handler._diplomacyButton = &diplomacy.Owner();
  diplomacy.OnClick.AddPersistent<&LandCanvasHandler::OnDiplomacyButtonPressed>(&handler);
  eng::TextLabel& warning = ui.Label(panel, "Warning", " ", {0, 380}, {800, 50}, 32);
  handler._warningObject = &Localized(warning, InterfaceTexts::kLandPanelNoLandlord).Owner();
  // Hidden at first so that the panel does not claim a missing landlord before a land has been
  // chosen.
  warning.Owner().SetActive(false);
  eng::Button& close =
      LocalizedButton(ui, panel, "CloseButton", {400, 470}, {160, 90}, InterfaceTexts::kTabClose);
  close.OnClick.AddPersistent<&LandCanvasHandler::CloseCanvas>(&handler);

  // The raid part: the level area and the raid button.
  auto& raid = panel.AddComponent<LandRaidHandler>();
  // The raid handler gets an area, a button and a caption, but no click listener is added here.
  // The area is an empty box that only marks the place.
  handler._landRaidHandler = &raid;
  raid._levelArea = &ui.Box(panel, "LevelArea", {0, 200}, {600, 60});
  // The caption is a starting value. The button covers x -400 to -100 and the attack button -260
  // to 260 at the same height, so the two overlap if both are shown; this one starts hidden.
  eng::Button& raidButton = ui.Button(panel, "RaidButton", {-250, -100}, {300, 110}, "Raid (0)");
  raid._raidButtonObject = &raidButton.Owner();
  raid._raidButton = &raidButton;
  raid._raidButtonText = &CaptionOf(raidButton);
  raidButton.Owner().SetActive(false);

  // The attack tutorial: a hint over the panel pointing at the attack button.
  auto& tutorial =
      scene.CreateObject("LandCanvasTutorial", &panel.GetTransform()).AddComponent<LandCanvasTutorial>();
  // The tutorial component lives on its own object under the panel, separate from the overlay it
  // shows. Were it on the overlay, hiding the overlay would deactivate the component as well.
  handler._landCanvasTutorial = &tutorial;
  eng::SceneObject& overlay = ui.Box(panel, "AttackTutorial", {0, 0}, layout.panelSize);
  Localized(ui.Label(overlay, "Hint", " ", {0, 60}, {800, 100}, 40),
            InterfaceTexts::kLandPanelAttackTutorial);
  tutorial._tutorialObject = &overlay;
  // The button's transform is given instead of a fixed position, so moving the attack button needs
  // no second change here.
  tutorial._target = &attack.Owner().GetTransform();
  overlay.SetActive(false);

  // Comes last and hides the panel alone; its canvas stays active, so switching the panel on is
  // enough to show it.
  panel.SetActive(false);
  return SelectedLandPanel{canvas, panel, freeLandBuy, increase};
}

// The frame of the castle page, under the hidden canvas.
eng::SceneObject& BuildMainCastle(eng::Scene& scene, LandPanelHandler& castle) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("MainCastleCanvas", kPanelOrder);
  castle._mainCastleObject = &canvas;
  eng::SceneObject& frame = ui.Box(canvas, "MainCastleFrame", {0, 0}, {1080, 1920});
  castle._mainCastleBg = &ui.Image(frame, "Background", nullptr, {0, 0}, {1080, 1920});

  auto& info = frame.AddComponent<InfoControllerUI>();
  info.kingdomText = &ui.Label(frame, "Kingdom", " ", {0, 700}, {900, 90}, 60);
  info.incomeText = &ui.Label(frame, "Money", " ", {-300, 600}, {260, 60}, 40);
  info.populationText = &ui.Label(frame, "Population", " ", {0, 600}, {260, 60}, 40);
  info.happinessText = &ui.Label(frame, "Happiness", " ", {300, 600}, {260, 60}, 40);
  castle.InfoControllerUI = &info;
  // The land type's icon and title and the upgrade progress.
  info.landIcon = &ui.Image(frame, "LandTypeIcon", nullptr, {-400, 700}, {100, 100});
  info.landTitleText = &ui.Label(frame, "LandTypeTitle", " ", {0, 800}, {500, 50}, 34);
  info.progressionBarPercentageText = &ui.Label(frame, "Progress", " ", {400, 700}, {160, 60}, 40);
  // One row for each land type that the page can describe. A new type needs a row here, or it has
  // no icon and title in landTypeConfigs.
  const std::pair<LandType, const char*> types[] = {{LandType::Village, InterfaceTexts::kCastleTypeVillage},
                                                    {LandType::Castle, InterfaceTexts::kCastleTypeCastle},
                                                    {LandType::Post, InterfaceTexts::kCastleTypePost},
                                                    {LandType::City, InterfaceTexts::kCastleTypeCity}};
  // The sprite's name is "LandTypeIcon_" followed by whatever LandTypeName gives for the type, so
  // renaming a type there also changes which sprite is asked for.
  for (const auto& [type, key] : types)
    info.landTypeConfigs.push_back(
        {type, std::make_shared<eng::Sprite>(std::string("LandTypeIcon_") + LandTypeName(type)), Text(key)});
  // Has to follow the loop, which is what fills landTypeConfigs; called earlier it would find none
  // of these four entries.
  info.InitializeConfigMap();
  castle.PanelUI = &frame.AddComponent<PanelUI>();

  eng::TextLabel& warning = ui.Label(frame, "Warning", " ", {0, 520}, {800, 50}, 32);
  castle._warningObject = &Localized(warning, InterfaceTexts::kLandPanelNoLandlord).Owner();
  warning.Owner().SetActive(false);
  eng::Button& close =
      LocalizedButton(ui, frame, "CloseButton", {400, 820}, {160, 90}, InterfaceTexts::kTabClose);
  // A lambda is needed because closing takes an argument, false, which a click does not supply.
  // The castle handler is passed as the listener's owner.
  close.OnClick.AddPersistent([&castle] { castle.ActivateMainCastle(false); }, &castle);

  // The one-time tutorial card.
  eng::SceneObject& card = ui.Box(frame, "LandPanelTutorial", {0, -500}, {900, 400});
  Localized(ui.Label(card, "Text", " ", {0, 60}, {820, 200}, 40), InterfaceTexts::kLandPanelTutorial);
  auto& tutorial = frame.AddComponent<LandPanelTutorialHandler>();
  tutorial.panelTutorial = &card;
  castle.PanelTutorialHandler = &tutorial;
  eng::Button& ok =
      LocalizedButton(ui, card, "CloseButton", {0, -120}, {300, 110}, InterfaceTexts::kTabClose);
  ok.OnClick.AddPersistent<&LandPanelTutorialHandler::CloseTutorialPanel>(&tutorial);

  canvas.SetActive(false);
  return frame;
}

// The handler runs the pop-up, while the reward button and the claim handler are passed out so
// that the caller of BuildLandPanels can connect them further.
struct LandTakenPopUp {
  LandTakenRewardHandler& handler;
  eng::Button& rewardButton;
  LandTakenButtonHandler& claim;
};

// The conquest pop-up: what the land brings, the rewarded multiplication
// and the claim button (hidden until a won attack opens it).
LandTakenPopUp BuildLandTaken(eng::Scene& scene) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("LandTakenCanvas", kPanelOrder);
  // The reward handler is on the canvas and the pop-up is a child of it. Only the pop-up is hidden
  // at the end, so the handler stays active while nothing is shown.
  auto& handler = canvas.AddComponent<LandTakenRewardHandler>();
  eng::SceneObject& popUp = ui.Box(canvas, "LandTakenPopUp", {0, 0}, {900, 900});
  auto& view = popUp.AddComponent<NewLandConqueredUI>();
  handler.landUI = &view;
  view.normalMoneyText = &ui.Label(popUp, "Money", " ", {-200, 200}, {360, 80}, 48);
  view.normalPopulationText = &ui.Label(popUp, "Population", " ", {200, 200}, {360, 80}, 48);
  // The dice have a row of their own, hidden at first, so a conquest that brings no dice can show
  // money and population without an empty line.
  eng::SceneObject& diceRow = ui.Box(popUp, "DiceRow", {0, 80}, {360, 80});
  view.normalDiceText = &ui.Label(diceRow, "Dice", " ", {0, 0}, {360, 80}, 48);
  diceRow.SetActive(false);
  eng::Button& reward = ui.Button(popUp, "RewardButton", {0, -120}, {420, 130}, " ");
  // The view writes the button's caption through this label, which is why the button is built
  // blank and without a text key.
  view.rewardMultiplierText = &CaptionOf(reward);
  view.getText = Text(InterfaceTexts::kLandTakenGet);
  eng::Button& claim =
      LocalizedButton(ui, popUp, "ClaimButton", {0, -300}, {420, 130}, InterfaceTexts::kLandPanelClaim);
  auto& claimHandler = claim.Owner().AddComponent<LandTakenButtonHandler>();
  // The claim handler sits on the button's own object and reaches the pop-up's view through this
  // link.
  claimHandler.conqueredUI = &view;
  popUp.SetActive(false);
  return LandTakenPopUp{handler, reward, claimHandler};
}

}  // namespace

// Creates the handlers, builds the panels around them and then links the panels with each other.
// Diplomacy is added to the selected-land panel, so it has to come after that panel and after the
// diplomacy handler is set. The returned struct refers to scene objects, so it must not be used
// once the scene is gone.
LandPanelObjects BuildLandPanels(eng::Scene& scene, const std::filesystem::path& layoutFile) {
  const LandPanelLayout layout = LandPanelLayout::Load(layoutFile);
  eng::SceneObject& root = scene.CreateObject("LandCanvasHandler");
  auto& handler = root.AddComponent<LandCanvasHandler>();
  auto& attack = scene.CreateObject("LandAttackController").AddComponent<LandAttackController>();
  handler.landAttackController = &attack;
  handler.diplomacyHandler = &scene.CreateObject("DiplomacyHandler").AddComponent<DiplomacyHandler>();
  const SelectedLandPanel panel = BuildSelectedLandPanel(scene, handler, layout);
  // The diplomacy options are looked for beside the layout file: "map/Panels.json" leads to
  // "map/Diplomacy.json". A bare file name has an empty parent path, which leaves "Diplomacy.json"
  // relative to the working directory.
  BuildDiplomacy(scene, handler, panel.panel, layoutFile.parent_path() / "Diplomacy.json");
  attack._canvasObject = &panel.panel;
  const LandTakenPopUp landTaken = BuildLandTaken(scene);
  handler._landTakenRewardHandler = &landTaken.handler;
  attack._landTakenInfoPanelHandler =
      &scene.CreateObject("LandTakenInfoPanelHandler").AddComponent<LandTakenInfoPanelHandler>();
  // The land-taken confetti is the screen's confetti.
  auto& confetti = scene.CreateObject("LandParticleEffectHandler").AddComponent<LandParticleEffectHandler>();
  // Without a VFXManager the confetti field keeps its default. The particle is taken once, so a
  // manager added later is not picked up.
  if (const VFXManager* vfx = FindInScene<VFXManager>(scene)) confetti._confettiPS = vfx->confettiParticle;

  auto& castle = scene.CreateObject("LandPanelHandler").AddComponent<LandPanelHandler>();
  castle._landBackgrounds = layout.backgrounds;
  castle.ResourcePanelHandler = FindInScene<ResourcePanelHandler>(scene);
  eng::SceneObject& castleFrame = BuildMainCastle(scene, castle);

  // The panels belong to the map: leaving the map view shuts them.
  if (GameStateController* states = FindInScene<GameStateController>(scene))
    states->OnGameStateChange.AddPersistent(
        [&handler, &castle](GameStates state) {
          // Runs on every state change, not just on leaving the map, so a change between two other
          // views also calls CloseCanvas, whether or not the panel is open. The castle page is
          // checked first and closed only when it is active.
          if (state == GameStates::MAP_VIEW) return;
          handler.CloseCanvas();
          if (castle.IsMainCastleActive()) castle.ActivateMainCastle(false);
        },
        &handler);

  // The new layout of the land panels is the one in use.
  auto& layoutSwitch = scene.CreateObject("LandCanvasAB").AddComponent<LandCanvasAB>();
  // The switch gets the canvas, one level above the panel, so it can turn the whole layout on or
  // off without disturbing whether the panel inside is open.
  layoutSwitch.newLandCanvas = &panel.canvas;
  // The values are matched by position, and three of them are plain buttons: free land, increase
  // chance and reward. Swapping two would compile and connect the wrong action.
  return LandPanelObjects{handler,
                          castle,
                          attack,
                          landTaken.handler,
                          panel.freeLandBuy,
                          panel.increaseChance,
                          landTaken.rewardButton,
                          landTaken.claim,
                          castleFrame};
}
