// The Qt backend's process services beyond the conformance suite: the program's file, the
// current directory of any length and the exit status of ExitProcess. None of it needs the
// toolkit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/qt/qt_platform.h"

namespace platform::qt {
namespace {

class ProcessTest : public ::testing::Test {
 protected:
  int argc_ = 1;
  char name_[8] = "test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<Platform> platform_ = CreatePlatform(argc_, argv_);
};

TEST_F(ProcessTest, ProgramFileNameIsTheRunningExecutable) {
  const std::string name = platform_->ProgramFileName();
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name.front(), '/');
  EXPECT_TRUE(std::filesystem::equivalent(name, "/proc/self/exe"));
}

TEST_F(ProcessTest, CurrentDirectoryOfAnyLength) {
  const std::string start = platform_->CurrentDirectory();
  ASSERT_FALSE(start.empty());
  // Deeper than any fixed buffer of a few hundred bytes.
  std::filesystem::path deep =
      std::filesystem::temp_directory_path() / ("bmi_cwd_" + std::to_string(getpid()));
  const std::filesystem::path root = deep;
  for (int i = 0; i < 12; ++i) deep /= std::string(40, static_cast<char>('a' + i));
  std::filesystem::create_directories(deep);
  EXPECT_TRUE(platform_->SetCurrentDirectory(deep.string()));
  EXPECT_EQ(platform_->CurrentDirectory(), std::filesystem::canonical(deep).string());
  EXPECT_GT(platform_->CurrentDirectory().size(), 480u);

  EXPECT_FALSE(platform_->SetCurrentDirectory((deep / "missing").string()));
  EXPECT_FALSE(platform_->SetCurrentDirectory(""));
  EXPECT_EQ(platform_->CurrentDirectory(), std::filesystem::canonical(deep).string());
  EXPECT_TRUE(platform_->SetCurrentDirectory(start));
  std::filesystem::remove_all(root);
}

TEST_F(ProcessTest, ExitProcessEndsWithTheCodesLowByte) {
  // A fresh process for each death: the toolkit may have threads when the tests run together.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(platform_->ExitProcess(-1), ::testing::ExitedWithCode(255), "");
  EXPECT_EXIT(platform_->ExitProcess(0), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(platform_->ExitProcess(3), ::testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace platform::qt
