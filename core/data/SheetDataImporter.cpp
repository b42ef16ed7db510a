#include "core/data/SheetDataImporter.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Ref.h"
#include "engine/log/Log.h"

namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

float SheetDataImporter::Progress() const {
  if (import_) return import_->Progress();
  return isLoading ? 0.0f : 1.0f;
}

void SheetDataImporter::OnStartImport(eng::AssetRef<SpreadsheetContainer> container,
                                      std::function<void()> onDone) {
  if (onDone) OnLoadDone = std::move(onDone);
  Container = std::move(container);
  isLoading = true;
  succeeded_ = true;
  if (!Container) {
    OnOperationFailed("No content container to import");
    return;
  }
  content = &Container->Content();
  if (!Container->HasTickedPages()) {
    eng::Log::Warning("Nothing is selected to import", this);
    Finish();
    return;
  }
  if (IsBlank(Container->documentId)) {
    OnOperationFailed("Document ID is not specified!");
    return;
  }
  if (sheets == nullptr) {
    OnOperationFailed("No spreadsheet import is available");
    return;
  }
  if (import_ && import_->IsRunning()) import_->Cancel();
  staged_ = SpreadshetContent{};
  delivered_.clear();
  std::vector<std::string> pages;
  for (const auto* page : SpreadshetContent::PageFieldsByName()) pages.push_back(page->pageName);

  eng::Ref<SheetDataImporter> self(this);
  eng::SheetImportListener listener;
  listener.onPage = [self](const std::string& pageName, const std::string& csvText) {
    if (!self) return;
    if (const auto* page = SpreadshetContent::FindPage(pageName)) {
      page->fill(self->staged_, csvText);
      self->delivered_.insert(pageName);
    }
  };
  listener.onComplete = [self] {
    if (self) self->OnImportQueueComplete();
  };
  listener.onFailed = [self](const std::string& message) {
    if (self) self->OnOperationFailed(message);
  };
  import_ = sheets->StartImport(Container->documentId, pages, std::move(listener));
}

void SheetDataImporter::OnImportQueueComplete() {
  if (Container) {
    for (const auto& page : SpreadshetContent::PageFields()) {
      if (delivered_.count(page.pageName) != 0) page.take(Container->Content(), staged_);
    }
  }
  staged_ = SpreadshetContent{};
  Finish();
}

void SheetDataImporter::OnOperationFailed(const std::string& message) {
  eng::Log::Error("Content import failed: " + message + "; the current content is kept", this);
  succeeded_ = false;
  staged_ = SpreadshetContent{};
  Finish();
}

void SheetDataImporter::Finish() {
  isLoading = false;
  import_.reset();
  if (OnLoadDone) OnLoadDone();
}
