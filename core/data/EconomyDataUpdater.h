#pragma once
// The boot scene's content refresh: when the settings switch content refresh
// on, downloads the container of the player's A/B group again before the game
// scene is activated and shows the progress. The loaded callback always runs:
// at once when refresh is off, after the download (successful or not) when on;
// "Economy Download Completed" shows only after a download that succeeded.
#include <functional>
#include <string>
#include <vector>
#include "core/neighbours/SceneHook.h"

#include "core/data/SheetDataImporter.h"
#include "core/data/SpreadsheetContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class EconomyDataUpdater : public eng::Component {
 public:
  std::vector<eng::AssetRef<SpreadsheetContainer>> Containers;  // by A/B group
  eng::Ref<SheetDataImporter> Importer;
  // The progress bar's fill (0 to 1), set by the scene.
  SceneHook<void(float)> fillBar{"EconomyDataUpdater.fillBar"};
  // Shows a short message (text, seconds), set by the scene.
  SceneHook<void(const std::string&, float)> showToast{"EconomyDataUpdater.showToast"};
  std::function<void()> OnEconomyLoaded;
  bool isStarted = false;

  void StartLoading(int index, std::function<void()> loaded);
  void OnDataLoaded();
  void OnUpdate() override;

 private:
  void Toast(const std::string& text);
};
