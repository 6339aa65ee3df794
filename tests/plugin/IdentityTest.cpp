#include <gtest/gtest.h>

#include "builder/Samples.h"
#include "host/Listing.h"
#include "hostclasses/ExceptionCompanion.h"
#include "tests/support/WithPlugin.h"

namespace {

using namespace builder;
using namespace standin;

bool purchasesKeepTheirIdentity() {
  const Reference receipt = receiptWith(samplePayload(2));
  const std::vector<Reference> first = purchasesOf(receipt);
  return first == purchasesOf(receipt);
}

TEST(Identity, HoldsForPurchasesExactlyWhenTheCompanionSuppliesTheMap) {
  const struct {
    Surroundings surroundings;
    bool holds;
  } cases[] = {
      {{}, true},
      {{.host = {.runsConstructorMethodItself = true}}, true},
      {{.companion = {{.preparation = false, .conversion = false}}}, true},
      {{.companion = {{.identityMap = false}}}, false},
      {{.companion = std::nullopt}, false},
      {{.host = {.runsConstructorMethodItself = true}, .companion = std::nullopt}, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    withPlugin(row.surroundings, [&](Host&) {
      EXPECT_EQ(purchasesKeepTheirIdentity(), row.holds);

      const Reference receipt = receiptWith(samplePayload(2));
      const std::vector<Reference> purchases = purchasesOf(receipt);
      EXPECT_EQ(getProperty(purchases.at(1), "webOrderLineItemID").text(), "2000000042108401");
      EXPECT_EQ(identityMapSize(), row.holds ? 3U : 0U);
    });
  }
}

TEST(Identity, EndsWithTheInstanceAndIsNewForEachLoad) {
  const TemporaryFolder folder;
  const auto file = folder.write("receipt", container(samplePayload(2)));
  withPlugin([&](Host&) {
    const Reference first = receiptForFile(file);
    const Reference second = receiptForFile(file);
    EXPECT_NE(first, second);

    const std::string once = listing(first);
    EXPECT_EQ(identityMapSize(), 2U);
    EXPECT_EQ(listing(first), once);
    EXPECT_EQ(listing(second), once);
  });
}

TEST(Purchase, OutlivesItsReceipt) {
  withPlugin([](Host&) {
    const Reference purchase = purchasesOf(receiptWith(samplePayload(2))).at(1);
    EXPECT_EQ(identityMapSize(), 1U);
    EXPECT_EQ(getProperty(purchase, "productIdentifier").text(), "com.example.notebook.sync");
    EXPECT_EQ(getProperty(purchase, "subscriptionExpirationDate").text(), "2024-04-30 09:30:00");
  });
}

TEST(SetUp, RunsAtTheFirstConstructionOrLoadAndIgnoresALaterCompanion) {
  const struct {
    std::function<void(Host&)> firstCall;
    bool setsUp;
  } cases[] = {
      {[](Host& host) { host.newInstance("AppReceiptZRQ"); }, true},
      {[](Host& host) { host.newInstance("AppReceiptIAPZRQ"); }, true},
      {[](Host&) { callShared("AppReceiptZRQ", "bundleReceipt"); }, true},
      {[](Host&) { receiptForFile("/"); }, true},
      {[](Host&) { raisedBy([] { callShared("AppReceiptZRQ", "receiptForFile", {}); }); }, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    withPlugin({.companion = std::nullopt}, [&](Host& host) {
      row.firstCall(host);
      loadCompanion(host);
      EXPECT_EQ(purchasesKeepTheirIdentity(), !row.setsUp);
    });
  }
}

TEST(SetUp, IsUnguardedAndRunsOnceEvenIfTheCompanionCallsBackAndThrows) {
  const std::function<void()> loads[] = {[] { callShared("AppReceiptZRQ", "bundleReceipt"); },
                                         [] { receiptForFile("/"); }};
  for (const auto& load : loads) {
    withPlugin([&](Host&) {
      static int preparations = 0;
      NSException::addClassMethod(PrepareNSExceptionZRQ, [] {
        ++preparations;
        construct("AppReceiptZRQ");
        throw NSException("not prepared");
      });
      EXPECT_THROW(load(), NSException);
      EXPECT_TRUE(purchasesKeepTheirIdentity());
      EXPECT_EQ(preparations, 1);
    });
  }
}

}  // namespace
