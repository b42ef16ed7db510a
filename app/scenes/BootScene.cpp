/*
 * Builds the splash screen and wires the boot logic to it in one pass. The visual parts come
 * first, because the logic components receive pointers to them or closures over them: the content
 * updater can fill the bar and raise toasts, and the boot controller is given the updater, the
 * group label and the economy buttons. The toast and bar closures hold an eng::Ref and test it, so
 * a call after the widget has gone does nothing.
 */
#include "app/scenes/BootScene.h"

#include <functional>
#include <memory>
#include <string>

#include "core/boot/RemoteConfigController.h"
#include "core/data/DataManager.h"
#include "core/data/EconomyDataUpdater.h"
#include "core/data/SheetDataImporter.h"
#include "core/data/SpreadsheetContainer.h"
#include "devtools/boot/PPUIController.h"
#include "engine/Engine.h"
#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"
#include "engine/storage/Paths.h"
#include "presentation/animation/LogoAnimation.h"
#include "presentation/animation/SplashScreenBar.h"
#include "presentation/scene/BuildToast.h"
#include "presentation/scene/UiBuilder.h"

namespace app {
namespace {

constexpr eng::Vec2 kBarSize{760, 48};
constexpr eng::Vec2 kSwordSize{120, 520};
constexpr eng::Vec2 kShieldSize{300, 360};
constexpr eng::Vec2 kEconomyButtonSize{260, 110};

std::shared_ptr<eng::Sprite> Sprite(const char* name, eng::Vec2 size) {
  return std::make_shared<eng::Sprite>(name, size);
}

}  // namespace

void BuildBootScene(eng::Scene& scene) {
  eng::Engine& engine = eng::Engine::Current();
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("SplashCanvas", 0);

  // The crest: two swords sliding down behind a tipping shield.
  eng::SceneObject& crest = ui.Box(canvas, "Crest", {0, 200}, {600, 700});
  auto& logo = crest.AddComponent<LogoAnimation>();
  // Both swords are created before the shield, matching their place behind it. They share one
  // starting position, {0, 200}, while the shield sits 240 units away on y, at {0, -40}.
  logo._swordRight = &UiBuilder::RectOf(
      ui.Image(crest, "SwordRight", Sprite("Splash/SwordRight", kSwordSize), {0, 200}, kSwordSize).Owner());
  logo._swordLeft = &UiBuilder::RectOf(
      ui.Image(crest, "SwordLeft", Sprite("Splash/SwordLeft", kSwordSize), {0, 200}, kSwordSize).Owner());
  logo._shield = &UiBuilder::RectOf(
      ui.Image(crest, "Shield", Sprite("Splash/Shield", kShieldSize), {0, -40}, kShieldSize).Owner());

  eng::SceneObject& barObject = ui.Box(canvas, "SplashBar", {0, 260}, kBarSize, UiBuilder::kBottom);
  auto& barImage = barObject.AddComponent<eng::Image>();
  barImage.SetSprite(Sprite("Splash/Bar", kBarSize));
  // With a horizontal fill, SetFillAmount shows a fraction of the bar's width. The updater's
  // closure below and SplashScreenBar both hold this one image.
  barImage.SetFillMethod(eng::FillMethod::Horizontal);
  auto& bar = barObject.AddComponent<SplashScreenBar>();
  bar._splashBar = &barImage;
  eng::TextLabel& groupLabel = ui.Label(canvas, "EconomyIndexText", "", {-480, 60}, {80, 50}, 28, {1, 0});

  Marrowby::Toast& toast = BuildToast(scene);
  // The toast closure is copied into both the updater and the controller and outlives this
  // function, so it captures a Ref and asks it for the toast on each call.
  eng::Ref<Marrowby::Toast> toastRef(&toast);
  const auto showToast = [toastRef](const std::string& text, float seconds) {
    if (Marrowby::Toast* t = toastRef.Get()) t->Show(text, seconds);
  };

  // The boot controller with the content refresh of the player's group.
  eng::SceneObject& bootObject = scene.CreateObject("RemoteConfigController");
  auto& importer = bootObject.AddComponent<SheetDataImporter>();
  importer.sheets = &engine.Device().Sdks().Sheets();
  auto& updater = bootObject.AddComponent<EconomyDataUpdater>();
  const auto tablesDir = engine.Paths().contentDir / "tables";
  // Containers are pushed in group order, so index 0, 1 or 2 is also the group number. The button
  // loop below runs over the same range.
  for (int group = 0; group <= 2; ++group)
    updater.Containers.push_back(SpreadsheetContainer::LoadShipped(tablesDir, group));
  // The game's tables are these: they are read once per start.
  DataManager::OfferShippedContainers(tablesDir, updater.Containers);
  updater.Importer = &importer;
  eng::Ref<eng::Image> barRef(&barImage);
  updater.fillBar = [barRef](float fill) {
    if (eng::Image* image = barRef.Get()) image->SetFillAmount(fill);
  };
  updater.showToast = showToast;

  eng::Ref<SplashScreenBar> barComponent(&bar);
  auto& controller = bootObject.AddComponent<RemoteConfigController>();
  controller.loadedEconomyIndex = &groupLabel;
  controller.dataUpdater = &updater;
  controller.showToast = showToast;
  // Unlike the updater's hook of the same name, this one takes no amount: it asks the bar to
  // complete itself.
  controller.fillBar = [barComponent] {
    if (SplashScreenBar* b = barComponent.Get()) b->AutoFillComplete();
  };

  // The developer's economy choice: hidden until the boot shows it (manual
  // economy buttons in the settings), one button per A/B group.
  for (int group = 0; group <= 2; ++group) {
    // The x positions come out as -300, 0 and 300; with buttons 260 wide that leaves gaps of 40.
    // The click handler captures the group by value, so each button keeps its own number after the
    // loop moves on.
    eng::Button& button = ui.Button(canvas, "EconomyButton" + std::to_string(group),
                                    {-300.0f + 300.0f * static_cast<float>(group), -200}, kEconomyButtonSize,
                                    "Economy " + std::to_string(group));
    // Tracked by the controller: nothing is called once it is gone.
    button.OnClick.AddPersistent(
        std::function<void()>([&controller, group] { controller.SelectEconomy(group); }), &controller);
    button.Owner().SetActive(false);
    // Added in group order, so economyButtons[group] is the button of that group.
    controller.economyButtons.emplace_back(&button.Owner());
  }

  scene.CreateObject("DeveloperPanel").AddComponent<PPUIController>().controller = &controller;
}

}  // namespace app
