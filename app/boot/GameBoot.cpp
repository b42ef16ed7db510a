#include "app/boot/GameBoot.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "app/boot/Interrupts.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/BootScene.h"
#include "core/inventory/InventoryController.h"
#include "core/save/SaveLoadController.h"
#include "core/save/file/DataManager.h"
#include "core/state/GameSettingsSO.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Sdks.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Paths.h"
#include "engine/time/WallClock.h"
#include "presentation/localization/LanguageTable.h"

namespace app {
namespace {

namespace fs = std::filesystem;

eng::RuntimePlatform ParsePlatform(const std::string& p) {
  if (p == "ios") return eng::RuntimePlatform::Ios;
  if (p == "desktop") return eng::RuntimePlatform::Desktop;
  return eng::RuntimePlatform::Android;
}

// The device language that picks the game's language of this code on first launch.
std::string LanguageName(const std::string& code) {
  const LanguageInfo* l = LanguageByCode(code);
  return l ? std::string(l->deviceLanguage) : code;
}

// The store catalogue of the local store: <content>/store/Products.json, a
// list of {"id", "price", "currency", "priceText"}; none when the file is missing.
std::vector<eng::LocalProduct> LoadCatalogue(const fs::path& contentDir) {
  std::vector<eng::LocalProduct> out;
  std::ifstream in(contentDir / "store" / "Products.json");
  if (!in) return out;
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_array()) {
    eng::Log::Warning("content/store/Products.json is not a list of products; the store is empty.");
    return out;
  }
  for (const auto& p : j) {
    if (!p.is_object() || !p.contains("id") || !p["id"].is_string()) continue;
    eng::LocalProduct lp;
    lp.id = p["id"].get<std::string>();
    if (p.contains("price") && p["price"].is_number()) lp.price = p["price"].get<double>();
    if (p.contains("currency") && p["currency"].is_string()) lp.currency = p["currency"].get<std::string>();
    if (p.contains("priceText") && p["priceText"].is_string())
      lp.priceText = p["priceText"].get<std::string>();
    out.push_back(std::move(lp));
  }
  return out;
}

// The remote key of the A/B value, as the shipped settings asset names it.
std::string AbKey(const fs::path& contentDir) {
  GameSettingsSO settings;
  const auto text = eng::Files::ReadAll(contentDir / "resources" / "GameSettings.json");
  if (text && GameSettingsSO::ReadFromJson(*text, settings) && settings.AB_Key) return *settings.AB_Key;
  return "AB_Key";
}

// A fresh start removes what the game wrote in the data folder, each file by
// its name; nothing else (a failure is logged).
void ClearGameFiles(const fs::path& dir) {
  for (const std::string& name : GameFileNames()) eng::Files::Delete(dir / name);
}

// The temporary files of writes cut short when the game last ended (killed,
// or the machine stopped); the files they were to replace are intact.
void RemoveLeftoverTemporaryFiles(const fs::path& dir) {
  for (const std::string& name : GameFileNames()) {
    const fs::path temp = eng::Files::TempPathFor(dir / name);
    if (!eng::Files::Exists(temp)) continue;
    if (eng::Files::Delete(temp))
      eng::Log::Warning("Removed \"" + temp.string() +
                        "\", left by a write cut short when the game last ended");
  }
}

bool IsContentDir(const fs::path& dir) {
  std::error_code ec;
  return !dir.empty() && fs::is_directory(dir / "resources", ec);
}

}  // namespace

std::vector<std::string> GameFileNames() {
  const auto save = [](std::string_view name) {
    return std::string(name) + std::string(Wrenfall::SaveLoadManager::DataManager::kExtension);
  };
  return {save(SaveLoadController::kMainFile), save(SaveLoadController::kBackupFile),
          save(Wrenfall::InventoryPlugin::InventoryController::kFileName),
          eng::KeyValueStore::DefaultFileName, kAnalyticsFileName};
}

fs::path FindContentDir() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = (self.parent_path() / KINGDOM_INSTALLED_CONTENT).lexically_normal();
    if (IsContentDir(installed)) return installed;
  }
  const fs::path buildTree = KINGDOM_BUILD_TREE_CONTENT;
  if (IsContentDir(buildTree)) return buildTree;
  return {};
}

eng::EngineConfig GameEngineConfig(const BootOptions& options) {
  eng::EngineConfig cfg;
  cfg.dataDir = options.dataDir;
  cfg.contentDir = options.contentDir.empty() ? FindContentDir() : options.contentDir;
  if (!IsContentDir(cfg.contentDir))
    throw BootError(cfg.contentDir.empty()
                        ? "no content folder found beside the program; pass --content DIR"
                        : "not a content folder (no resources/ in it): " + cfg.contentDir.string());
  cfg.seed = options.seed;
  if (options.wallFollowsFrames) {
    // Time passes through the frames only, from the real time of the start.
    cfg.manualWallClock = true;
    cfg.wallFollowsFrames = true;
    cfg.wallStart = eng::WallClock().UtcNow();
  }
  cfg.device.platform = ParsePlatform(options.platform);
  if (!options.lang.empty()) cfg.device.systemLanguage = LanguageName(options.lang);
  return cfg;
}

void StartGame(eng::Engine& engine, const BootOptions& options, const GameSceneObserver& observer) {
  eng::DeviceServices& device = engine.Device();
  const fs::path& content = engine.Paths().contentDir;
  device.App().targetFrameRate = kFramesPerSecond;
  if (options.memoryMb > 0) device.System().memoryMb = options.memoryMb;
  if (options.safeArea.size() == 4)
    device.Screen().safeArea =
        eng::Rect(options.safeArea[0], options.safeArea[1], options.safeArea[2], options.safeArea[3]);
  device.Sdks().ConfigureForPlay(LoadCatalogue(content));
  if (options.ab >= 0) device.Sdks().Publisher().Script().remoteInts[AbKey(content)] = options.ab;

  eng::SceneManager& scenes = engine.Scenes();
  RegisterScenes(scenes, observer);
  // The game starts in the boot scene, which hands over to the game scene.
  scenes.LoadScene(kBootSceneBuildIndex);
}

std::unique_ptr<eng::Engine> BootGame(const BootOptions& options,
                                      const std::function<void(eng::Engine&)>& beforeScenes) {
  eng::EngineConfig cfg = GameEngineConfig(options);
  std::error_code ec;
  fs::create_directories(cfg.dataDir, ec);
  if (ec || !fs::is_directory(cfg.dataDir, ec))
    throw BootError("cannot create the data folder " + cfg.dataDir.string() +
                    (ec ? ": " + ec.message() : std::string(": a file of that name is in the way")));
  RemoveLeftoverTemporaryFiles(cfg.dataDir);
  if (options.fresh) ClearGameFiles(cfg.dataDir);
  auto engine = std::make_unique<eng::Engine>(std::move(cfg));
  // Ctrl-C or SIGTERM (app/boot/Interrupts.h): the game quits as the quit command makes it, after this frame.
  engine->AddSystem(eng::FrameStage::EndOfFrame, [e = engine.get()] {
    if (Interrupts::Signal() != 0 && !e->QuitRequested()) e->Device().App().Quit();
  });
  if (beforeScenes) beforeScenes(*engine);
  StartGame(*engine, options);
  return engine;
}

}  // namespace app
