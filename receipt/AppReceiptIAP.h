#pragma once

#include <cstdint>

#include "platform/NSData.h"
#include "platform/NSDate.h"
#include "platform/NSString.h"
#include "platform/Ref.h"

class AttributeValue;
class ValueDecoder;

// One in-app purchase of a receipt, filled by its initialiser and never changed afterwards; the
// plain `init` gives an empty record. A field that is absent or does not decode is null or 0. The
// getters lend their values: retain what you keep. A record does not depend on its receipt.
class AppReceiptIAP_ZRQ : public NSObject {
 public:
  // `data` is the record's attribute set, and not null.
  AppReceiptIAP_ZRQ* initWithASN1Data(const NSData* data);

  std::int64_t quantity() const { return _quantity; }
  NSString* productIdentifier() const { return _productIdentifier.get(); }
  NSString* transactionIdentifier() const { return _transactionIdentifier.get(); }
  NSString* originalTransactionIdentifier() const { return _originalTransactionIdentifier.get(); }
  NSDate* purchaseDate() const { return _purchaseDate.get(); }
  NSDate* originalPurchaseDate() const { return _originalPurchaseDate.get(); }
  NSDate* subscriptionExpirationDate() const { return _subscriptionExpirationDate.get(); }
  NSDate* cancellationDate() const { return _cancellationDate.get(); }
  std::int64_t webOrderLineItemID() const { return _webOrderLineItemID; }

 private:
  void dealloc() override;

  void takeAttribute(const AttributeValue& value, std::int32_t type, const ValueDecoder& decode);

  void setQuantity(std::int64_t value) { _quantity = value; }
  void setWebOrderLineItemID(std::int64_t value) { _webOrderLineItemID = value; }
  void setProductIdentifier(NSString* value) { _productIdentifier.set(value); }
  void setTransactionIdentifier(NSString* value) { _transactionIdentifier.set(value); }
  void setOriginalTransactionIdentifier(NSString* value) {
    _originalTransactionIdentifier.set(value);
  }
  void setPurchaseDate(NSDate* value) { _purchaseDate.set(value); }
  void setOriginalPurchaseDate(NSDate* value) { _originalPurchaseDate.set(value); }
  void setSubscriptionExpirationDate(NSDate* value) { _subscriptionExpirationDate.set(value); }
  void setCancellationDate(NSDate* value) { _cancellationDate.set(value); }

  std::int64_t _quantity = 0;
  std::int64_t _webOrderLineItemID = 0;
  Ref<NSString> _productIdentifier;
  Ref<NSString> _transactionIdentifier;
  Ref<NSString> _originalTransactionIdentifier;
  Ref<NSDate> _purchaseDate;
  Ref<NSDate> _originalPurchaseDate;
  Ref<NSDate> _subscriptionExpirationDate;
  Ref<NSDate> _cancellationDate;
};
