#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "frame/HostDate.h"
#include "tests/support/PlatformValues.h"
#include "tests/support/WithFrame.h"

namespace {

using standin::Host;

std::string convert(Host& host, const char* zone, std::int64_t unixTime) {
  setenv("TZ", zone, 1);
  return host.call([&] { return NSDateRB(dateAt(unixTime)); }).text();
}

TEST(NSDateRB, GivesLocalTimeWithOrWithoutTheHostsConstructor) {
  const struct {
    const char* zone;
    std::int64_t unixTime;
    const char* local;
  } cases[] = {
      {"UTC", 1388631845, "2014-01-02 03:04:05"},
      {"UTC", 951868799, "2000-02-29 23:59:59"},
      {"UTC", -1, "1969-12-31 23:59:59"},
      {"UTC", -62135596800, "0001-01-01 00:00:00"},
      {"UTC", 253402300799, "9999-12-31 23:59:59"},
      {"Europe/Berlin", 1711846799, "2024-03-31 01:59:59"},
      {"Europe/Berlin", 1711846800, "2024-03-31 03:00:00"},
      {"America/New_York", -14182940, "1969-07-20 16:17:40"},
  };
  for (const bool hasConstructor : {true, false}) {
    withFrame([&](Host& host) {
      if (!hasConstructor) host.services().withdraw("REALLoadObjectMethod");
      for (const auto& [zone, unixTime, local] : cases) {
        host.services().startRecording();
        EXPECT_EQ(convert(host, zone, unixTime), local);
        if (hasConstructor) {
          EXPECT_EQ(host.services().calls(), (Names{"PluginNewInstance", "REALLoadObjectMethod"}));
        }
      }
    });
  }
}

TEST(NSDateRB, WithoutAConstructorSetsEightPropertiesInOrder) {
  withFrame([](Host& host) {
    std::string sets;
    host.services().replace("REALLoadObjectMethod",
                            [](REALobjectStruct*, const char*) -> void* { return nullptr; });
    host.services().replace("REALSetPropValueInteger",
                            [&](REALobjectStruct*, const char* name, std::int64_t value) {
                              sets += name + ('=' + std::to_string(value)) + ' ';
                            });
    convert(host, "UTC", 1388631845);
    EXPECT_EQ(sets, "Month=7 Day=7 Year=2014 Month=1 Day=2 Hour=3 Minute=4 Second=5 ");
  });
}

TEST(NSDateRB, GivesNullWithoutADateOrAHostObjectAndReleasesOneThatItCannotFill) {
  withFrame([](Host& host) {
    EXPECT_EQ(NSDateRB(nullptr), nullptr);
    for (const double beyondTheCalendar : {double{NAN}, 1e18, -1e300}) {
      EXPECT_EQ(NSDateRB(NSDate::dateWithTimeIntervalSinceReferenceDate(beyondTheCalendar)),
                nullptr);
    }
    host.services().intercept("REALLoadObjectMethod", throwing(42));
    EXPECT_THROW(NSDateRB(dateAt(0)), int);
  });
  withFrame([](Host& host) {
    host.services().withdraw("PluginNewInstance");
    EXPECT_FALSE(host.call([] { return NSDateRB(dateAt(0)); }));
  });
}

}  // namespace
