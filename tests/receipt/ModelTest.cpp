#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "builder/ReceiptBuilder.h"
#include "platform/AutoreleasePool.h"
#include "receipt/myAppReceipt.h"
#include "tests/support/PlatformValues.h"

namespace {

using namespace builder;

// With its pool drained, so whatever the model failed to retain is gone.
template <class Model>
Ref<Model> decode(const Bytes& attributes) {
  const AutoreleasePool pool;
  Ref<Model> model = alloc<Model>();
  EXPECT_EQ(model->initWithASN1Data(dataWith(set(attributes))), model.get());
  return model;
}

// A date whose Unix time is one digit.
Bytes second(int digit) { return date("1970-01-01T00:00:0" + std::to_string(digit) + "Z"); }

Bytes purchaseOf(const Bytes& product) {
  return attribute(17, set(attribute(1702, text(product))));
}

std::vector<std::optional<std::string>> productsOf(const AppReceipt_ZRQ& receipt) {
  std::vector<std::optional<std::string>> products;
  for (const auto& purchase : *receipt.inAppPurchases()) {
    products.push_back(valueOf(purchase->productIdentifier()));
  }
  return products;
}

Bytes attributesOf(std::initializer_list<int> types, const Bytes& value) {
  Bytes attributes;
  for (const int type : types) attributes += attribute(type, value);
  return attributes;
}

TEST(ReceiptModel, PutsEachAttributeInItsOwnField) {
  const auto receipt = decode<AppReceipt_ZRQ>(
      attribute(2, text("abc")) + attribute(3, text("2.0")) + attribute(4, "opaque") +
      attribute(5, "hash") + attribute(8, second(1)) + attribute(12, second(2)) +
      attribute(18, second(3)) + attribute(19, text("1.0")) + attribute(21, second(4)) +
      attributesOf({-1, 0, 1, 6, 7, 9, 16, 20, 22, 1702}, text("not a field")));

  EXPECT_EQ(valueOf(receipt->bundleIdentifier()), "abc");
  EXPECT_EQ(valueOf(receipt->bundleIdentifierData()), octets({0x0C, 0x03, 'a', 'b', 'c'}));
  EXPECT_EQ(valueOf(receipt->appVersion()), "2.0");
  EXPECT_EQ(valueOf(receipt->opaqueValue()), "opaque");
  EXPECT_EQ(valueOf(receipt->receiptHash()), "hash");
  EXPECT_EQ(valueOf(receipt->transactionDate()), 1);
  EXPECT_EQ(valueOf(receipt->creationDate()), 2);
  EXPECT_EQ(valueOf(receipt->purchaseDate()), 3);
  EXPECT_EQ(valueOf(receipt->originalAppVersion()), "1.0");
  EXPECT_EQ(valueOf(receipt->expirationDate()), 4);
  EXPECT_THAT(productsOf(*receipt.get()), testing::IsEmpty());
}

TEST(PurchaseModel, PutsEachAttributeInItsOwnField) {
  const auto purchase = decode<AppReceiptIAP_ZRQ>(
      attribute(1701, integer(3)) + attribute(1702, text("product")) +
      attribute(1703, text("this")) + attribute(1704, second(1)) + attribute(1705, text("first")) +
      attribute(1706, second(2)) + attribute(1708, second(3)) +
      attribute(1711, integer(1000000057349989)) + attribute(1712, second(4)) +
      attributesOf({-1, 2, 17, 1700, 1707, 1709, 1710, 1713}, text("not a field")));

  EXPECT_EQ(purchase->quantity(), 3);
  EXPECT_EQ(valueOf(purchase->productIdentifier()), "product");
  EXPECT_EQ(valueOf(purchase->transactionIdentifier()), "this");
  EXPECT_EQ(valueOf(purchase->purchaseDate()), 1);
  EXPECT_EQ(valueOf(purchase->originalTransactionIdentifier()), "first");
  EXPECT_EQ(valueOf(purchase->originalPurchaseDate()), 2);
  EXPECT_EQ(valueOf(purchase->subscriptionExpirationDate()), 3);
  EXPECT_EQ(purchase->webOrderLineItemID(), 1000000057349989);
  EXPECT_EQ(valueOf(purchase->cancellationDate()), 4);
}

TEST(ReceiptModel, LetsTheLastAttributeWinEvenIfItDoesNotDecode) {
  const auto receipt = decode<AppReceipt_ZRQ>(attribute(21, second(1)) + attribute(21, second(2)) +
                                              attribute(2, text("abc")) + attribute(2, date("x")));
  EXPECT_EQ(valueOf(receipt->expirationDate()), 2);
  EXPECT_EQ(receipt->bundleIdentifier(), nullptr);
  EXPECT_EQ(valueOf(receipt->bundleIdentifierData()), date("x"));

  const auto purchase =
      decode<AppReceiptIAP_ZRQ>(attribute(1701, integer(3)) + attribute(1701, text("3")));
  EXPECT_EQ(purchase->quantity(), 0);
}

TEST(ReceiptModel, ListsOneRecordForEachPurchaseAttributeWhateverItHolds) {
  const auto receipt =
      decode<AppReceipt_ZRQ>(purchaseOf("b") + attribute(17, "no set") + purchaseOf("a") +
                             attribute(17, set(purchaseOf("nested"))) + purchaseOf("a"));
  EXPECT_THAT(productsOf(*receipt.get()),
              testing::ElementsAre("b", std::nullopt, "a", std::nullopt, "a"));
}

}  // namespace
