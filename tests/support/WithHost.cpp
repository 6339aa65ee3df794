#include "tests/support/WithHost.h"

#include <gtest/gtest.h>

#include "platform/AutoreleasePool.h"
#include "tests/support/FreshProcess.h"

void withHost(const standin::Settings& settings, const HostTest& test) {
  inFreshProcess([&] {
    standin::Host host(settings);
    try {
      const AutoreleasePool pool;
      test(host);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "unexpected exception: " << error.what();
    }
    EXPECT_EQ(host.referenceErrors(), Names());
  });
}

std::string raisedBy(const std::function<void()>& call) {
  try {
    call();
    return "nothing";
  } catch (const standin::HostException& raised) {
    EXPECT_FALSE(raised.result);
    return raised.what();
  }
}
