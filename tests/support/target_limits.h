// What some targets cannot give a test, and how a test that needs it says so there. WebAssembly
// under node has no fork, so GoogleTest has no death tests, and the web build has no threads (a
// page without cross-origin isolation has none, so the program never counts on them): such a test
// is skipped there, saying why, rather than passed without running.
#pragma once

#include <gtest/gtest.h>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define BMI_HAS_THREADS 0
#else
#define BMI_HAS_THREADS 1
#endif

#if GTEST_HAS_DEATH_TEST
#define BMI_EXPECT_DEATH(statement, pattern) EXPECT_DEATH(statement, pattern)
#else
// The statement and the pattern are compiled (what they name is used) but never run.
#define BMI_EXPECT_DEATH(statement, pattern) \
  do {                                       \
    if (false) {                             \
      statement;                             \
      static_cast<void>(pattern);            \
    }                                        \
  } while (false);                           \
  GTEST_SKIP() << "no death tests on this target: it cannot start the process to end"
#endif

// At the start of a test that starts a thread.
#if BMI_HAS_THREADS
#define BMI_REQUIRE_THREADS() static_cast<void>(0)
#else
#define BMI_REQUIRE_THREADS() GTEST_SKIP() << "no threads on this target"
#endif

// Before a part of a test that reads what went to standard error: GoogleTest's capture (a file
// put over descriptor 2) catches nothing in a WebAssembly program under node.
#if defined(__EMSCRIPTEN__)
#define BMI_REQUIRE_STDERR_CAPTURE() \
  GTEST_SKIP() << "standard error cannot be captured on this target"
#else
#define BMI_REQUIRE_STDERR_CAPTURE() static_cast<void>(0)
#endif
