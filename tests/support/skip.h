// A test that cannot run here for lack of something outside it (a program the
// build left out, a file this machine does not have) skips with a reason:
//
//   if (!monitor) ZOR_SKIP_LACKING("zor-trace-monitor is not built");
//
// Where $ZOR_TEST_NO_SKIP is set, as CI sets it, the test fails instead, so
// that nothing goes untested there unnoticed.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

namespace zor::test {

inline bool SkipsFail() {
  const char* value = std::getenv("ZOR_TEST_NO_SKIP");
  return value != nullptr && *value != 0;
}

}  // namespace zor::test

#define ZOR_SKIP_LACKING(why)                                               \
  do {                                                                      \
    if (::zor::test::SkipsFail()) {                                         \
      GTEST_FAIL() << (why) << ", and $ZOR_TEST_NO_SKIP forbids skipping"; \
    }                                                                       \
    GTEST_SKIP() << (why);                                                  \
  } while (false)
