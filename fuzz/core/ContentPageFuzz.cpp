// One spreadsheet page's text read as every page of the content tables.
#include "core/data/SpreadshetContent.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

void ContentPage(Input input) {
  SpreadshetContent content;
  for (const SpreadshetContent::PageField& page : SpreadshetContent::PageFields())
    page.fill(content, AsText(input));
}

}  // namespace fuzz
