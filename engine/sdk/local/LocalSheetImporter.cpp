/*
 * Runs an import as a chain of dispatcher callbacks: each step delivers one page and posts the
 * next until the pages run out, one fails or the import is cancelled. The returned handle and the
 * steps share one state, which is how Cancel reaches them.
 */
#include "engine/sdk/local/LocalSheetImporter.h"

namespace eng {

LocalSheetImporter::LocalSheetImporter(SdkDispatcher& dispatcher, FrameStampSource clock)
    : dispatcher_(dispatcher), log_(std::move(clock)) {}

SheetImport LocalSheetImporter::StartImport(const std::string& documentId,
                                            const std::vector<std::string>& pages,
                                            SheetImportListener listener) {
  std::vector<std::string> args{documentId};
  args.insert(args.end(), pages.begin(), pages.end());
  log_.Record("StartImport", std::move(args));
  SheetImport import;
  auto shared = std::make_shared<SheetImportListener>(std::move(listener));
  dispatcher_.Post([this, import, pages, shared] { Next(import, pages, 0, shared); });
  return import;
}

void LocalSheetImporter::Next(SheetImport import, std::vector<std::string> pages, std::size_t index,
                              std::shared_ptr<SheetImportListener> listener) {
  // Cancelling takes effect here, at the next step, and no further listener function is called.
  if (!import.IsRunning()) return;
  auto& state = import.Mutable();
  // Completion has its own step after the last page; an empty page list arrives here directly.
  if (index >= pages.size()) {
    // Cleared before the callback, so a listener sees the import as finished.
    state.running = false;
    state.progress = 1;
    if (listener->onComplete) listener->onComplete();
    return;
  }
  const std::string& page = pages[index];
  auto it = config_.pages.find(page);
  if (page == config_.failAtPage || it == config_.pages.end()) {
    state.running = false;
    if (listener->onFailed)
      listener->onFailed(page == config_.failAtPage ? config_.failureMessage : "Page not found: " + page);
    return;
  }
  if (listener->onPage) listener->onPage(page, it->second);
  // Counts the page just delivered: the first of four gives 0.25.
  state.progress = static_cast<float>(index + 1) / static_cast<float>(pages.size());
  if (listener->onProgress) listener->onProgress(state.progress);
  dispatcher_.Post([this, import, pages, index, listener] { Next(import, pages, index + 1, listener); });
}

}  // namespace eng
