// Reads the table of calculations: '#' lines are comments, the first other line names the
// columns, and each further line is one row of tab-separated fields.
#include "tests/support/calculations.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace testing_support {
namespace {

// Being noreturn lets CalculationNamed end in this call without returning a reference.
[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", BMI_CALCULATIONS_FILE, what.c_str());
  std::fflush(stderr);
  std::abort();
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream parts(line);
  std::string field;
  while (std::getline(parts, field, '\t')) fields.push_back(field);
  // getline reports no field after a final tab: "a\tb\t" gives a and b, and the third, empty one
  // is added here.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();  // an empty last field
  return fields;
}

std::vector<Calculation> Read() {
  std::ifstream file(BMI_CALCULATIONS_FILE, std::ios::binary);
  if (!file) Fail("cannot be read");
  std::vector<Calculation> rows;
  std::map<std::string, std::size_t> column;
  std::string line;
  int line_number = 0;
  while (std::getline(file, line)) {
    ++line_number;
    // Binary mode may leave the '\r' of a CRLF ending, which would otherwise stick to the last
    // field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = Fields(line);
    if (column.empty()) {
      // Columns are found by name, so their order in the file is free.
      for (std::size_t i = 0; i < fields.size(); ++i) column[fields[i]] = i;
      for (const char* name : {"name", "height", "weight", "index", "verdict", "reads"})
        if (column.count(name) == 0) Fail(std::string("no column ") + name);
      continue;
    }
    const std::string where = "line " + std::to_string(line_number);
    // Must precede the lookups below, which index fields unchecked.
    if (fields.size() != column.size()) Fail(where + ": not one field for each column");
    const auto field = [&](const char* name) { return fields[column.at(name)]; };
    Calculation row{field("name"),  field("height"),  field("weight"),
                    field("index"), field("verdict"), 0};
    // A blank verdict is refused so that a forgotten field cannot pass for "no box"; only "-"
    // becomes the empty string.
    if (row.verdict.empty()) Fail(where + ": a verdict, or - for none");
    if (row.verdict == "-") row.verdict.clear();
    char* end = nullptr;
    const std::string reads = field("reads");
    row.reads = static_cast<int>(std::strtol(reads.c_str(), &end, 10));
    // strtol stops at the first character it cannot use, so "3x" leaves end at 'x'. Empty text
    // would pass that check, hence its own test. Height and weight may be empty.
    if (row.name.empty() || row.index.empty() || reads.empty() || *end != '\0')
      Fail(where + ": a row needs a name, an index and a number of reads");
    rows.push_back(row);
  }
  if (rows.empty()) Fail("holds no row");
  return rows;
}

}  // namespace

const std::vector<Calculation>& Calculations() {
  // Read on the first call and kept until exit, so references to rows stay valid.
  static const std::vector<Calculation> rows = Read();
  return rows;
}

// With duplicate names the first row wins.
const Calculation& CalculationNamed(std::string_view name) {
  for (const Calculation& row : Calculations())
    if (row.name == name) return row;
  Fail("no row named \"" + std::string(name) + "\"");
}

}  // namespace testing_support
