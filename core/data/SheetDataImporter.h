#pragma once
// Downloads every page of a content container again through the spreadsheet
// import and replaces the container's page lists with the new rows. The rows
// of all pages are taken over together when the whole download completed; a
// failed download is logged and leaves every page as it was. Either way the
// done callback runs, so that nothing waiting for the content is held back.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/data/SpreadsheetContainer.h"
#include "engine/scene/Component.h"
#include "engine/sdk/SheetImporter.h"

class SheetDataImporter : public eng::Component {
 public:
  bool isLoading = false;
  eng::AssetRef<SpreadsheetContainer> Container;
  SpreadshetContent* content = nullptr;
  std::function<void()> OnLoadDone;
  // The spreadsheet import of the platform (set by the scene).
  eng::SheetImporter* sheets = nullptr;

  // The running import, if any.
  const std::optional<eng::SheetImport>& importer() const { return import_; }
  // 0 to 1 while a download runs; 1 once done.
  float Progress() const;
  // The last import completed (false after a failed one, and before any).
  bool Succeeded() const { return succeeded_; }

  void OnStartImport(eng::AssetRef<SpreadsheetContainer> container, std::function<void()> onDone = {});
  void OnImportQueueComplete();
  void OnOperationFailed(const std::string& message);
  void OnProgressChanged() {}
  void OnOutputChanged() {}

 private:
  void Finish();

  std::optional<eng::SheetImport> import_;
  bool succeeded_ = false;
  SpreadshetContent staged_;
  std::set<std::string> delivered_;
};
