/*
 * Puts together a loot ranking: a manager object holding one growth rate per land, a hidden panel
 * whose menu reads that manager, and a button on the canvas that opens it. Opening and closing
 * both go through the menu component, which also gets the parent and the template for its rows.
 * The rates are read before the menu is made, and trouble with their file is logged without
 * stopping the build.
 */
#include "map/scene/BuildLootLeaderboard.h"

#include <fmt/format.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"
#include "map/hud/MapHudTexts.h"
#include "map/leaderboard/LeaderboardListItem.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

const eng::Vec2 kButtonPosition{-380, -420};
const eng::Vec2 kButtonSize{240, 100};
const eng::Vec2 kPanelSize{900, 1400};
const eng::Vec2 kRowSize{800, 70};

// One row: background, rank, kingdom and loot.
eng::AssetRef<eng::ObjectTemplate> RowTemplate() {
  // The template holds a function, so no row exists yet; each run makes a fresh row under the
  // parent it is given. The function captures nothing and makes its own builder from the scene
  // passed in, because it outlives this call.
  return std::make_shared<eng::ObjectTemplate>(
      "LeaderboardRow", [](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        UiBuilder ui(scene);
        eng::SceneObject& row = scene.CreateRectObject("LeaderboardRow", parent);
        UiBuilder::RectOf(row).SetSizeDelta(kRowSize);
        row.AddComponent<eng::Image>();
        auto& item = row.AddComponent<LeaderboardListItem>();
        item.countryRank = &ui.Label(row, "Rank", "", {-340, 0}, {100, 70}, 36);
        item.countryNameText = &ui.Label(row, "Name", "", {-40, 0}, {420, 70}, 36);
        item.countryMoenyText = &ui.Label(row, "Money", "", {300, 0}, {200, 70}, 36);
        return row;
      });
}

}  // namespace

// The position in the list is the land's identity: index 0 is land 1. For example [0.25, "x", 0.3]
// gives {0.25, 0, 0.3} and one logged error for land 2. Text that doesn't parse, or has no such
// list, gives an empty result.
std::vector<float> ParseLootGrowthRates(std::string_view text, std::string_view source) {
  std::vector<float> rates;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return rates;
  // The order of these tests matters: the key may only be read with [] after the root is known to
  // be an object that contains it.
  if (!root->is_object() || !root->contains("landsFakeGrowthRate") ||
      !(*root)["landsFakeGrowthRate"].is_array()) {
    eng::Log::Error(
        fmt::format("{}: no \"landsFakeGrowthRate\" list; every land grows at the default rate", source));
    return rates;
  }
  const nlohmann::json& list = (*root)["landsFakeGrowthRate"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].is_number()) {
      rates.push_back(list[i].get<float>());
      continue;
    }
    eng::Log::Error(
        fmt::format("{}: the rate of land {} is no number; it grows at the default rate", source, i + 1));
    // The 0 keeps the place of the bad entry. Skipping it would move every later rate down to the
    // wrong land.
    rates.push_back(0);
  }
  return rates;
}

LeaderboardUIMenu* BuildLootLeaderboard(eng::Scene& scene, const std::filesystem::path& ratesFile) {
  eng::SceneObject* canvas = scene.Find("MapViewCanvas");
  // Checked before the manager is created, so a scene without the canvas gets no stray manager
  // object.
  if (!canvas) return nullptr;
  auto& manager = scene.CreateObject("LeaderboardManager").AddComponent<LeaderboardManager>();
  // The parser gets only the file's name for its messages, while the error for a missing file
  // gives the whole path.
  if (const auto text = eng::Files::ReadAll(ratesFile))
    manager.landsFakeGrowthRate = ParseLootGrowthRates(*text, ratesFile.filename().string());
  else
    eng::Log::Error(
        fmt::format("{}: the leaderboard's growth rates are missing; every land grows at the default rate",
                    ratesFile.string()));

  const MapHudTexts::Texts texts =
      MapHudTexts::Fixed(eng::Engine::Current().Resources(),
                         {InterfaceTexts::kLootLeaderboard, InterfaceTexts::kLootLeaderboardTitle,
                          InterfaceTexts::kMapLeaderboardClose});
  UiBuilder ui(scene);
  eng::SceneObject& panel = ui.Box(*canvas, "LootLeaderboardPanel", {0, 0}, kPanelSize);
  ui.Image(panel, "Background", nullptr, {0, 0}, kPanelSize);
  InterfaceTexts::Localize(ui.Label(panel, "Title", " ", {0, 620}, {820, 100}, 52), texts,
                           InterfaceTexts::kLootLeaderboardTitle);
  eng::SceneObject& content = ui.Box(panel, "Content", {0, 0}, {820, 1100});
  auto& menu = panel.AddComponent<LeaderboardUIMenu>();
  menu.leaderboardManager = &manager;
  menu.contentParent = &content.GetTransform();
  menu.rowPrefab = RowTemplate();
  eng::Button& close = ui.Button(panel, "CloseButton", {0, -620}, {360, 110}, " ");
  // The caption is a label below the button, so it has to be looked up. If there is none, only the
  // localizing is skipped and the click still gets connected.
  if (auto* caption = close.GetComponentInChildren<eng::TextLabel>())
    InterfaceTexts::Localize(*caption, texts, InterfaceTexts::kMapLeaderboardClose);
  close.OnClick.AddPersistent<&LeaderboardUIMenu::OnCloseButtonClicked>(&menu);
  panel.SetActive(false);

  // A child of the canvas and not of the panel, since a button inside the hidden panel could not
  // be used to open it.
  eng::Button& open = ui.Button(*canvas, "LootLeaderboardButton", kButtonPosition, kButtonSize, " ", nullptr,
                                UiBuilder::kTop);
  if (auto* caption = open.GetComponentInChildren<eng::TextLabel>())
    InterfaceTexts::Localize(*caption, texts, InterfaceTexts::kLootLeaderboard);
  open.OnClick.AddPersistent<&LeaderboardUIMenu::OnLeaderboardButtonClicked>(&menu);
  return &menu;
}
