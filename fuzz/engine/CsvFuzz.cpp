// Comma-separated page text: parsed; the rows written back and parsed again
// are the same rows.
#include "engine/serial/Csv.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

void Csv(Input input) {
  const std::vector<eng::CsvRow> rows = eng::Csv::ParseRows(AsText(input));
  const eng::CsvTable table = eng::Csv::Parse(AsText(input));
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    for (std::size_t c = 0; c < table.headers.size(); ++c) (void)table.Cell(r, c);
  Check(eng::Csv::ParseRows(eng::Csv::Format(rows)) == rows, "written rows read back the same");
}

}  // namespace fuzz
