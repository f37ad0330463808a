// The public parse vectors and the height and weight strings: every string, also signed and in
// full-width form, must give the single rounded from the correctly rounded double; where the
// scanned exponent is inside the power table, the double step must give that double.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/decimal_scanner.h"
#include "commands/decimal_to_double.h"
#include "commands/text_to_single.h"
#include "tests/commands/exact_reference.h"
#include "tests/commands/single_bits.h"

namespace commands {
namespace {

using testing::BitsOf;
using testing::ToFullWidth;

// The rows of a tab-separated file with a header, by column name.
class Table {
 public:
  // A file that cannot be opened or has no header leaves names_ empty, which the bool conversion
  // reports as false.
  explicit Table(const std::string& path) : file_(path) {
    std::string header;
    if (file_ && std::getline(file_, header)) names_ = Split(header);
  }
  explicit operator bool() const { return !names_.empty(); }
  std::size_t Column(const std::string& name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) return i;
    }
    // Does not stop the test: the failure is recorded and the caller goes on with column 0.
    ADD_FAILURE() << "no column " << name;
    return 0;
  }
  bool Next(std::vector<std::string>& row) {
    std::string line;
    if (!std::getline(file_, line)) return false;
    row = Split(line);
    // Split yields no field after a final tab, so a row with empty last columns comes out short.
    // Padding it to the header's width keeps every index from Column valid.
    row.resize(names_.size());
    return true;
  }

 private:
  static std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
  }
  std::ifstream file_;
  std::vector<std::string> names_;
};

// Returns the number of rows checked.
int CheckVectors(const std::string& path) {
  Table table(path);
  // -1 sets a missing file apart from one without rows, so that the callers can skip the test.
  if (!table) return -1;
  const std::size_t text_column = table.Column("string");
  const std::size_t f64_column = table.Column("f64_bits_hex");
  const std::size_t f32_column = table.Column("f32_from_f64_hex");
  int rows = 0;
  int failures = 0;
  // Stops after about 20 failures so that one broken rule does not flood the log.
  for (std::vector<std::string> row; table.Next(row) && failures < 20; ++rows) {
    const std::string& text = row[text_column];
    const auto expected = static_cast<std::uint32_t>(std::stoul(row[f32_column], nullptr, 16));
    const std::uint64_t f64 = std::stoull(row[f64_column], nullptr, 16);
    // Flipping the top bit changes only the single's sign, so "-0" must give negative zero.
    const std::pair<std::string, std::uint32_t> forms[] = {
        {text, expected},
        {"-" + text, expected ^ 0x80000000u},
        {ToFullWidth(text), expected},
    };
    for (const auto& [form, bits] : forms) {
      const std::uint32_t actual = BitsOf(TextToSingle(form.c_str()));
      if (actual != bits) {
        ++failures;
        ADD_FAILURE() << form << ": expected " << testing::DescribeSingle(bits) << ", got "
                      << testing::DescribeSingle(actual);
      }
    }
    const ScannedDecimal d = ScanDecimal(text.c_str());
    // Outside the power table, or with a zero mantissa, the double step is not called directly;
    // the text forms above still cover such rows. The range check also makes the cast to int
    // lossless.
    if (d.mantissa != 0 && d.exponent >= kPow10MinExponent && d.exponent <= kPow10MaxExponent) {
      const std::uint64_t actual = DecimalToDoubleBits(d.mantissa, static_cast<int>(d.exponent));
      if (actual != f64) {
        ++failures;
        ADD_FAILURE() << text << ": double expected " << std::hex << f64 << ", got " << actual;
      }
    }
  }
  EXPECT_EQ(failures, 0) << path;
  return rows;
}

TEST(PeerVectors, ParseVectors) {
  const int rows = CheckVectors(BMI_PEER_DATA_DIR "/parse_vectors.tsv");
  if (rows < 0) GTEST_SKIP() << "no peer data in " BMI_PEER_DATA_DIR;
  // Guards against a truncated data file, which would otherwise pass with few rows checked.
  EXPECT_GT(rows, 100000);
}

TEST(PeerVectors, HeightsAndWeights) {
  const int rows = CheckVectors(BMI_PEER_DATA_DIR "/heights/heights_weights_vectors.tsv");
  // The skip must come before the row count is checked, or absent data would count as a failure.
  if (rows < 0) GTEST_SKIP() << "no peer data in " BMI_PEER_DATA_DIR;
  EXPECT_GT(rows, 500);
}

}  // namespace
}  // namespace commands
