// The command line: --help and --version are answered before anything else starts, the first of
// them counts, and everything else (launchers pass files) leaves the calculator to start. The
// answer goes to the platform's standard output, with the toolkit never set up.
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "tests/support/target_limits.h"

namespace {

enum class Answer { kCalculator, kHelp, kVersion };

struct Case {
  std::vector<const char*> arguments;  // after the program's name
  Answer answer;
};

// Empty text means that no question was asked. Help is known by its start and the version by its
// whole text, so an unknown answer fails here and still counts as kVersion.
Answer Classify(std::string_view text) {
  if (text.empty()) return Answer::kCalculator;
  if (text.starts_with("Usage: bmi ")) return Answer::kHelp;
  EXPECT_EQ(text, "bmi " BMI_VERSION "\n");
  return Answer::kVersion;
}

TEST(TerminalAnswer, AnswersTheFirstQuestionBeforeADoubleDash) {
  // Only exact words count, so -h, --helpful and --Version start the calculator. Other words are
  // passed over on the way to an option, but a bare -- ends the search.
  const Case cases[] = {
      {{}, Answer::kCalculator},
      {{"--help"}, Answer::kHelp},
      {{"--version"}, Answer::kVersion},
      {{"/home/user/notes.txt", "--version"}, Answer::kVersion},
      {{"--version", "--help"}, Answer::kVersion},
      {{"--help", "--version"}, Answer::kHelp},
      {{"/home/user/notes.txt"}, Answer::kCalculator},
      {{"-h", "-v", "--helpful", "help", "--Version", ""}, Answer::kCalculator},
      {{"--", "--help"}, Answer::kCalculator},
      {{"-platform", "xcb"}, Answer::kCalculator},
  };
  for (const Case& c : cases) {
    // The list has no null pointer at its end, so TerminalAnswer has to go by the count, which
    // includes the program's name.
    std::vector<const char*> argv = {"bmi"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::string line;
    for (const char* argument : c.arguments) line += std::string(" '") + argument + "'";
    EXPECT_EQ(Classify(program::TerminalAnswer(static_cast<int>(argv.size()), argv.data())),
              c.answer)
        << "bmi" << line;
  }
}

TEST(TerminalAnswer, HelpNamesBothOptionsInLinesForATerminal) {
  const char* argv[] = {"bmi", "--help"};
  const std::string help(program::TerminalAnswer(2, argv));
  EXPECT_NE(help.find("\n  --help "), std::string::npos);
  EXPECT_NE(help.find("\n  --version "), std::string::npos);
  ASSERT_TRUE(help.ends_with("\n"));
  std::size_t start = 0;
  // Measures each line without its newline. Text after the last newline would not be seen, which
  // is why the ending is asserted first.
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
  // Tabs, carriage returns and bytes beyond ASCII fail here.
  for (const char c : help) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int{c};
}

TEST(PrintTerminalAnswer, WritesToStandardOutputWithoutTheToolkitOrSaysWhyNot) {
  const char* argv[] = {"bmi", "--version"};
  const std::string_view answer = program::TerminalAnswer(2, argv);
  platform::sim::SimPlatform platform;
  EXPECT_EQ(program::PrintTerminalAnswer(platform, answer), 0);
  EXPECT_EQ(platform.standard_output, answer);
  EXPECT_TRUE(platform.trace.empty());  // no toolkit, no window

  BMI_REQUIRE_STDERR_CAPTURE();
  // With the output closed, the failure must show both in the result 1 and in a message on
  // standard error. Capturing starts before the call, or the message would be missed; only its
  // beginning is compared.
  platform::sim::SimPlatform full;
  full.standard_output_open = false;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(program::PrintTerminalAnswer(full, answer), 1);
  EXPECT_TRUE(::testing::internal::GetCapturedStderr().starts_with(
      "bmi: cannot write to standard output: "));
}

}  // namespace
