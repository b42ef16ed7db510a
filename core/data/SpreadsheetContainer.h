#pragma once
// A content container (designer asset): the page lists of one A/B group, the
// spreadsheet document they come from and the pages ticked for import.
#include <filesystem>
#include <set>
#include <string>

#include "core/data/SpreadshetContent.h"
#include "engine/res/Asset.h"

class SpreadsheetContainer : public eng::Asset {
 public:
  explicit SpreadsheetContainer(std::string name = {}) : eng::Asset(std::move(name)) {}

  // Address of the spreadsheet (for the shipped containers: the folder name
  // under the content tables, "0", "1" or "2").
  std::string documentId;
  // Page names ticked for import.
  std::set<std::string> pagesToImport;
  SpreadshetContent content;

  SpreadshetContent& Content() { return content; }
  const SpreadshetContent& Content() const { return content; }

  // Ticks every page.
  void TickAllPages();
  bool HasTickedPages() const { return !pagesToImport.empty(); }

  // Reads every page from "<folder>/<Page>.csv" through the page import. A
  // missing or unreadable page is logged and keeps its current rows.
  // Returns the number of pages read.
  int LoadFromFolder(const std::filesystem::path& folder);

  // The shipped container of an A/B group: "<tablesDir>/<group>/", every page
  // ticked, documentId the group's folder name.
  static eng::AssetRef<SpreadsheetContainer> LoadShipped(const std::filesystem::path& tablesDir, int group);
};
