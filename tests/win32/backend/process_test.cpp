// The process services: the program's file name with '/' between its parts, and the current
// directory, also where a name has no GBK form (a folder named in Korean).
#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"
#include "tests/conformance/driver.h"

namespace platform::win32 {
namespace {

// Checks the backend's narrow, slash-separated paths against the wide names that Windows itself
// reports. Both tests change the current directory of the whole process, so the order of steps
// within each matters.
Platform& Backend() { return conformance::TheDriver().Backend(); }

std::wstring CurrentDirectoryW() {
  wchar_t directory[MAX_PATH * 4] = {};
  GetCurrentDirectoryW(MAX_PATH * 4, directory);
  return directory;
}

TEST(Paths, TheProgramFileNameHasSlashesBetweenItsParts) {
  const std::string name = Backend().ProgramFileName();
  EXPECT_EQ(name.find('\\'), std::string::npos) << name;
  // Guards the subtraction below: the expected ending is 18 characters long, and a shorter name
  // would wrap the unsigned size.
  ASSERT_GT(name.size(), 20u);
  EXPECT_EQ(name.substr(name.size() - 18), "/backend_tests.exe");
  const std::string directory = name.substr(0, name.rfind('/'));
  ASSERT_TRUE(Backend().SetCurrentDirectory(directory));
  wchar_t module[MAX_PATH * 4] = {};
  GetModuleFileNameW(nullptr, module, MAX_PATH * 4);
  const std::wstring expected(module);
  EXPECT_EQ(CurrentDirectoryW(), expected.substr(0, expected.rfind(L'\\')));
}

TEST(Paths, ADirectoryWithoutAGbkFormIsFoundAgain) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring korean = std::wstring(temp) + L"\xD55C\xAD6D\xC5B4";  // 한국어
  const std::wstring inside = korean + L"\\bmi";
  CreateDirectoryW(korean.c_str(), nullptr);
  CreateDirectoryW(inside.c_str(), nullptr);
  ASSERT_TRUE(SetCurrentDirectoryW(inside.c_str()));
  const std::string handed_out = Backend().CurrentDirectory();  // the Korean name is "???"
  // Split so that no literal holds two question marks before a slash, which is the trigraph for a
  // backslash.
  EXPECT_NE(handed_out.find("?"
                            "?"
                            "?/bmi"),
            std::string::npos)
      << handed_out;

  // The second pass cuts off "/bmi", so the lossy name is the last part instead of a middle one.
  for (const std::string& directory : {handed_out, handed_out.substr(0, handed_out.rfind('/'))}) {
    // Leaves the folder first, or a call that did nothing would still pass.
    SetCurrentDirectoryW(temp);
    EXPECT_TRUE(Backend().SetCurrentDirectory(directory)) << directory;
    EXPECT_EQ(CurrentDirectoryW(), directory == handed_out ? inside : korean);
  }
  // Windows will not remove a current directory, nor one that still has a folder inside.
  SetCurrentDirectoryW(temp);
  RemoveDirectoryW(inside.c_str());
  RemoveDirectoryW(korean.c_str());
}

}  // namespace
}  // namespace platform::win32
