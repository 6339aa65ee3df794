#include "receipt/myAppReceipt.h"

#include "receipt/ValueDecoder.h"

namespace {

enum ReceiptAttribute : std::int32_t {
  kBundleIdentifier = 2,
  kAppVersion = 3,
  kOpaqueValue = 4,
  kReceiptHash = 5,
  kTransactionDate = 8,
  kCreationDate = 12,
  kInAppPurchase = 17,
  kPurchaseDate = 18,
  kOriginalAppVersion = 19,
  kExpirationDate = 21,
};

constexpr std::size_t kUsualPurchaseCount = 10;

}  // namespace

AppReceipt_ZRQ* AppReceipt_ZRQ::initWithASN1Data(const NSData* data) {
  if (!init()) return nullptr;
  auto* purchases = NSMutableArray<AppReceiptIAP_ZRQ>::arrayWithCapacity(kUsualPurchaseCount);
  const ValueDecoder decode;
  const auto take = [&](const AttributeValue& value, std::int32_t type) {
    takeAttribute(value, type, decode, *purchases);
  };
  enumerateASN1Attributes(data->bytes(), static_cast<std::int64_t>(data->length()), std::ref(take));
  setInAppPurchases(purchases);
  return this;
}

// The last attribute of a type wins, even one that does not decode.
void AppReceipt_ZRQ::takeAttribute(const AttributeValue& value, std::int32_t type,
                                   const ValueDecoder& decode,
                                   NSMutableArray<AppReceiptIAP_ZRQ>& purchases) {
  switch (type) {
    case kBundleIdentifier:
      setBundleIdentifierData(value);
      setBundleIdentifier(decode.text(value));
      break;
    case kAppVersion: setAppVersion(decode.text(value)); break;
    case kOpaqueValue: setOpaqueValue(value); break;
    case kReceiptHash: setReceiptHash(value); break;
    case kTransactionDate: setTransactionDate(decode.date(value)); break;
    case kCreationDate: setCreationDate(decode.date(value)); break;
    case kInAppPurchase:
      if (auto purchase = alloc<AppReceiptIAP_ZRQ>(); purchase->initWithASN1Data(value)) {
        purchases.addObject(purchase.autorelease());
      }
      break;
    case kPurchaseDate: setPurchaseDate(decode.date(value)); break;
    case kOriginalAppVersion: setOriginalAppVersion(decode.text(value)); break;
    case kExpirationDate: setExpirationDate(decode.date(value)); break;
    default: break;
  }
}

void AppReceipt_ZRQ::dealloc() {
  setBundleIdentifier(nullptr);
  setOriginalAppVersion(nullptr);
  setAppVersion(nullptr);
  setBundleIdentifierData(nullptr);
  setOpaqueValue(nullptr);
  setReceiptHash(nullptr);
  setInAppPurchases(nullptr);
  setExpirationDate(nullptr);
  setCreationDate(nullptr);
  setTransactionDate(nullptr);
  setPurchaseDate(nullptr);
  NSObject::dealloc();
}
