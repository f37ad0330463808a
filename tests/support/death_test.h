// EXPECT_DEATH where the test program can start a second process to die in. WebAssembly under node
// has no fork, so GoogleTest has no death tests there: the test is skipped, saying why, rather
// than passed without running the statement.
#pragma once

#include <gtest/gtest.h>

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
