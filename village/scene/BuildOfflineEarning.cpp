/*
 * Builds the manager and the pop-up under its own canvas and stores the pop-up's labels and
 * buttons in the manager's fields, so that the manager can fill and show them later. The continue
 * buttons and the gem button call the manager directly; the advertisement button is left for the
 * caller to connect. The amount and time labels start empty.
 */
#include "village/scene/BuildOfflineEarning.h"

#include <functional>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr int kPopUpSortingOrder = 55;
constexpr eng::Color kPanelColor{0.18f, 0.13f, 0.08f, 0.97f};
constexpr eng::Vec2 kButtonSize{360, 150};

// Reads from the current engine, so an engine with its resources must exist before the pop-up is
// built.
eng::AssetRef<TextSO> Text(const char* key) {
  return eng::Engine::Current().Resources().Load<TextSO>(std::string(InterfaceTexts::kResourcePrefix) + key);
}

}  // namespace

OfflineEarningObjects BuildOfflineEarning(eng::Scene& scene) {
  UiBuilder ui(scene);
  auto& manager = scene.CreateObject("OfflineEarningManager").AddComponent<OfflineEarningManager>();
  manager.offlineEarningWaitingBubble = Text(InterfaceTexts::kOfflineAway);
  manager.offlineEarningRewardedEarning = Text(InterfaceTexts::kOfflineWatch);
  manager.offlineEarningGemEarning = Text(InterfaceTexts::kOfflineGems);
  const std::map<std::string, eng::AssetRef<TextSO>> collect = {
      {InterfaceTexts::kOfflineCollect, Text(InterfaceTexts::kOfflineCollect)}};

  eng::SceneObject& canvas = ui.Canvas("OfflineEarningCanvas", kPopUpSortingOrder);
  eng::SceneObject& popUp = ui.Box(canvas, "OfflineEarningPopUp", {0, 0}, {900, 1500});
  popUp.AddComponent<eng::Image>().SetColor(kPanelColor);
  manager.offlineEarningPopUp = &popUp;
  manager.offlineEarningWaitingText = &ui.Label(popUp, "WaitingText", "", {0, 560}, {840, 200}, 48);
  manager.offlineEarningText = &ui.Label(popUp, "EarningText", "", {0, 300}, {700, 160}, 96);

  // Both continue buttons run the same collecting method and share the caption text; they differ
  // in name and place. The blank caption gives Localize a label to fill.
  const auto continueButton = [&](const char* name, eng::Vec2 at) -> eng::Button& {
    eng::Button& button = ui.Button(popUp, name, at, kButtonSize, " ");
    InterfaceTexts::Localize(*button.Owner().GetComponentInChildren<eng::TextLabel>(), collect,
                             InterfaceTexts::kOfflineCollect);
    button.OnClick.AddPersistent<&OfflineEarningManager::CollectOfflineEarnings>(&manager);
    return button;
  };
  manager.offlineEarningContinueButton = &continueButton("ContinueButton", {-200, -418.91f});
  manager.offlineEarningTycoonContinueButton = &continueButton("TycoonContinueButton", {0, -620});

  // The advertisement button moves between its two places; its amount rides above it.
  eng::Button& rewarded = ui.Button(popUp, "RewardedButton", {200, -418.91f}, kButtonSize, " ");
  manager.offlineEarningRewardedButton = &rewarded;
  manager.offlineEarningRewardedButtonText = rewarded.Owner().GetComponentInChildren<eng::TextLabel>();
  manager.offlineEarningRewardedText =
      &ui.Label(rewarded.Owner(), "RewardedText", "", {0, 130}, {360, 90}, 52);

  // Starts on the advertisement button's place. Its labels are its children, so they move and hide
  // with it.
  eng::Button& gem = ui.Button(popUp, "GemButton", {200, -418.91f}, kButtonSize, " ");
  manager.offlineEarningGemButton = &gem;
  manager.offlineEarningGemEarningText = gem.Owner().GetComponentInChildren<eng::TextLabel>();
  manager.offlineEarningGemRewardText = &ui.Label(gem.Owner(), "GemRewardText", "", {0, 130}, {360, 90}, 52);
  manager.offlineEarningGemNeededText = &ui.Label(gem.Owner(), "GemNeededText", "", {0, -50}, {200, 50}, 34);
  gem.OnClick.AddPersistent<&OfflineEarningManager::CollectOfflineEarningsGemComplete>(&manager);

  // Hidden last, because the caption lookups above do not ask for inactive objects.
  popUp.SetActive(false);
  // The result holds references to scene objects, so it must not be used after the scene drops
  // them.
  return OfflineEarningObjects{manager, popUp, rewarded};
}
