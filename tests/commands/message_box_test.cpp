// The MessageBox command on the in-memory window system: what reaches the platform's box for
// each kind of message, the flags rule, the caption, the owner, and the button numbers.
#include "commands/message_box.h"

#include "frame/process/application.h"
#include "frame/windows/window_table.h"
#include "program/identifiers.h"
#include "tests/support/rows.h"
#include "tests/support/sim_program.h"

namespace {

using frame::TypedValue;
using platform::sim::BoxAnswer;
using testing_support::Gbk;

// Runs one command call inside the simulated program and keeps what the platform's box received.
// The suites below derive from it and vary one argument or the answer each, leaving the others
// plain.
class MessageBoxCommand : public testing_support::SimTest {
 protected:
  // Calls the command with `args` inside the running program and returns its result slot.
  TypedValue Call(std::vector<TypedValue> args, int answer = platform::box::kAnswerOk) {
    TypedValue result{};
    During([&] {
      // The answer has to be waiting before the command runs, since the box is shown during the
      // call.
      sim().AnswerNextBox(BoxAnswer{answer, {}});
      result = frame::CallCommand(&commands::MessageBox, static_cast<std::int32_t>(args.size()),
                                  args.data());
      // Queued after the command has returned, so the key is not waiting while the box is up.
      sim().Queue(platform::sim::Input::Key(platform::key::kEscape));
    });
    // The lambda writes to result and reads args by reference, so both must stay alive until Run
    // is over.
    EXPECT_EQ(Run(), 0);
    return result;
  }
  // Read it after Call. If the command showed no box, at(0) throws and the test fails instead of
  // reading past the end.
  const platform::sim::BoxRecord& Box() { return sim().boxes.at(0); }
};

// One message value and the text the box must show for it. PrintTo makes a failing row appear
// under its name rather than as raw bytes.
struct MessageRow {
  friend void PrintTo(const MessageRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  TypedValue message;
  const char* text;  // UTF-8
};

class Message : public MessageBoxCommand, public ::testing::WithParamInterface<MessageRow> {};

// The expected text is written in UTF-8 and converted, because the box receives GBK bytes.
TEST_P(Message, ShowsTheTextOfToText) {
  Call({GetParam().message, TypedValue::Integer(0), TypedValue::Omitted(), TypedValue::Omitted()});
  EXPECT_EQ(Box().text, Gbk(GetParam().text));
  // Any text the command allocated for the conversion must have been released by the end of the
  // run.
  EXPECT_EQ(sim().heap.Outstanding(), 0u);
}

const unsigned char kBytes[] = {1, 0, 0, 0, 1, 0, 0, 0, 'x'};
const char kVerdict[] = "\xD5\xFD\xB3\xA3\xCC\xE5\xD6\xD8";  // 正常体重

// The single is shown with 6 significant digits and the double with 13. The date 1.75 is one day
// and 0.75 * 24 = 18 hours after 30 December 1899. The array flag does not matter, so 12 shows as
// a plain integer; kinds without a text form show an empty box, not an error.
INSTANTIATE_TEST_SUITE_P(
    OfEveryKind, Message,
    ::testing::Values(MessageRow{"a negative integer", TypedValue::Integer(-5), "-5"},
                      MessageRow{"an integer", TypedValue::Integer(42), "42"},
                      MessageRow{"true of 7", TypedValue::Of(frame::kTypeBool, 7), "真"},
                      MessageRow{"false", TypedValue::Bool(false), "假"},
                      MessageRow{"a single", TypedValue::Single(19.5918369f), "19.5918"},
                      MessageRow{"a double", TypedValue::Double(1.0 / 3), "0.3333333333333"},
                      MessageRow{"a date time", TypedValue::DateTime(1.75), "1899年12月31日18时"},
                      MessageRow{"a text", TypedValue::Text(kVerdict), "正常体重"},
                      MessageRow{"a null text", TypedValue::Text(nullptr), ""},
                      MessageRow{"bytes", TypedValue::Address(frame::kTypeBytes, kBytes), ""},
                      MessageRow{"an integer array",
                                 TypedValue::Of(frame::kTypeInteger | frame::kArrayFlag, 12), "12"},
                      MessageRow{"a window", TypedValue::Window(program::kMainWindow), ""},
                      MessageRow{"nothing", TypedValue::Omitted(), ""}),
    testing_support::RowName());

// The rule adds 0x2000 rather than setting the bit: flags of 0x2000 become 0x4000, where an OR
// would leave them as they were. With 0x1000 set nothing is added, so 0x1010 stays.
TEST_F(MessageBoxCommand, TaskModalIsAddedArithmeticallyUnlessSystemModalIsAsked) {
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0, 0x2000}, {0x24, 0x2024}, {0x1000, 0x1000}, {0x2000, 0x4000}, {0x1010, 0x1010}};
  for (const auto& [flags, shown] : cases) EXPECT_EQ(commands::MessageBoxFlags(flags), shown);
  // Whatever the type code, the low 32 bits are the flags.
  Call({TypedValue::Text(""), TypedValue::Of(frame::kTypeDouble, 0x12340024), TypedValue::Omitted(),
        TypedValue::Omitted()});
  // 0x12340024 + 0x2000: the upper bits go through unmasked, although the argument is typed as a
  // double.
  EXPECT_EQ(Box().flags, 0x12342024u);
}

// The platform's answer and the number the command must return for it.
struct AnswerRow {
  friend void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  int answer;  // the platform's
  std::uint32_t number;
};

class Answer : public MessageBoxCommand, public ::testing::WithParamInterface<AnswerRow> {};

// The whole result slot is checked, not just the number: the high half and the type must be 0 too.
TEST_P(Answer, BecomesAButtonNumber) {
  const TypedValue result = Call({TypedValue::Text(""), TypedValue::Integer(0x24),
                                  TypedValue::Omitted(), TypedValue::Omitted()},
                                 GetParam().answer);
  EXPECT_EQ(result.Low(), GetParam().number);
  EXPECT_EQ(result.High(), 0u);
  EXPECT_EQ(result.type, 0u);
}

// Answers 1 to 7 become one less, so Yes, 6, gives 5. Everything outside that range gives 0, which
// a caller cannot tell from OK.
INSTANTIATE_TEST_SUITE_P(OfThePlatform, Answer,
                         ::testing::Values(AnswerRow{"OK", 1, 0}, AnswerRow{"Cancel", 2, 1},
                                           AnswerRow{"Abort", 3, 2}, AnswerRow{"Retry", 4, 3},
                                           AnswerRow{"Ignore", 5, 4}, AnswerRow{"Yes", 6, 5},
                                           AnswerRow{"No", 7, 6}, AnswerRow{"no box", 0, 0},
                                           AnswerRow{"beyond No", 8, 0},
                                           AnswerRow{"negative", -1, 0}),
                         testing_support::RowName());

// The optional keeps a null caption apart from an empty one, which are different results here.
struct CaptionRow {
  friend void PrintTo(const CaptionRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  TypedValue caption;
  std::optional<std::string> shown;  // UTF-8; null: handed on as null
};

class Caption : public MessageBoxCommand, public ::testing::WithParamInterface<CaptionRow> {};

// Only an omitted argument gets the default caption. An empty text stays empty and a null text
// stays null, so the command must test the argument's type and not its pointer.
TEST_P(Caption, IsInformationWhenOmittedAndElseUsedAsItIs) {
  Call({TypedValue::Text(""), TypedValue::Integer(0), GetParam().caption, TypedValue::Omitted()});
  const std::optional<std::string>& shown = GetParam().shown;
  EXPECT_EQ(Box().caption, shown ? std::optional<std::string>(Gbk(*shown)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Given, Caption,
                         ::testing::Values(CaptionRow{"omitted", TypedValue::Omitted(), "信息："},
                                           CaptionRow{"empty", TypedValue::Text(""), ""},
                                           CaptionRow{"null", TypedValue::Text(nullptr), {}}),
                         testing_support::RowName());

// The count is the number of arguments really passed, and owned tells whether the box must have an
// owner window.
struct OwnerRow {
  friend void PrintTo(const OwnerRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  TypedValue owner;
  std::int32_t count;
  bool owned;
};

class Owner : public MessageBoxCommand, public ::testing::WithParamInterface<OwnerRow> {};

TEST_P(Owner, IsALoadedWindowOrAHandleAndIsReadOnlyFromFourArguments) {
  std::vector<TypedValue> args = {TypedValue::Text(""), TypedValue::Integer(0),
                                  TypedValue::Omitted(), GetParam().owner};
  args.resize(static_cast<std::size_t>(GetParam().count));  // a fourth value read beyond 3 would
  Call(args);                                               // show under the address sanitizer
  // Only the presence of an owner is compared, as the handle's value belongs to the simulated
  // window system.
  EXPECT_EQ(Box().owner != 0, GetParam().owned);
}

// The first and fourth rows pass the same window and differ only in the count, which shows that
// the count decides whether the owner is read. An unknown window or a text gives a box without an
// owner rather than a failure.
INSTANTIATE_TEST_SUITE_P(
    Given, Owner,
    ::testing::Values(
        OwnerRow{"a loaded window", TypedValue::Window(program::kMainWindow), 4, true},
        OwnerRow{"a window not in the table", TypedValue::Window(0x52010099), 4, false},
        OwnerRow{"integer 0", TypedValue::Integer(0), 4, false},
        OwnerRow{"a count of 3", TypedValue::Window(program::kMainWindow), 3, false},
        OwnerRow{"a text", TypedValue::Text("x"), 4, false}),
    testing_support::RowName());

}  // namespace
