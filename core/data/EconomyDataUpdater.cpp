/*
 * Runs the optional content download during boot and reports back through one stored callback.
 * StartLoading either calls it at once or starts the importer; OnUpdate then feeds the bar until
 * OnDataLoaded ends the run.
 */
#include "core/data/EconomyDataUpdater.h"

#include "core/state/GameSettingsSO.h"
#include "engine/log/Log.h"

void EconomyDataUpdater::StartLoading(int index, std::function<void()> loaded) {
  OnEconomyLoaded = std::move(loaded);
  const auto settings = GameSettingsSO::Setting();
  if (!settings || !settings->RefreshDataEveryOpening) {
    // Nothing to download: the shipped content stands and the boot goes on.
    if (OnEconomyLoaded) OnEconomyLoaded();
    return;
  }
  eng::AssetRef<SpreadsheetContainer> container;
  // A negative or too large index leaves container null, which leads to the logged fallback below.
  if (index >= 0 && static_cast<std::size_t>(index) < Containers.size()) {
    container = Containers[static_cast<std::size_t>(index)];
  }
  SheetDataImporter* importer = Importer.Get();
  if (!container || !importer) {
    eng::Log::Error("Content refresh: no container for A/B group " + std::to_string(index) +
                        (importer ? "" : " or no importer") + "; the shipped content is used",
                    this);
    if (OnEconomyLoaded) OnEconomyLoaded();
    return;
  }
  // Set before the import starts, so that a callback arriving within OnStartImport can still clear
  // it for good.
  isStarted = true;
  Toast("Downloading Started...");
  eng::Ref<EconomyDataUpdater> self(this);
  importer->OnStartImport(container, [self] {
    if (self) self->OnDataLoaded();
  });
}

void EconomyDataUpdater::OnUpdate() {
  if (!isStarted) return;
  if (SheetDataImporter* importer = Importer.Get(); importer && fillBar) fillBar(importer->Progress());
}

void EconomyDataUpdater::OnDataLoaded() {
  // Cleared first, so OnUpdate no longer overwrites the full bar with the importer's progress.
  isStarted = false;
  if (fillBar) fillBar(1.0f);
  // A failed download was logged by the importer; the shipped content stays.
  if (const SheetDataImporter* importer = Importer.Get(); importer && importer->Succeeded())
    Toast("Economy Download Completed");
  if (OnEconomyLoaded) OnEconomyLoaded();
}

void EconomyDataUpdater::Toast(const std::string& text) {
  if (showToast) showToast(text, 1.5f);
}
