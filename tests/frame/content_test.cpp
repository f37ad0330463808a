// Content of the edit boxes through ReadProperty and WriteProperty: what is read back, the
// ContentChanged event of a write, the blocks handed out and the heap behind them.
#include <algorithm>

#include "frame/memory.h"
#include "frame/property_access.h"
#include "frame/runtime_error.h"
#include "platform/platform.h"
#include "tests/support/bound_program.h"
#include "tests/support/property_calls.h"
#include "tests/support/sim_program.h"
#include "window/edit_box_properties.h"
#include "window/identifiers.h"

namespace {

using platform::sim::Input;
using namespace testing_support;

constexpr std::int32_t kContent = static_cast<std::int32_t>(window::EditBoxProperty::kContent);
constexpr std::int32_t kSelText = static_cast<std::int32_t>(window::EditBoxProperty::kSelText);

class Content : public SimTest {
 protected:
  void RunInLoop(std::function<void()> body, const frame::ProgramHeader& header = TestHeader()) {
    During(std::move(body));
    sim().Queue(Input::Key(platform::key::kEscape));
    ASSERT_EQ(Run(header), 0);
  }
  std::ptrdiff_t Logged(const std::string& entry) { return std::count(Log().begin(), Log().end(), entry); }
};

TEST_F(Content, AnEmptyBoxReadsAsNullAndAllocatesNothing) {
  RunInLoop([&] {
    const std::uint64_t allocations = sim().heap.Allocations();
    EXPECT_EQ(ReadRaw(window::kEditBox1, kContent), 0u);
    EXPECT_EQ(sim().heap.Allocations(), allocations);
  });
}

TEST_F(Content, TypedTextIsReadBackAsTheBoxHoldsIt) {
  RunInLoop([&] {
    sim().Play(Input::Type(HandleOf(window::kEditBox1), " 1.7"));  // no trimming
    sim().Play(Input::Type(HandleOf(window::kEditBox2), Gbk("身高")));
    EXPECT_EQ(ReadText(window::kEditBox1, kContent), " 1.7");
    EXPECT_EQ(ReadText(window::kEditBox2, kContent), Gbk("身高"));
    // What is read back follows the box, not what was read or written before.
    WriteText(window::kEditBox1, kContent, "60");
    WriteNumber(window::kEditBox1, 24, -1);  // SelStart: after the last character
    sim().Play(Input::Type(HandleOf(window::kEditBox1), "5"));
    EXPECT_EQ(ReadText(window::kEditBox1, kContent), "605");
  });
}

TEST_F(Content, ALongTextIsWrittenWholeAndReadBackWhole) {
  const std::string text = "1234567890" + std::string(300, '9') + "\r\nend";
  RunInLoop([&] {
    WriteText(window::kEditBox1, kContent, text.c_str());  // MaxLength is 4
    EXPECT_EQ(sim().GetText(HandleOf(window::kEditBox1)), text);
    EXPECT_EQ(ReadText(window::kEditBox1, kContent), text);
  });
}

TEST_F(Content, TheBlocksAreIndependentOfTheBoxAndOfTheWrittenText) {
  RunInLoop([&] {
    char written[] = "abc";
    WriteText(window::kEditBox1, kContent, written);
    written[0] = 'z';  // the frame took a copy
    const auto* first = reinterpret_cast<const char*>(
        static_cast<std::uintptr_t>(ReadRaw(window::kEditBox1, kContent)));
    const auto* second = reinterpret_cast<const char*>(
        static_cast<std::uintptr_t>(ReadRaw(window::kEditBox1, kContent)));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    WriteText(window::kEditBox1, kContent, "xyz");
    EXPECT_STREQ(first, "abc");
    EXPECT_STREQ(second, "abc");
    frame::FreeMemory(first);
    frame::FreeMemory(second);
  });
}

TEST_F(Content, TheDisabledThirdBoxIsWrittenAndReadByTheProgram) {
  RunInLoop([&] {
    ASSERT_FALSE(sim().IsEnabled(HandleOf(window::kEditBox3)));
    WriteText(window::kEditBox3, kContent, "22.8571");
    EXPECT_EQ(sim().GetText(HandleOf(window::kEditBox3)), "22.8571");
    EXPECT_EQ(ReadText(window::kEditBox3, kContent), "22.8571");
  });
}

TEST_F(Content, EveryWriteRaisesContentChangedOnceWithTheNewTextInPlace) {
  std::vector<std::string> seen;  // the box's text whenever the event ran
  TestHooks().bound_event = [&](const std::string& entry) {
    if (entry == "ContentChanged 编辑框1")
      seen.push_back(sim().GetText(HandleOf(window::kEditBox1)));
  };
  RunInLoop(
      [&] {
        WriteText(window::kEditBox1, kContent, "1.75");
        WriteText(window::kEditBox1, kContent, "1.75");  // unchanged: raised all the same
        WriteText(window::kEditBox1, kContent, nullptr);
        WriteText(window::kEditBox1, kSelText, "2");
        sim().Play(Input::Type(HandleOf(window::kEditBox1), "3"));  // the user's edit: its own
      },
      BoundHeader());
  EXPECT_EQ(seen, (std::vector<std::string>{"1.75", "1.75", "", "2", "23"}));
  EXPECT_EQ(Logged("ContentChanged 编辑框2") + Logged("ContentChanged 编辑框3"), 0);
}

// A backend that reports the program's own text changes as edits, as a window-message system
// does: the frame must still raise ContentChanged once per write.
class NoisySim : public platform::sim::SimPlatform {
 public:
  void SetListener(platform::Listener* listener) override {
    listener_ = listener;
    SimPlatform::SetListener(listener);
  }
  void SetText(platform::Handle handle, std::string_view text) override {
    SimPlatform::SetText(handle, text);
    Notify(handle);
  }
  void ReplaceSelection(platform::Handle edit, std::string_view text) override {
    SimPlatform::ReplaceSelection(edit, text);
    Notify(edit);
  }

 private:
  void Notify(platform::Handle handle) {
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
    sim_ = noisy.get();
    platform::Install(std::move(noisy));
  }
};

TEST_F(ContentOnANoisyPlatform, TheProgramsOwnChangeNoticeIsSuppressed) {
  RunInLoop(
      [&] {
        const auto before = Logged("ContentChanged 编辑框1");  // the load sets the text as well
        WriteText(window::kEditBox1, kContent, "1.75");
        WriteText(window::kEditBox1, kSelText, "x");
        EXPECT_EQ(Logged("ContentChanged 编辑框1") - before, 2);
      },
      BoundHeader());
}

TEST_F(Content, AReadUseFreeCycleLeavesNoBlockBehind) {
  RunInLoop([&] {
    sim().Play(Input::Type(HandleOf(window::kEditBox1), "1.75"));
    WriteText(window::kEditBox2, 4, "tag");  // Tag
    const std::size_t outstanding = sim().heap.Outstanding();
    const std::uint64_t allocations = sim().heap.Allocations();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ReadText(window::kEditBox1, kContent), "1.75");
      EXPECT_EQ(ReadText(window::kEditBox2, 4), "tag");
      EXPECT_EQ(ReadBytes(window::kEditBox2, 7), std::string(4, '\0'));  // MousePointer
    }
    EXPECT_EQ(sim().heap.Allocations() - allocations, 9u);
    EXPECT_EQ(sim().heap.Outstanding(), outstanding);
  });
}

struct FailingRead {
  const char* name;
  std::int32_t property;
  const char* message;  // the block asked for: length + 1 for a text, n + 8 for a byte string
};

TEST_F(Content, AHeapThatCannotGiveTheBlockEndsTheProgramWithItsSize) {
  const FailingRead cases[] = {
      {"content", kContent, "分配 5 字节内存失败!"},
      {"mouse pointer", 7, "分配 12 字节内存失败!"},
  };
  for (const FailingRead& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    bool returned = false;
    During([&] {
      sim().Play(Input::Type(HandleOf(window::kEditBox1), "1.75"));
      sim().heap.FailFrom(0);
      ReadRaw(window::kEditBox1, c.property);
      returned = true;
    });
    EXPECT_EQ(Run(), -1);
    EXPECT_FALSE(returned);
    ASSERT_EQ(sim().boxes.size(), 1u);
    EXPECT_EQ(sim().boxes[0].text, frame::ComposeRuntimeErrorText(Gbk(c.message).c_str(), 0));
    EXPECT_EQ(Logged("exit"), 0);
  }
}

}  // namespace
