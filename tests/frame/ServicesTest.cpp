#include <gtest/gtest.h>

#include "frame/HostServices.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/WithFrame.h"

namespace {

using standin::Host;

template <auto& service>
bool isFound() {
  return service.find() != nullptr;
}

TEST(Services, AreLookedUpOnceOrUntilFoundOrEveryTime) {
  constexpr int kOnce = 1;
  constexpr int kUntilFound = 2;
  constexpr int kEveryTime = 3;
  using namespace services;
  const struct {
    const char* name;
    bool (*isFound)();
    int lookups;
  } cases[] = {
      {"REALGetRBVersion", isFound<getRBVersion>, kEveryTime},
      {"RegisterPluginVersion", isFound<registerPluginVersion>, kEveryTime},
      {"REALSetPropValueString", isFound<setPropValueString>, kUntilFound},
      {"REALSetPropValueInteger", isFound<setPropValueInteger>, kUntilFound},
      {"newMemoryBlock", isFound<newMemoryBlock>, kUntilFound},
      {"PluginObjectArrayInsertProc", isFound<objectArrayInsertProc>, kUntilFound},
      {"PluginNewInstance", isFound<newInstance>, kOnce},
      {"REALBuildString", isFound<buildString>, kOnce},
  };
  withFrame([&](Host& host) {
    for (const auto& [name, isFound, lookups] : cases) {
      SCOPED_TRACE(name);
      host.services().startRecording();
      host.services().withdraw(name);
      EXPECT_FALSE(isFound());
      host.services().restore(name);
      EXPECT_EQ(isFound(), lookups != kOnce);
      isFound();
      EXPECT_EQ(host.services().lookups(), Names(lookups, name));
    }
  });
}

// Every other test leans on this.
TEST(StandInHost, NoticesALeakAndAnOverRelease) {
  inFreshProcess([] {
    Host host;
    gResolver = Host::resolve;
    REALobjectStruct* date = services::newInstance("Date");
    EXPECT_EQ(host.referenceErrors(), Names{"leaked a Date"});
    services::unlockObject(date);
    EXPECT_EQ(host.referenceErrors(), Names{});
    services::unlockObject(date);
    EXPECT_EQ(host.referenceErrors(), Names{"unlocked an object that is not alive"});
  });
}

}  // namespace
