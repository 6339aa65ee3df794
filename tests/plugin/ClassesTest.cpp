#include <gtest/gtest.h>

#include <span>

#include "builder/Samples.h"
#include "host/Listing.h"
#include "tests/support/WithPlugin.h"

namespace {

using namespace builder;
using namespace standin;

// The day is not padded, so it needs two digits to make a valid date.
Bytes dayInMay(int day) { return date("2020-05-" + std::to_string(day) + "T01:02:03Z"); }

TEST(Classes, ShowEveryFieldUnderItsOwnNameOnOldAndNewHosts) {
  // Each date has a day of its own, so two fields that were swapped would show. The quantity is
  // the smallest 32-bit integer, and 1000000057349989 is too large for 32 bits, so a value cut to
  // that size shows too.
  const Bytes purchase = attribute(1701, integer(-2147483648)) + attribute(1702, text("crème")) +
                         attribute(1703, text("this")) + attribute(1704, dayInMay(21)) +
                         attribute(1705, text("first")) + attribute(1706, dayInMay(22)) +
                         attribute(1708, dayInMay(23)) +
                         attribute(1711, integer(1000000057349989)) + attribute(1712, dayInMay(24));
  // Attribute 2 feeds two properties: the text abc, and its raw encoding 0c03616263, which is the
  // tag 0c, the length 03 and the three letters. Attribute 17 comes twice; the second is no set,
  // yet it still counts as a purchase, with empty fields, which makes inAppPurchases 2.
  const Bytes payload =
      set(attribute(2, text("abc")) + attribute(3, text("2.0")) + attribute(4, octets({0, 4})) +
          attribute(5, octets({5, 0})) + attribute(8, dayInMay(11)) + attribute(12, dayInMay(12)) +
          attribute(18, dayInMay(13)) + attribute(19, text("1.0")) + attribute(21, dayInMay(14)) +
          attribute(17, set(purchase)) + attribute(17, "damaged"));

  for (const double version : {2011.0, 2024.0}) {
    withPlugin({.host = {.version = version}}, [&](Host&) {
      // The line break in front matches the one with which the raw literal opens.
      EXPECT_EQ('\n' + listing(receiptWith(payload)), R"(
bundleIdentifier: abc
appVersion: 2.0
originalAppVersion: 1.0
expirationDate: 2020-05-14 01:02:03
creationDate: 2020-05-12 01:02:03
transactionDate: 2020-05-11 01:02:03
purchaseDate: 2020-05-13 01:02:03
receiptHash: 0500
opaqueValue: 0004
bundleIdentifierData: 0c03616263
inAppPurchases: 2
  [0]
    productIdentifier: crème
    transactionIdentifier: this
    quantity: -2147483648
    webOrderLineItemID: 1000000057349989
    originalTransactionIdentifier: first
    purchaseDate: 2020-05-21 01:02:03
    originalPurchaseDate: 2020-05-22 01:02:03
    subscriptionExpirationDate: 2020-05-23 01:02:03
    cancellationDate: 2020-05-24 01:02:03
  [1]
    productIdentifier:
    transactionIdentifier:
    quantity: 0
    webOrderLineItemID: 0
    originalTransactionIdentifier:
    purchaseDate:
    originalPurchaseDate:
    subscriptionExpirationDate:
    cancellationDate:
)");
    });
  }
}

void expectEmpty(const Reference& instance) {
  const HostClassRecord& record = instance.as<Instance>().record;
  // Goes by the class's own record, so a property added there is checked without a change here.
  for (const HostPropertyRecord& property : std::span(record.properties, record.propertyCount)) {
    const Reference value = getProperty(instance, property.name);
    // Null passes for every type; a value that is present has to be the integer 0.
    EXPECT_TRUE(!value || value.as<Integer>().value == 0) << property.name;
  }
}

TEST(Classes, ReadAsEmptyWhenThereIsNothingToShow) {
  withPlugin([](Host& host) {
    // Three ways to have nothing: no data, a payload that is no attribute set, and attributes
    // whose content is empty.
    for (const Reference& receipt : {construct("AppReceiptZRQ"), receiptWith("no attribute set"),
                                     receiptWith(set(attribute(3, text("")) + attribute(4, "")))}) {
      expectEmpty(receipt);
      EXPECT_TRUE(purchasesOf(receipt).empty());
    }
    expectEmpty(construct("AppReceiptIAPZRQ"));
    expectEmpty(host.newInstance("AppReceiptIAPZRQ"));
  });
}

TEST(Loading, GivesNilForNoReceiptAndRaisesOnlyForAnUnusableFolderItem) {
  const TemporaryFolder folder;
  withPlugin([&](Host&) {
    // A file of another kind, a missing file and a folder are ordinary answers of nil. Exceptions
    // are kept for a nil file and for an item that cannot be resolved.
    EXPECT_FALSE(receiptForFile(folder.write("text", "This is no receipt.")));
    EXPECT_FALSE(receiptForFile(folder.path() / "missing"));
    EXPECT_FALSE(receiptForFile(folder.path()));
    EXPECT_FALSE(callShared("AppReceiptZRQ", "bundleReceipt"));

    EXPECT_EQ(raisedBy([] { callShared("AppReceiptZRQ", "receiptForFile", {}); }),
              "NilObjectException: file is nil");
    // The length 3 keeps the zero byte. Without it the name would be just "a", a missing file,
    // which gives nil instead of raising.
    for (const std::string& name : {std::string("no folder/file"), std::string("a\0b", 3)}) {
      EXPECT_EQ(raisedBy([&] { receiptForFile(folder.path() / name); }),
                "NilObjectException: folderitem is invalid.");
    }
  });
}

TEST(PurchaseConstructor, RefusesAnInstanceThatHasItsRecord) {
  withPlugin([](Host&) {
    const Reference own = construct("AppReceiptIAPZRQ");
    // The receipt is a temporary and is gone after this line, so the purchase has to live without
    // it.
    const Reference bought = purchasesOf(receiptWith(samplePayload(1))).at(0);
    for (const Reference& purchase : {own, bought}) {
      EXPECT_EQ(raisedBy([&] { callMethod(purchase, "Constructor"); }),
                "UnsupportedOperationException: "
                "Constructor called too often. Object is already initialized.");
    }
    // The refused call must leave the first record in place, not swap in an empty one. The map
    // then holds one entry for each of the two purchases.
    EXPECT_EQ(getProperty(bought, "quantity").text(), "1");
    EXPECT_EQ(identityMapSize(), 2U);
  });
}

TEST(InAppPurchases, KeepsItsPlacesWhenTheHostMakesNoInstance) {
  withPlugin([](Host& host) {
    const Reference receipt = receiptWith(samplePayload(3));
    int made = 0;
    // Every second request gets null. The receipt was made before, so requests 1 to 3 are its
    // purchases and the middle one is missing.
    host.services().replace("PluginNewInstance", [&](const char* className) {
      return ++made % 2 == 0 ? nullptr : host.newInstance(className).detach();
    });
    const std::vector<Reference> purchases = purchasesOf(receipt);
    ASSERT_EQ(purchases.size(), 3U);
    EXPECT_FALSE(purchases[1]);
    // The third purchase stays at index 2; closing the gap would move it to 1.
    EXPECT_EQ(getProperty(purchases[2], "transactionIdentifier").text(), "2000000481516232");
    // This is request 4, so now the receipt itself gets no instance and the result is nil.
    EXPECT_FALSE(receiptWith(samplePayload(1)));
  });
}

TEST(InAppPurchases, IsNilOrEmptyOnAHostThatCannotMakeOrFillAnArray) {
  withPlugin([](Host& host) {
    // Without this service there is no array to return, hence nil. Without the insert service
    // below, the array exists but stays empty.
    host.services().withdraw("RuntimeArrayCreateSingleDimBoundedArray");
    EXPECT_FALSE(callMethod(receiptWith(samplePayload(2)), "inAppPurchases"));
  });
  withPlugin([](Host& host) {
    host.services().withdraw("PluginObjectArrayInsertProc");
    EXPECT_TRUE(purchasesOf(receiptWith(samplePayload(2))).empty());
  });
}

}  // namespace
