// The whole program on every damaged form of its window description: each truncation, and each
// byte changed to x^0xFF, x+1, x-1, 0x00 and 0x80. Every run starts the program, types "1.75" and
// "60" and clicks 按钮1 where they are on screen, and closes what was loaded. It must end in one
// of the two load errors, or in a loaded window whose click gives a verdict, no verdict, or the
// run-time error of a control the handler cannot find; each run within its time.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "platform/common/gbk.h"
#include "program/header.h"
#include "program/identifiers.h"
#include "program/main_window_data.h"
#include "program/routines.h"
#include "tests/support/sim_program.h"
#include "tests/support/target_limits.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::sim::Input;

// One run takes well under a millisecond; a run beyond this limit is a fault of its own.
constexpr auto kCaseLimit = std::chrono::milliseconds(250);
#if BMI_HAS_THREADS
// A run that has not ended by then never will: the process ends, naming it.
constexpr auto kHangLimit = std::chrono::seconds(20);

// Ends the test process when one case runs past kHangLimit, so that a hang names its case.
class HangGuard {
 public:
  HangGuard() : thread_([this] { Watch(); }) {}
  ~HangGuard() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_one();
    thread_.join();
  }
  void Start(const std::string& what) {
    std::lock_guard lock(mutex_);
    what_ = what;
    deadline_ = Clock::now() + kHangLimit;
    changed_.notify_one();
  }
  void Stop() {
    std::lock_guard lock(mutex_);
    deadline_.reset();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
      if (!deadline_) {
        changed_.wait(lock);
      } else if (changed_.wait_until(lock, *deadline_) == std::cv_status::timeout && deadline_ &&
                 Clock::now() >= *deadline_) {
        std::fprintf(stderr, "%s: still running after %lld s\n", what_.c_str(),
                     static_cast<long long>(kHangLimit.count()));
        std::abort();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Clock::time_point> deadline_;
  std::string what_;
  bool done_ = false;
  std::thread thread_;  // last: it starts watching once the rest is in place
};
#else
// Without threads nothing can watch the run beside it: a hang there is ended by ctest's timeout,
// without its case's name.
class HangGuard {
 public:
  void Start(const std::string&) {}
  void Stop() {}
};
#endif

// The message of a run-time error box's text, without the heading and the line end.
std::string ErrorMessage(const std::string& text) {
  const std::string label = "错误信息：";
  const std::size_t at = text.find(label);
  if (at == std::string::npos || !text.ends_with("\r\n")) return "'" + text + "'";
  return text.substr(at + label.size(), text.size() - 2 - at - label.size());
}

class CorruptionSweep : public testing_support::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    sim().tracing = false;
  }

  // Runs the real program on `block`; what it ended in, in UTF-8.
  std::string Outcome(const std::vector<std::uint8_t>& block) {
    TearDown();
    SetUp();
    frame::ProgramHeader header = program::Header();
    header.window_data = block.data();
    header.window_size = static_cast<std::uint32_t>(block.size());
    bool clicked = false;
    std::string index;
    During([&] {
      if (const platform::Handle button = HandleOf(program::按钮1); button != 0) {
        sim().Queue(Input::Type(HandleOf(program::编辑框1), "1.75"));
        sim().Queue(Input::Type(HandleOf(program::编辑框2), "60"));
        sim().Queue(Input::Click(button));
        clicked = true;
      }
      // Whatever was loaded goes away again, shown or not, focused or not.
      sim().Queue(Input::Call([&] {
        const platform::Handle box = HandleOf(program::编辑框3);
        index = box != 0 ? sim().GetText(box) : "no 编辑框3";
        for (platform::Handle window : sim().TopLevels())
          if (!sim().Find(window)->owner_window) sim().Destroy(window);
      }));
    });
    const int code = Run(header, &program::Entry);
    const std::string last =
        sim().boxes.empty() ? "" : platform::GbkToUtf8(sim().boxes.back().text);
    if (code == -1) return "error " + ErrorMessage(last);
    if (code != 0) return "exit code " + std::to_string(code);
    // An orderly end leaves no block behind.
    if (const std::size_t left = sim().heap.Outstanding(); left != 0)
      return std::to_string(left) + " blocks left";
    if (!clicked) return sim().boxes.empty() ? "loaded, no 按钮1" : "box before a click: " + last;
    if (sim().boxes.empty()) return "loaded, no verdict (编辑框3 '" + index + "')";
    return "loaded, verdict " + last;
  }
};

// Whether an outcome is one a damaged description may end in.
bool Allowed(const std::string& outcome) {
  static const std::string allowed[] = {
      "error 载入窗口模板数据段出错!", "error 载入启动窗口失败",
      "error 未找到欲访问的窗口组件",  "loaded, no 按钮1",
      "loaded, verdict 你太瘦了",      "loaded, verdict 正常体重",
      "loaded, verdict 你胖了哦",      "loaded, verdict 胖的超标了",
  };
  for (const std::string& a : allowed)
    if (outcome == a) return true;
  return outcome.starts_with("loaded, no verdict");
}

TEST_F(CorruptionSweep, EveryTruncationAndByteChangeEndsInALoadErrorOrALoadedWindow) {
  const auto data = program::MainWindowData();
  const std::vector<std::uint8_t> original(data.begin(), data.end());
  std::map<std::string, std::size_t> outcomes;
  std::size_t slow = 0;
  HangGuard guard;
  auto check = [&](const std::vector<std::uint8_t>& block, const std::string& what) {
    guard.Start(what);
    const Clock::time_point start = Clock::now();
    const std::string outcome = Outcome(block);
    const Clock::duration took = Clock::now() - start;
    guard.Stop();
    ++outcomes[outcome];
    EXPECT_TRUE(Allowed(outcome)) << what << ": " << outcome;
    if (took > kCaseLimit) {
      ++slow;
      ADD_FAILURE() << what << " took " << std::chrono::duration<double, std::milli>(took).count()
                    << " ms";
    }
  };
  EXPECT_EQ(Outcome(original), "loaded, verdict 正常体重");
  for (std::size_t length = 0; length < original.size(); ++length)
    check({original.begin(), original.begin() + static_cast<long>(length)},
          "cut at " + std::to_string(length));
  for (std::size_t at = 0; at < original.size(); ++at) {
    const std::uint8_t x = original[at];
    for (const std::uint8_t changed :
         {static_cast<std::uint8_t>(x ^ 0xFF), static_cast<std::uint8_t>(x + 1),
          static_cast<std::uint8_t>(x - 1), std::uint8_t{0x00}, std::uint8_t{0x80}}) {
      if (changed == x) continue;
      std::vector<std::uint8_t> block = original;
      block[at] = changed;
      check(block, "byte " + std::to_string(at) + " = " + std::to_string(changed));
    }
  }
  std::size_t cases = 0;
  for (const auto& [outcome, count] : outcomes) {
    std::printf("%6zu  %s\n", count, outcome.c_str());
    cases += count;
  }
  std::printf("%6zu  cases, %zu beyond %lld ms\n", cases, slow,
              static_cast<long long>(kCaseLimit.count()));
}

}  // namespace
