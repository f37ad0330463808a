// The command line: --help and --version are answered before anything else starts, the first of
// them counts, and everything else (launchers pass files) leaves the calculator to start.
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Answer { kCalculator, kHelp, kVersion };

struct Case {
  std::vector<const char*> arguments;  // after the program's name
  Answer answer;
};

Answer Classify(std::string_view text) {
  if (text.empty()) return Answer::kCalculator;
  if (text.starts_with("Usage: bmi ")) return Answer::kHelp;
  EXPECT_EQ(text, "bmi " BMI_VERSION "\n");
  return Answer::kVersion;
}

TEST(TerminalAnswer, AnswersTheFirstQuestionBeforeADoubleDash) {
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
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
  for (const char c : help) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int{c};
}

}  // namespace
