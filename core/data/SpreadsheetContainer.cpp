#include "core/data/SpreadsheetContainer.h"

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

void SpreadsheetContainer::TickAllPages() {
  for (const auto& page : SpreadshetContent::PageFields()) pagesToImport.insert(page.pageName);
}

int SpreadsheetContainer::LoadFromFolder(const std::filesystem::path& folder) {
  int read = 0;
  for (const SpreadshetContent::PageField* page : SpreadshetContent::PageFieldsByName()) {
    const auto file = folder / (page->pageName + ".csv");
    const auto text = eng::Files::ReadAll(file);
    if (!text) {
      eng::Log::Error("Content page '" + page->pageName + "' is missing: " + file.string(), this);
      continue;
    }
    page->fillFrom(content, *text, file.string());
    ++read;
  }
  return read;
}

eng::AssetRef<SpreadsheetContainer> SpreadsheetContainer::LoadShipped(const std::filesystem::path& tablesDir,
                                                                      int group) {
  auto container = std::make_shared<SpreadsheetContainer>("SpreadsheetContainer_" + std::to_string(group));
  container->documentId = std::to_string(group);
  container->TickAllPages();
  container->LoadFromFolder(tablesDir / container->documentId);
  return container;
}
