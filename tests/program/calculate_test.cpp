// The calculate handler end to end on the in-memory window system: the texts typed into the
// boxes, the click, the index shown in 编辑框3, the verdict box or its absence, how often the index
// is read back, the commands' argument types, and the memory of every click.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "frame/process/services.h"
#include "platform/platform.h"
#include "program/header.h"
#include "program/identifiers.h"
#include "program/routines.h"
#include "tests/support/calculations.h"
#include "tests/support/rows.h"
#include "tests/support/sim_program.h"

namespace {

using platform::sim::Input;
using testing_support::Gbk;

using testing_support::Calculation;
using testing_support::CalculationNamed;

// Every command call of the handler, by the type codes of its arguments.
std::vector<std::vector<std::uint32_t>>& Calls() {
  static std::vector<std::vector<std::uint32_t>> calls;
  return calls;
}

frame::TypedValue (*g_call_command)(frame::CommandRoutine, std::int32_t,
                                    const frame::TypedValue*) = nullptr;

// Notes the types first and forwards last. A command may play further inputs, as an open box does,
// and those can come back in here and grow Calls(), which may move the inner lists. So `types`
// must not be used after the forwarding.
frame::TypedValue WatchedCallCommand(frame::CommandRoutine command, std::int32_t count,
                                     const frame::TypedValue* args) {
  std::vector<std::uint32_t>& types = Calls().emplace_back();
  for (std::int32_t i = 0; i < count; ++i) types.push_back(args[i].type);
  return g_call_command(command, count, args);
}

class Calculate : public testing_support::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    // Saved before it is replaced, or the watcher would forward to itself without end. TearDown
    // puts it back, so the next test saves the real service and not the watcher.
    g_call_command = frame::Services().CallCommand;
    frame::Services().CallCommand = &WatchedCallCommand;
    Calls().clear();
  }
  void TearDown() override {
    frame::Services().CallCommand = g_call_command;
    SimTest::TearDown();
  }

  // Types the two texts, clicks 计算, and notes what it sees; `check` runs after the click.
  void Click(const std::string& height, const std::string& weight, std::function<void()> check) {
    // Nothing happens yet: the inputs are queued and play in this order once the program runs. The
    // marks are taken by a queued call between typing and click, so that traces, boxes and memory
    // from the typing stay out of the comparison.
    sim().Queue(Input::Type(HandleOf(program::编辑框1), height));
    sim().Queue(Input::Type(HandleOf(program::编辑框2), weight));
    sim().Queue(Input::Call([this] {
      trace_before_click_ = sim().trace.size();
      boxes_before_click_ = sim().boxes.size();
      blocks_before_click_ = sim().heap.Outstanding();
      Calls().clear();
    }));
    sim().Queue(Input::Click(HandleOf(program::按钮1)));
    sim().Queue(Input::Call(std::move(check)));
  }

  int ReadsOfIndexSinceClick() {
    const std::string read = "get-text " + platform::sim::HandleName(HandleOf(program::编辑框3));
    return static_cast<int>(std::count(sim().trace.begin() + static_cast<long>(trace_before_click_),
                                       sim().trace.end(), read));
  }

  std::size_t trace_before_click_ = 0;
  std::size_t boxes_before_click_ = 0;
  std::size_t blocks_before_click_ = 0;
};

// The rows of the table of calculations, with the two mends: 27.9001 to 27.9999 is overweight,
// and an index that is no number gets no verdict.
class IndicesAndVerdicts : public Calculate, public ::testing::WithParamInterface<Calculation> {};

// The checks run inside the program's own run, once the click has been handled. A row with a
// verdict must add exactly one box, a row without one none, and either way a block left on the
// heap fails the row.
TEST_P(IndicesAndVerdicts, ShowTheIndexAndTheVerdictOnIt) {
  const Calculation& row = GetParam();
  During([&] {
    Click(Gbk(row.height), Gbk(row.weight), [&] {
      EXPECT_EQ(ReadsOfIndexSinceClick(), row.reads);  // before this test's own read
      EXPECT_EQ(sim().GetText(HandleOf(program::编辑框3)), row.index);
      if (row.verdict.empty()) {
        EXPECT_EQ(sim().boxes.size(), boxes_before_click_);
      } else {
        ASSERT_EQ(sim().boxes.size(), boxes_before_click_ + 1);
        const platform::sim::BoxRecord& box = sim().boxes.back();
        EXPECT_EQ(box.text, Gbk(row.verdict));
        EXPECT_EQ(box.caption, Gbk("信息："));
        EXPECT_EQ(box.flags, platform::box::kTaskModal);  // one OK button, no icon
        // The box has no owner, so it is the task-modal flag that has to disable the main window;
        // the next check looks for that.
        EXPECT_EQ(box.owner, 0u);
        EXPECT_TRUE(std::find(box.disabled.begin(), box.disabled.end(),
                              HandleOf(program::kMainWindowUnit)) != box.disabled.end());
      }
      EXPECT_EQ(sim().heap.Outstanding(), blocks_before_click_);
    });
    sim().Queue(Input::Key(platform::key::kEscape));
  });
  ASSERT_EQ(Run(program::Header(), &program::Entry), 0);
}

INSTANTIATE_TEST_SUITE_P(OfTheTable, IndicesAndVerdicts,
                         ::testing::ValuesIn(testing_support::Calculations()),
                         testing_support::RowName());

TEST_F(Calculate, TheCommandsGetTheirArgumentsAsTypedValues) {
  const std::vector<std::uint32_t> text = {0x80000004};
  const Calculation& overweight = CalculationNamed("overweight");
  During([&] {
    Click(Gbk(overweight.height), Gbk(overweight.weight), [&] {  // three read-backs, then the box
      // One inner list for each call, in order, so an extra, missing or swapped call fails too.
      // The box's own call comes last, with four arguments, the last two of type 0.
      const std::vector<std::vector<std::uint32_t>> expected = {
          text, text, {0x80000601}, {0x80000501}, text, text, text, {0x80000004, 0x80000301, 0, 0}};
      EXPECT_EQ(Calls(), expected);
    });
    sim().Queue(Input::Key(platform::key::kEscape));
  });
  ASSERT_EQ(Run(program::Header(), &program::Entry), 0);
}

TEST_F(Calculate, TheWindowTakesNoInputWhileTheVerdictIsOpenAndTheNextClickWorks) {
  During([&] {
    platform::sim::BoxAnswer answer;
    // These play while the box is up. The click and the "9" go to a disabled window and must be
    // lost; Escape then closes the box, which lets the first click finish.
    answer.while_open = {Input::Click(HandleOf(program::按钮1)),
                         Input::Type(HandleOf(program::编辑框1), "9"),
                         Input::Key(platform::key::kEscape)};
    sim().AnswerNextBox(answer);
    const Calculation& row = CalculationNamed("normal weight");
    Click(Gbk(row.height), Gbk(row.weight), [&] {
      EXPECT_EQ(sim().boxes.size(), 1u);  // the click on the disabled window started nothing
      EXPECT_EQ(sim().GetText(HandleOf(program::编辑框1)), Gbk(row.height));
    });
    sim().Queue(Input::Click(HandleOf(program::按钮1)));
    sim().Queue(Input::Call([&] { EXPECT_EQ(sim().boxes.size(), 2u); }));
    sim().Queue(Input::Key(platform::key::kEscape));
  });
  ASSERT_EQ(Run(program::Header(), &program::Entry), 0);
}

// ---- The differential test: the handler against the steps computed here, independently. ----

#if defined(__x86_64__) || defined(__i386__)

// A number as the box texts are read: full-width forms folded, then the C library's reader.
float ReadBack(const std::string& gbk) {
  // A byte of 0x80 or more takes the next one with it. A3 B5 gives B5 - 80 = 35 hex, which is '5',
  // and A1 A1 gives a space; a lead byte alone at the end is dropped. strtod reads the longest
  // number at the front and gives 0 for none, so "1k" is 1 and "k1" is 0.
  std::string ascii;
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    const auto c = static_cast<unsigned char>(gbk[i]);
    if (c < 0x80) {
      ascii += static_cast<char>(c);
      continue;
    }
    if (i + 1 == gbk.size()) break;
    const auto d = static_cast<unsigned char>(gbk[++i]);
    if (c == 0xA3 && d >= 0xA1)
      ascii += static_cast<char>(d - 0x80);
    else if (c == 0xA1 && d == 0xA1)
      ascii += ' ';
    else
      ascii += "\x01";  // no character of a number
  }
  return static_cast<float>(std::strtod(ascii.c_str(), nullptr));
}

// Six significant digits by the eight steps, on the x87 unit.
double SixDigits(float x) {
  // The power of two times log10(2), cut towards zero, is a first guess k at the power of ten:
  // 22.5 has field 131, e 4 and k 1. For infinity and NaN, 255 - 127 = 128 wraps to -128 in the
  // eight signed bits.
  const auto field = static_cast<int>((std::bit_cast<std::uint32_t>(x) >> 23) & 0xFF);
  const auto e = static_cast<std::int8_t>(static_cast<std::uint8_t>(field - 127));
  long k =
      static_cast<long>(static_cast<long double>(e) * static_cast<long double>(0.3010299956639812));
  char power[32];
  std::snprintf(power, sizeof power, "1e%ld", std::labs(k));
  double d = std::strtod(power, nullptr);
  const long double magnitude = std::fabs(static_cast<long double>(x));
  // d is 10 to the |k|. The branches correct a guess that is one off and bring f to six digits: 12
  // has k 0 and f 12, which become k 1, d 10 and f 120000; 0.05 has k -1 and f about 0.5, which
  // become k -2, d 100 and f about 500000. NaN fails both comparisons and takes the middle branch.
  long double f = k > 0 ? magnitude / d : magnitude * d;
  if (f >= 10) {
    d = d * 10;
    ++k;
    f *= 10000;
  } else if (!(f >= 1)) {
    d = d * 10;
    --k;
    f *= 1000000;
  } else {
    f *= 100000;
  }
  const double g = static_cast<double>(f);
  double n = std::trunc(g);
  const double r = std::isinf(g) ? 0 : g - n;
  if (r >= 0.5) n += 1;
  // The sign comes back through the divisor. Minus zero is not below 0, so it ends as plus zero
  // and is shown as "0".
  const double s = (x < 0 || std::isnan(x)) ? -d : d;
  if (k > 0) return static_cast<double>(n * (static_cast<long double>(s) * 0.00001));
  return static_cast<double>(n / (static_cast<long double>(s) * 100000));
}

// The text of a double with 6 digits: 17 digits with halves up, then 6 with halves up.
std::string Shown(double v) {
  if (std::isnan(v)) return "1.#QNAN";
  if (std::isinf(v)) return v < 0 ? "-1.#INF" : "1.#INF";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  char exact[80];
  std::snprintf(exact, sizeof exact, "%.60e", std::fabs(v));
  std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 17);
  int exponent = std::atoi(std::strchr(exact, 'e') + 1);
  // Rounds by the first dropped digit alone. A carry runs left through nines; if all were nines, a
  // 1 goes in front and the exponent rises, so 9999995 kept to 6 becomes 100000.
  auto round_at = [&](std::size_t keep) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    for (std::size_t i = keep; up && i-- > 0;) {
      if (digits[i] != '9') {
        ++digits[i];
        return;
      }
      digits[i] = '0';
    }
    if (up) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  };
  // Rounding twice can differ from rounding once: 1234564 followed by eleven nines becomes 1234565
  // and zeros at 17 digits, then 123457 at 6, where a single rounding gives 123456.
  round_at(17);
  round_at(6);
  std::string text;
  // Exponents from -4 to 5 give the plain form, others the scientific one with at least three
  // exponent digits: 0.05 stays 0.05, 1234567 becomes 1.23457e+006.
  if (exponent < -4 || exponent >= 6) {
    text = digits.substr(0, 1) + "." + digits.substr(1);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    text += tail;
  } else {
    text = exponent < 0 ? "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits
                        : digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                              digits.substr(static_cast<std::size_t>(exponent) + 1);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return (v < 0 ? "-" : "") + text;
}

// The verdict (GBK) on the text shown, null for none.
const char* Verdict(const std::string& shown) {
  // This has to come before ReadBack, which would stop at the '#' and take 1.#INF for 1.
  if (shown.find('#') != std::string::npos) return nullptr;
  // Judged is the text with its six digits, not the computed index. As a float, "18.4" lies about
  // 3.8e-7 below the double 18.4 and stays in the lower band, while "18.4001" goes on. Between
  // 27.9 and 28 no test matches, and the last return gives the third band's text.
  const long double x = ReadBack(shown);
  const auto d = [&](double threshold) { return x - static_cast<long double>(threshold); };
  if (!(d(18.4) > static_cast<long double>(1e-7))) return "\xC4\xE3\xCC\xAB\xCA\xDD\xC1\xCB";
  if (!(d(23.9) > static_cast<long double>(1e-7))) return "\xD5\xFD\xB3\xA3\xCC\xE5\xD6\xD8";
  if (!(d(27.9) > static_cast<long double>(1e-7))) return "\xC4\xE3\xC5\xD6\xC1\xCB\xC5\xB6";
  if (d(28.0) >= static_cast<long double>(-1e-7)) return "\xC5\xD6\xB5\xC4\xB3\xAC\xB1\xEA\xC1\xCB";
  return "\xC4\xE3\xC5\xD6\xC1\xCB\xC5\xB6";
}

// A text a person might type into a four-byte box.
std::string TypedText(std::mt19937& random) {
  static const std::vector<std::string> pieces =
      {
          "0", "1", "2",        "3",        "4",        "5",        "6",       "7",
          "8", "9", ".",        "-",        "+",        "e",        " ",       "k",
          "g", "E", "\xA3\xB0", "\xA3\xB1", "\xA3\xB5", "\xA3\xB9", "\xA3\xAE"};  // ０ １ ５ ９ ．
  std::string text;
  // Zero to four pieces, so empty texts occur. A piece goes in whole or not at all, so a two-byte
  // form is never cut at the limit.
  const int length = static_cast<int>(random() % 5);
  for (int i = 0; i < length; ++i) {
    const std::string& piece = pieces[random() % pieces.size()];
    if (text.size() + piece.size() > 4) break;
    text += piece;
  }
  return text;
}

TEST_F(Calculate, AgreesWithTheStepsComputedIndependentlyOnTypedTexts) {
  std::mt19937 random(20261222);
  int checked = 0;
  During([&] {
    const platform::Handle box1 = HandleOf(program::编辑框1);
    const platform::Handle box2 = HandleOf(program::编辑框2);
    const platform::Handle box3 = HandleOf(program::编辑框3);
    const platform::Handle button = HandleOf(program::按钮1);
    for (int i = 0; i < 200000; ++i) {
      const std::string height = TypedText(random), weight = TypedText(random);
      sim().SetText(box1, height);
      sim().SetText(box2, weight);
      const std::size_t boxes = sim().boxes.size();
      sim().Play(Input::Click(button));

      // Each width belongs to the expected result, since each narrowing rounds. "1.75" and "60"
      // give 60 / 3.0625, shown as 19.5918. An empty height counts as 0, so with weight 5 the text
      // is 1.#INF and no box opens.
      const float h = ReadBack(height), w = ReadBack(weight);
      const double square = static_cast<double>(h) * static_cast<double>(h);
      const auto bmi = static_cast<float>(
          static_cast<double>(static_cast<long double>(w) / static_cast<long double>(square)));
      const std::string shown = Shown(SixDigits(bmi));
      const char* verdict = Verdict(shown);
      ASSERT_EQ(sim().GetText(box3), shown) << "'" << height << "' '" << weight << "'";
      if (verdict == nullptr) {
        ASSERT_EQ(sim().boxes.size(), boxes) << "'" << height << "' '" << weight << "'";
      } else {
        ASSERT_EQ(sim().boxes.size(), boxes + 1) << "'" << height << "' '" << weight << "'";
        ASSERT_EQ(sim().boxes.back().text, verdict) << "'" << height << "' '" << weight << "'";
      }
      // These two logs would otherwise grow over the whole loop. The boxes are kept, which is why
      // their count is taken anew before each click.
      sim().trace.clear();
      Calls().clear();
      ++checked;
    }
    sim().Queue(Input::Key(platform::key::kEscape));
  });
  ASSERT_EQ(Run(program::Header(), &program::Entry), 0);
  // A failed ASSERT leaves only the lambda it stands in; the count shows that the loop ran to its
  // end.
  EXPECT_EQ(checked, 200000);
}

#endif

}  // namespace
