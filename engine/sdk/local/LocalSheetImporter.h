#pragma once
// Local stand-in of the spreadsheet import: answers pages from texts a test or
// the app sets, one page per frame, on the frame loop.
#include <map>
#include <string>

#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SheetImporter.h"
#include "engine/sdk/local/SdkDispatcher.h"

namespace eng {

struct LocalSheetConfig {
  std::map<std::string, std::string> pages;  // page name -> CSV text
  std::string failAtPage;                    // a download failure at this page (empty: none)
  std::string failureMessage = "Download failed";
};

class LocalSheetImporter : public SheetImporter {
 public:
  LocalSheetImporter(SdkDispatcher& dispatcher, FrameStampSource clock);
  LocalSheetConfig& Script() { return config_; }
  const SdkCallLog& Log() const { return log_; }

  SheetImport StartImport(const std::string& documentId, const std::vector<std::string>& pages,
                          SheetImportListener listener) override;

 private:
  void Next(SheetImport import, std::vector<std::string> pages, std::size_t index,
            std::shared_ptr<SheetImportListener> listener);

  SdkDispatcher& dispatcher_;
  SdkCallLog log_;
  LocalSheetConfig config_;
};

}  // namespace eng
