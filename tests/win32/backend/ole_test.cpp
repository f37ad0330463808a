// OLE around the backend's life: set up on the program's thread, and given back at the end only
// as far as the backend took it, whoever set the thread up first.
#include "platform/win32/ole.h"

#include <ole2.h>

#include <thread>

#include "tests/conformance/driver.h"
#include "tests/support/rows.h"

namespace platform::win32 {
namespace {

enum class Apartment { kNone, kSingleThreaded, kMultithreaded };

void PrintTo(Apartment apartment, std::ostream* os) {
  constexpr const char* kNames[] = {"none", "single-threaded", "multithreaded"};
  *os << kNames[static_cast<int>(apartment)];
}

// What the calling thread has, asked the one way that tells all three apart.
Apartment ThisThreadsApartment() {
  const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  if (result == RPC_E_CHANGED_MODE) return Apartment::kSingleThreaded;
  CoUninitialize();
  return result == S_OK ? Apartment::kNone : Apartment::kMultithreaded;
}

TEST(Ole, IsSetUpOnTheThreadOfTheBackend) {
  conformance::TheDriver().Backend();
  EXPECT_EQ(ThisThreadsApartment(), Apartment::kSingleThreaded);
}

struct OwnerRow {
  friend void PrintTo(const OwnerRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  void (*before)();  // what someone else set up first
  void (*after)();   // and takes back after us
  bool taken;
  Apartment while_started;
  Apartment after_stop;
};

class OleOwner : public ::testing::TestWithParam<OwnerRow> {};

TEST_P(OleOwner, IsGivenBackOnlyAsFarAsTheBackendTookIt) {
  const OwnerRow& row = GetParam();
  Apartment while_started{}, after_stop{}, at_the_end{};
  bool taken = false;
  // A thread of its own: the test program's main thread has the backend's OLE.
  std::thread([&] {
    row.before();
    OleUse ole;
    ole.Start();
    taken = ole.started();
    while_started = ThisThreadsApartment();
    ole.Stop();
    after_stop = ThisThreadsApartment();
    row.after();
    at_the_end = ThisThreadsApartment();
  }).join();
  EXPECT_EQ(taken, row.taken);
  EXPECT_EQ(while_started, row.while_started);
  EXPECT_EQ(after_stop, row.after_stop);
  EXPECT_EQ(at_the_end, Apartment::kNone);
}

INSTANTIATE_TEST_SUITE_P(
    WhenTheThreadHas, OleOwner,
    ::testing::Values(OwnerRow{"nothing", [] {}, [] {}, true, Apartment::kSingleThreaded,
                               Apartment::kNone},
                      OwnerRow{"someone elses OLE", [] { (void)OleInitialize(nullptr); },
                               [] { OleUninitialize(); }, true, Apartment::kSingleThreaded,
                               Apartment::kSingleThreaded},
                      OwnerRow{"a multithreaded apartment",
                               [] { (void)CoInitializeEx(nullptr, COINIT_MULTITHREADED); },
                               [] { CoUninitialize(); }, false, Apartment::kMultithreaded,
                               Apartment::kMultithreaded}),
    testing_support::RowName());

}  // namespace
}  // namespace platform::win32
