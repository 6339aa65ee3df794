#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

int failuresSoFar() {
  return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

// noexcept, or an exception would carry the child on into the parent's remaining tests.
[[noreturn]] void runAndExit(const std::function<void()>& body) noexcept {
  const int inherited = failuresSoFar();
  body();
  std::exit(failuresSoFar() == inherited ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

void inFreshProcess(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) runAndExit(body);
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the child process failed; its report is above";
}
