// The MessageBox command on the in-memory window system: what reaches the platform's box for
// each kind of message, the flags rule, the caption, the owner, and the button numbers.
#include "commands/message_box.h"

#include "frame/process/application.h"
#include "frame/windows/window_table.h"
#include "tests/support/sim_program.h"
#include "program/identifiers.h"

namespace {

using frame::TypedValue;
using platform::sim::BoxAnswer;
using testing_support::Gbk;

class MessageBoxCommand : public testing_support::SimTest {
 protected:
  // Calls the command with `args` inside the running program and returns its result slot.
  TypedValue Call(std::vector<TypedValue> args, int answer = platform::box::kAnswerOk) {
    TypedValue result{};
    During([&] {
      sim().AnswerNextBox(BoxAnswer{answer, {}});
      result = frame::CallCommand(&commands::MessageBox, static_cast<std::int32_t>(args.size()),
                                  args.data());
      sim().Queue(platform::sim::Input::Key(platform::key::kEscape));
    });
    EXPECT_EQ(Run(), 0);
    return result;
  }
  const platform::sim::BoxRecord& Box() { return sim().boxes.at(0); }
};

TEST_F(MessageBoxCommand, MessagesOfEveryKindShowTheTextsOfToText) {
  struct Case {
    TypedValue message;
    const char* text;  // UTF-8
  };
  const std::string verdict = Gbk("正常体重");
  const unsigned char bytes[] = {1, 0, 0, 0, 1, 0, 0, 0, 'x'};
  const Case cases[] = {
      {TypedValue::Integer(-5), "-5"},
      {TypedValue::Integer(42), "42"},
      {TypedValue::Of(frame::kTypeBool, 7), "真"},
      {TypedValue::Bool(false), "假"},
      {TypedValue::Single(19.5918369f), "19.5918"},
      {TypedValue::Double(1.0 / 3), "0.3333333333333"},
      {TypedValue::DateTime(1.75), "1899年12月31日18时"},
      {TypedValue::Text(verdict.c_str()), "正常体重"},
      {TypedValue::Text(nullptr), ""},
      {TypedValue::Address(frame::kTypeBytes, bytes), ""},
      {TypedValue::Of(frame::kTypeInteger | frame::kArrayFlag, 12), "12"},
      {TypedValue::Window(program::kMainWindow), ""},
      {TypedValue::Omitted(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    Call({c.message, TypedValue::Integer(0), TypedValue::Omitted(), TypedValue::Omitted()});
    EXPECT_EQ(Box().text, Gbk(c.text));
    EXPECT_EQ(sim().heap.Outstanding(), 0u);
  }
}

TEST_F(MessageBoxCommand, TaskModalIsAddedArithmeticallyUnlessSystemModalIsAsked) {
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0, 0x2000}, {0x24, 0x2024}, {0x1000, 0x1000}, {0x2000, 0x4000}, {0x1010, 0x1010}};
  for (const auto& [flags, shown] : cases) EXPECT_EQ(commands::MessageBoxFlags(flags), shown);
  // Whatever the type code, the low 32 bits are the flags.
  Call({TypedValue::Text(""), TypedValue::Of(frame::kTypeDouble, 0x12340024), TypedValue::Omitted(),
        TypedValue::Omitted()});
  EXPECT_EQ(Box().flags, 0x12342024u);
}

TEST_F(MessageBoxCommand, TheAnswersBecomeButtonNumbers) {
  const std::pair<int, std::uint32_t> cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4},
                                                 {6, 5}, {7, 6}, {0, 0}, {8, 0}, {-1, 0}};
  for (const auto& [answer, number] : cases) {
    SCOPED_TRACE(answer);
    TearDown();
    SetUp();
    const TypedValue result = Call({TypedValue::Text(""), TypedValue::Integer(0x24),
                                    TypedValue::Omitted(), TypedValue::Omitted()},
                                   answer);
    EXPECT_EQ(result.Low(), number);
    EXPECT_EQ(result.High(), 0u);
    EXPECT_EQ(result.type, 0u);
  }
}

TEST_F(MessageBoxCommand, AnOmittedCaptionIsInformationAndAGivenOneIsUsedAsItIs) {
  Call(
      {TypedValue::Text(""), TypedValue::Integer(0), TypedValue::Omitted(), TypedValue::Omitted()});
  EXPECT_EQ(Box().caption, Gbk("信息："));
  TearDown();
  SetUp();
  Call({TypedValue::Text(""), TypedValue::Integer(0), TypedValue::Text(""), TypedValue::Omitted()});
  EXPECT_EQ(Box().caption, "");
  TearDown();
  SetUp();
  Call({TypedValue::Text(""), TypedValue::Integer(0), TypedValue::Text(nullptr),
        TypedValue::Omitted()});
  EXPECT_FALSE(Box().caption.has_value());  // handed on as null
}

TEST_F(MessageBoxCommand, TheOwnerIsALoadedWindowOrAHandleAndIsReadOnlyFromFourArguments) {
  struct Case {
    const char* name;
    TypedValue owner;
    std::int32_t count;
    bool owned;
  };
  const Case cases[] = {
      {"loaded window", TypedValue::Window(program::kMainWindow), 4, true},
      {"window not in the table", TypedValue::Window(0x52010099), 4, false},
      {"integer 0", TypedValue::Integer(0), 4, false},
      {"count of 3", TypedValue::Window(program::kMainWindow), 3, false},
      {"text", TypedValue::Text("x"), 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    std::vector<TypedValue> args = {TypedValue::Text(""), TypedValue::Integer(0),
                                    TypedValue::Omitted(), c.owner};
    args.resize(static_cast<std::size_t>(c.count));  // a fourth value read beyond 3 would show
    Call(args);                                      // under the address sanitizer
    EXPECT_EQ(Box().owner != 0, c.owned);
  }
}

}  // namespace
