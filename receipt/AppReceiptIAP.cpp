/*
 * Fills a purchase record from its attribute set. The initialiser hands a callback to the
 * receipt's attribute walk, which calls it for each octet string it meets; takeAttribute then
 * picks the decoder and the setter by the attribute's type. Object setters retain what they are
 * given, so the record keeps its values after the decoder is gone.
 */
#include "receipt/AppReceiptIAP.h"

#include "receipt/ValueDecoder.h"
#include "receipt/myAppReceipt.h"

namespace {

enum PurchaseAttribute : std::int32_t {
  kQuantity = 1701,
  kProductIdentifier = 1702,
  kTransactionIdentifier = 1703,
  kPurchaseDate = 1704,
  kOriginalTransactionIdentifier = 1705,
  kOriginalPurchaseDate = 1706,
  kSubscriptionExpirationDate = 1708,
  kWebOrderLineItemID = 1711,
  kCancellationDate = 1712,
};

}  // namespace

AppReceiptIAP_ZRQ* AppReceiptIAP_ZRQ::initWithASN1Data(const NSData* data) {
  if (!init()) return nullptr;
  const ValueDecoder decode;
  const auto take = [&](const AttributeValue& value, std::int32_t type) {
    takeAttribute(value, type, decode);
  };
  // The walk calls back only before it returns, so a reference to the local lambda is enough. It
  // stops at the first malformed element without reporting it, and the record then keeps the
  // fields read up to there.
  AppReceipt_ZRQ::enumerateASN1Attributes(data->bytes(), static_cast<std::int64_t>(data->length()),
                                          std::ref(take));
  return this;
}

// The last attribute of a type wins, even one that does not decode.
void AppReceiptIAP_ZRQ::takeAttribute(const AttributeValue& value, std::int32_t type,
                                      const ValueDecoder& decode) {
  switch (type) {
    case kQuantity: setQuantity(decode.integer(value)); break;
    case kProductIdentifier: setProductIdentifier(decode.text(value)); break;
    case kTransactionIdentifier: setTransactionIdentifier(decode.text(value)); break;
    case kPurchaseDate: setPurchaseDate(decode.date(value)); break;
    case kOriginalTransactionIdentifier:
      setOriginalTransactionIdentifier(decode.text(value));
      break;
    case kOriginalPurchaseDate: setOriginalPurchaseDate(decode.date(value)); break;
    case kSubscriptionExpirationDate: setSubscriptionExpirationDate(decode.date(value)); break;
    case kWebOrderLineItemID: setWebOrderLineItemID(decode.integer(value)); break;
    case kCancellationDate: setCancellationDate(decode.date(value)); break;
    // Other types are skipped before any conversion to NSData, so their octets are never copied.
    // An attribute whose type is not an INTEGER arrives as 0 and ends here too.
    default: break;
  }
}

// Clearing through the setters uses release(), which lets an NSException reach the caller; the Ref
// destructors would swallow it. The base call must stay last, because it deletes this object.
void AppReceiptIAP_ZRQ::dealloc() {
  setQuantity(0);
  setWebOrderLineItemID(0);
  setProductIdentifier(nullptr);
  setTransactionIdentifier(nullptr);
  setOriginalTransactionIdentifier(nullptr);
  setPurchaseDate(nullptr);
  setOriginalPurchaseDate(nullptr);
  setSubscriptionExpirationDate(nullptr);
  setCancellationDate(nullptr);
  NSObject::dealloc();
}
