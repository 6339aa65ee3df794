#include "frame/RaiseException.h"

#include <gtest/gtest.h>

#include "tests/support/WithFrame.h"

namespace {

using standin::Host;

std::string raise(Host& host, const char* className, const char* message) {
  return raisedBy([&] { host.call([&] { RaiseException(className, message); }); });
}

TEST(RaiseException, FillsRaisesAndReleasesInThatOrder) {
  withFrame([](Host& host) {
    RaiseException("NilObjectException", "déjà nil");
    const standin::Reference raised = host.takePendingException();
    EXPECT_EQ(raised.text(), "NilObjectException: déjà nil");
    EXPECT_EQ(raised.as<standin::Exception>().errorNumber, 0);
    EXPECT_EQ(host.services().calls(),
              (Names{"REALBuildString", "REALSetStringEncoding", "PluginNewInstance",
                     "REALSetPropValueString", "REALSetPropValueInteger", "RuntimeRaiseException",
                     "REALUnlockObject", "REALUnlockString"}));
  });
}

TEST(RaiseException, MakesDoWithAnUnknownClassOrWithoutAMessage) {
  withFrame([](Host& host) {
    EXPECT_EQ(raise(host, "UnheardOfException", "why"), "RuntimeException: why");
    EXPECT_EQ(raise(host, "NilObjectException", ""), "NilObjectException: ");
    EXPECT_EQ(raise(host, "NilObjectException", nullptr), "NilObjectException: ");
  });
}

TEST(RaiseException, PassesOnWhatAReleaseThrows) {
  withFrame([](Host& host) {
    host.services().replace("REALUnlockObject", unlockingAndThrowing<REALobjectStruct>(1));
    EXPECT_THROW(RaiseException("NilObjectException", "why"), int);
    host.services().replace("REALUnlockString", unlockingAndThrowing<REALstringStruct>(2));
    EXPECT_THROW(RaiseException("NilObjectException", "why"), int);
    EXPECT_TRUE(host.takePendingException());
  });
}

TEST(RaiseException, SkipsTheStepOfAMissingService) {
  const struct {
    const char* missing;
    const char* raised;
  } cases[] = {
      {"REALBuildString", "NilObjectException: "},
      {"REALSetPropValueString", "NilObjectException: "},
      {"REALSetPropValueInteger", "NilObjectException: why"},
      {"REALUnlockObject", "NilObjectException: why"},
      {"REALUnlockString", "NilObjectException: why"},
      {"PluginNewInstance", "nothing"},
      {"RuntimeRaiseException", "nothing"},
  };
  for (const auto& row : cases) {
    withFrame([&](Host& host) {
      host.services().withdraw(row.missing);
      EXPECT_EQ(raise(host, "NilObjectException", "why"), row.raised) << row.missing;
    });
  }
}

}  // namespace
