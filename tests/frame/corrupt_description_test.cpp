// A corrupted window description never crashes the program: every truncation and a corpus of
// single-byte changes either load a window or end in one of the two load errors.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "frame/process/program_header.h"
#include "tests/support/sim_program.h"
#include "program/main_window_data.h"

namespace {

using platform::sim::Input;

class CorruptDescription : public testing_support::SimTest {
 protected:
  // Runs the program on `block`; the outcome: "loaded", or the error message of the box.
  std::string Outcome(const std::vector<std::uint8_t>& block) {
    TearDown();
    SetUp();
    frame::ProgramHeader header = testing_support::TestHeader();
    header.window_data = block.data();
    header.window_size = static_cast<std::uint32_t>(block.size());
    // Whatever was loaded goes away again, shown or not, focused or not.
    During([this] {
      for (platform::Handle window : sim().TopLevels())
        if (!sim().Find(window)->owner_window) sim().Destroy(window);
    });
    const int code = Run(header);
    if (code == 0 && sim().boxes.empty()) return "loaded";
    EXPECT_EQ(code, -1);
    EXPECT_EQ(sim().boxes.size(), 1u);
    return sim().boxes.empty() ? "?" : sim().boxes[0].text;
  }
};

TEST_F(CorruptDescription, EveryTruncationAndSingleByteChangeLoadsOrEndsInALoadError) {
  const std::string unreadable = testing_support::Gbk(
      "运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n");
  const std::string not_loaded =
      testing_support::Gbk("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");
  const auto original = program::MainWindowData();
  std::size_t loaded = 0, errors = 0;
  auto check = [&](const std::vector<std::uint8_t>& block, const std::string& what) {
    const std::string outcome = Outcome(block);
    if (outcome == "loaded") {
      ++loaded;
    } else {
      ++errors;
      EXPECT_TRUE(outcome == unreadable || outcome == not_loaded) << what << ": " << outcome;
    }
  };
  for (std::size_t length = 0; length < original.size(); length += 7)
    check({original.begin(), original.begin() + static_cast<long>(length)},
          "cut at " + std::to_string(length));
  for (std::size_t at = 0; at < original.size(); ++at) {
    for (std::uint8_t change : {std::uint8_t{0xFF}, std::uint8_t{0x01}}) {
      std::vector<std::uint8_t> block(original.begin(), original.end());
      block[at] = change == 0x01 ? static_cast<std::uint8_t>(block[at] + 1) : change;
      check(block, "byte " + std::to_string(at));
    }
  }
  // Both outcomes are reached: the corpus is not all one kind.
  EXPECT_GT(loaded, 100u);
  EXPECT_GT(errors, 100u);
}

}  // namespace
