// The table of calculations, tests/data/calculations.tsv: the cases that the tests on the
// in-memory window system and on Qt, and the Windows program's end-to-end driver, type into the
// program, read once from the file whose path the build gives (BMI_CALCULATIONS_FILE).
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct Calculation {
  std::string name;            // names the case, and the parameterised test of its row
  std::string height, weight;  // UTF-8, as typed
  std::string index;           // as 编辑框3 shows it
  std::string verdict;         // UTF-8; empty when no box opens
  int reads = 0;               // how often the handler reads 编辑框3 back

  friend void PrintTo(const Calculation& row, std::ostream* os) {
    *os << '"' << row.height << "\" / \"" << row.weight << '"';
  }
};

// Every row in the file's order. A file that cannot be read, or a row without all its columns,
// ends the process with a message: a table that went missing must not pass as an empty one.
const std::vector<Calculation>& Calculations();

// The row of that name; one the table lacks ends the process with a message.
const Calculation& CalculationNamed(std::string_view name);

}  // namespace testing_support
