// Content of the edit boxes through ReadProperty and WriteProperty: what is read back, the
// ContentChanged event of a write, the blocks handed out and the heap behind them.
#include <algorithm>

#include "frame/process/runtime_error.h"
#include "frame/values/memory.h"
#include "frame/windows/property_access.h"
#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/bound_program.h"
#include "tests/support/property_calls.h"
#include "tests/support/rows.h"
#include "tests/support/sim_program.h"
#include "window/edit_box_properties.h"

namespace {

using platform::sim::Input;
using namespace testing_support;

// The constexpr makes the table lookup run at compile time, so the tests follow the table's own
// numbering instead of literals that could drift from it.
constexpr std::int32_t kContent = window::kEditBoxTable.Number("Content");
constexpr std::int32_t kSelText = window::kEditBoxTable.Number("SelText");

class Content : public SimTest {
 protected:
  // The Escape key is queued behind the body, so the window closes once the body has run, and the
  // exit code 0 shows an ordinary end. Run returns before this function does, which is why a body
  // may capture the test's locals by reference. Tests that watch events must pass BoundHeader().
  void RunInLoop(std::function<void()> body, const frame::ProgramHeader& header = TestHeader()) {
    During(std::move(body));
    sim().Queue(Input::Key(platform::key::kEscape));
    ASSERT_EQ(Run(header), 0);
  }
  // Counts entries equal to the whole string, from the start of the log. A test interested in one
  // stretch has to take the count before it and subtract.
  std::ptrdiff_t Logged(const std::string& entry) {
    return std::count(Log().begin(), Log().end(), entry);
  }
};

TEST_F(Content, AnEmptyBoxReadsAsNullAndAllocatesNothing) {
  RunInLoop([&] {
    // The running total of allocations is compared, not the blocks still held, so a block that was
    // allocated and freed again during the read would be noticed too.
    const std::uint64_t allocations = sim().heap.Allocations();
    EXPECT_EQ(ReadRaw(program::编辑框1, kContent), 0u);
    EXPECT_EQ(sim().heap.Allocations(), allocations);
  });
}

TEST_F(Content, TypedTextIsReadBackAsTheBoxHoldsIt) {
  RunInLoop([&] {
    sim().Play(Input::Type(HandleOf(program::编辑框1), " 1.7"));  // no trimming
    sim().Play(Input::Type(HandleOf(program::编辑框2), Gbk("身高")));
    EXPECT_EQ(ReadText(program::编辑框1, kContent), " 1.7");
    EXPECT_EQ(ReadText(program::编辑框2, kContent), Gbk("身高"));
    // What is read back follows the box, not what was read or written before.
    WriteText(program::编辑框1, kContent, "60");
    // The result depends on the caret standing behind the "0": there the typed "5" gives "605", in
    // front of the text it would give "560".
    WriteNumber(program::编辑框1, 24, -1);  // SelStart: after the last character
    sim().Play(Input::Type(HandleOf(program::编辑框1), "5"));
    EXPECT_EQ(ReadText(program::编辑框1, kContent), "605");
  });
}

TEST_F(Content, ALongTextIsWrittenWholeAndReadBackWhole) {
  // 10 + 300 + 5 = 315 characters with a line break inside, far above the limit of 4. The limit
  // binds typing, not a write by the program, and neither direction may cut the text.
  const std::string text = "1234567890" + std::string(300, '9') + "\r\nend";
  RunInLoop([&] {
    WriteText(program::编辑框1, kContent, text.c_str());  // MaxLength is 4
    EXPECT_EQ(sim().GetText(HandleOf(program::编辑框1)), text);
    EXPECT_EQ(ReadText(program::编辑框1, kContent), text);
  });
}

TEST_F(Content, TheBlocksAreIndependentOfTheBoxAndOfTheWrittenText) {
  RunInLoop([&] {
    char written[] = "abc";
    WriteText(program::编辑框1, kContent, written);
    written[0] = 'z';  // the frame took a copy
    // ReadRaw returns the block's address as an integer, hence the two casts. The block belongs to
    // the caller, who has to release it with FreeMemory.
    const auto* first = reinterpret_cast<const char*>(
        static_cast<std::uintptr_t>(ReadRaw(program::编辑框1, kContent)));
    const auto* second = reinterpret_cast<const char*>(
        static_cast<std::uintptr_t>(ReadRaw(program::编辑框1, kContent)));
    ASSERT_NE(first, nullptr);
    // The first block is still held here, so equal addresses would mean that two reads share one
    // block and that the two frees below release it twice.
    EXPECT_NE(first, second);
    // The box changes while both blocks are held. They must keep "abc", the text at the time of
    // their reads.
    WriteText(program::编辑框1, kContent, "xyz");
    EXPECT_STREQ(first, "abc");
    EXPECT_STREQ(second, "abc");
    frame::FreeMemory(first);
    frame::FreeMemory(second);
  });
}

TEST_F(Content, TheDisabledThirdBoxIsWrittenAndReadByTheProgram) {
  RunInLoop([&] {
    // A precondition of the test: with an enabled box the rest would pass without showing anything
    // about disabled ones.
    ASSERT_FALSE(sim().IsEnabled(HandleOf(program::编辑框3)));
    WriteText(program::编辑框3, kContent, "22.8571");
    EXPECT_EQ(sim().GetText(HandleOf(program::编辑框3)), "22.8571");
    EXPECT_EQ(ReadText(program::编辑框3, kContent), "22.8571");
  });
}

TEST_F(Content, EveryWriteRaisesContentChangedOnceWithTheNewTextInPlace) {
  std::vector<std::string> seen;  // the box's text whenever the event ran
  // The hook runs inside the write, so the text it samples is what an event handler of the program
  // would find in the box. An event raised before the box is updated would record the old text.
  TestHooks().bound_event = [&](const std::string& entry) {
    if (entry == "ContentChanged 编辑框1")
      seen.push_back(sim().GetText(HandleOf(program::编辑框1)));
  };
  RunInLoop(
      [&] {
        WriteText(program::编辑框1, kContent, "1.75");
        WriteText(program::编辑框1, kContent, "1.75");  // unchanged: raised all the same
        // A null text empties the box, which is recorded as "". It also leaves nothing selected,
        // so the SelText write that follows simply inserts its "2".
        WriteText(program::编辑框1, kContent, nullptr);
        WriteText(program::编辑框1, kSelText, "2");
        sim().Play(Input::Type(HandleOf(program::编辑框1), "3"));  // the user's edit: its own
      },
      BoundHeader());
  // Five changes give five entries in order: two equal writes, the null write, the SelText write,
  // and the typed "3" that lands behind the "2".
  EXPECT_EQ(seen, (std::vector<std::string>{"1.75", "1.75", "", "2", "23"}));
  EXPECT_EQ(Logged("ContentChanged 编辑框2") + Logged("ContentChanged 编辑框3"), 0);
}

// A backend that reports the program's own text changes as edits, as a window-message system
// does: the frame must still raise ContentChanged once per write.
class NoisySim : public platform::sim::SimPlatform {
 public:
  // Keeps a copy of the pointer for Notify and still passes it on, because the base class needs
  // the listener for the user's own input.
  void SetListener(platform::Listener* listener) override {
    listener_ = listener;
    SimPlatform::SetListener(listener);
  }
  void SetText(platform::Handle handle, std::string_view text) override {
    // The text is changed before the notice goes out, so a listener that reads the box while
    // handling it finds the new text.
    SimPlatform::SetText(handle, text);
    Notify(handle);
  }
  void ReplaceSelection(platform::Handle edit, std::string_view text) override {
    SimPlatform::ReplaceSelection(edit, text);
    Notify(edit);
  }

 private:
  void Notify(platform::Handle handle) {
    // SetText also reaches widgets that are not edit boxes, such as a window with its title, and
    // may run before a listener is set. Those cases send no notice.
    const platform::sim::Widget* w = Find(handle);
    if (listener_ != nullptr && w != nullptr && !w->top_level &&
        w->style.kind == platform::ControlKind::kEditBox)
      listener_->TextEdited(handle);
  }
  platform::Listener* listener_ = nullptr;
};

class ContentOnANoisyPlatform : public Content {
 protected:
  void SetUp() override {
    Content::SetUp();
    auto noisy = std::make_unique<NoisySim>();
    // The raw pointer is taken before the move, since `noisy` is empty afterwards. Installing
    // comes after the base SetUp so that this platform replaces the one set up there.
    sim_ = noisy.get();
    platform::Install(std::move(noisy));
  }
};

TEST_F(ContentOnANoisyPlatform, TheProgramsOwnChangeNoticeIsSuppressed) {
  RunInLoop(
      [&] {
        const auto before = Logged("ContentChanged 编辑框1");  // the load sets the text as well
        WriteText(program::编辑框1, kContent, "1.75");
        WriteText(program::编辑框1, kSelText, "x");
        // One event for each of the two writes. If the backend's notices came through as well, the
        // difference would be 4.
        EXPECT_EQ(Logged("ContentChanged 编辑框1") - before, 2);
      },
      BoundHeader());
}

TEST_F(Content, AReadUseFreeCycleLeavesNoBlockBehind) {
  RunInLoop([&] {
    sim().Play(Input::Type(HandleOf(program::编辑框1), "1.75"));
    WriteText(program::编辑框2, 4, "tag");  // Tag
    // Both baselines are taken after the typing and the Tag write, so that only the reads in the
    // loop count.
    const std::size_t outstanding = sim().heap.Outstanding();
    const std::uint64_t allocations = sim().heap.Allocations();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ReadText(program::编辑框1, kContent), "1.75");
      EXPECT_EQ(ReadText(program::编辑框2, 4), "tag");
      EXPECT_EQ(ReadBytes(program::编辑框2, 7), std::string(4, '\0'));  // MousePointer
    }
    // Three rounds of three reads make 9 blocks, one for each read. The unchanged number of
    // outstanding blocks then shows that all of them were released again.
    EXPECT_EQ(sim().heap.Allocations() - allocations, 9u);
    EXPECT_EQ(sim().heap.Outstanding(), outstanding);
  });
}

struct FailingRead {
  // GoogleTest finds this friend by argument-dependent lookup and prints the row's name instead of
  // its raw bytes.
  friend void PrintTo(const FailingRead& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::int32_t property;
  const char* message;  // the block asked for: length + 1 for a text, n + 8 for a byte string
};

class HeapRefusal : public testing_support::SimTableTest<FailingRead> {};

TEST_P(HeapRefusal, EndsTheProgramWithTheSizeOfTheBlockRead) {
  bool returned = false;
  During([&] {
    sim().Play(Input::Type(HandleOf(program::编辑框1), "1.75"));
    // Refusal starts only after the typing, so the read is the first request that can fail. No
    // Escape is queued: the failed allocation itself has to end the loop.
    sim().heap.FailFrom(0);
    ReadRaw(program::编辑框1, GetParam().property);
    // Reached only if the failed read comes back to its caller, which it must not do.
    returned = true;
  });
  EXPECT_EQ(Run(), -1);
  EXPECT_FALSE(returned);
  ASSERT_EQ(sim().boxes.size(), 1u);
  EXPECT_EQ(sim().boxes[0].text,
            frame::ComposeRuntimeErrorText(Gbk(GetParam().message).c_str(), 0));
  // The run ends without the "exit" entry in the log.
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "exit"), 0);
}

// The sizes follow from the values: "1.75" has 4 characters and a terminator, 5 bytes, and the
// mouse pointer is a string of 4 bytes with 8 more in front, 12 bytes.
INSTANTIATE_TEST_SUITE_P(OfEveryShape, HeapRefusal,
                         ::testing::Values(FailingRead{"content", kContent, "分配 5 字节内存失败!"},
                                           FailingRead{"mouse pointer", 7,
                                                       "分配 12 字节内存失败!"}),
                         testing_support::RowName());

}  // namespace
