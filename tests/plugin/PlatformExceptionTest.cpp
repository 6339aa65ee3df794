#include <gtest/gtest.h>

#include "builder/Samples.h"
#include "hostclasses/ExceptionCompanion.h"
#include "hostclasses/Instances.h"
#include "tests/support/WithPlugin.h"
#include "tests/support/Witness.h"

namespace {

using namespace builder;
using namespace standin;

template <class Error>
std::string raisedByGetterThatMeets(Host& host, Error error) {
  const Reference receipt = receiptWith(samplePayload(0));
  host.services().intercept("PluginNewInstance", throwing(error));
  return raisedBy([&] { EXPECT_FALSE(getProperty(receipt, "creationDate")); });
}

TEST(PlatformException, IsRaisedAsTheCompanionMakesItOrElseAsARuntimeException) {
  const struct {
    std::optional<CompanionOffers> companion;
    const char* raised;
  } cases[] = {
      {CompanionOffers(), "NSExceptionZRQ: why"},
      {{{.identityMap = false, .preparation = false}}, "NSExceptionZRQ: why"},
      {{{.conversion = false}}, "RuntimeException: why"},
      {std::nullopt, "RuntimeException: why"},
  };
  for (const auto& row : cases) {
    withPlugin({.companion = row.companion}, [&](Host& host) {
      EXPECT_EQ(raisedByGetterThatMeets(host, NSException("why")), row.raised);
    });
  }
}

TEST(PlatformException, EndsQuietlyIfTheCompanionMakesNothingOfIt) {
  withPlugin([](Host& host) {
    NSException::addClassMethod(NewNSExceptionZRQ,
                                [](const NSException&) -> REALobjectStruct* { return nullptr; });
    EXPECT_EQ(raisedByGetterThatMeets(host, NSException("why")), "nothing");
  });
}

TEST(PlatformException, IsTheOnlyKindThatIsCaught) {
  withPlugin([](Host& host) {
    EXPECT_THROW(raisedByGetterThatMeets(host, std::bad_alloc()), std::bad_alloc);
  });
}

TEST(PlatformException, PassesIfItIsRaisedDuringTheConversion) {
  withPlugin([](Host& host) {
    host.services().replace("REALUnlockObject",
                            unlockingAndThrowing<REALobjectStruct>(NSException("second")));
    EXPECT_THROW(raisedByGetterThatMeets(host, NSException("first")), NSException);
    EXPECT_EQ(host.takePendingException().text(), "NSExceptionZRQ: first");
  });
}

TEST(PlatformException, LeavesThePurchasesInsertedSoFar) {
  withPlugin([](Host& host) {
    const Reference receipt = receiptWith(samplePayload(4));
    host.services().intercept("PluginObjectArrayInsertProc", [&, calls = 0]() mutable {
      if (++calls < 2) return;
      host.services().replace("REALUnlockObject",
                              unlockingAndThrowing<REALobjectStruct>(NSException("why")));
    });
    try {
      purchasesOf(receipt);
      ADD_FAILURE() << "nothing was raised";
    } catch (const HostException& raised) {
      EXPECT_STREQ(raised.what(), "NSExceptionZRQ: why");
      EXPECT_EQ(raised.result.as<Array>().elements.size(), 2U);
    }
  });
}

TEST(PlatformException, IsConvertedInADestructorToo) {
  withPlugin([](Host& host) {
    Reference receipt = construct("AppReceiptZRQ");
    ModelObjectSlot(receipt.handle(), receipt.as<Instance>().record) =
        Witness::make([] { throw NSException("in dealloc"); }).detach();
    EXPECT_EQ(raisedBy([&] { host.call([&] { receipt = {}; }); }), "NSExceptionZRQ: in dealloc");
  });
}

}  // namespace
