#pragma once

#include <cstdint>
#include <functional>

#include "platform/NSArray.h"
#include "platform/NSData.h"
#include "platform/NSDate.h"
#include "platform/NSString.h"
#include "platform/Ref.h"
#include "receipt/AppReceiptIAP.h"
#include "receipt/AttributeValue.h"

// A decoded App Store receipt, filled by its initialiser and never changed afterwards. A field that
// is absent or does not decode is null. The getters lend their values: retain what you keep.
//
// Bad input is never an error here, and no signature is checked. The only thing thrown is an
// NSException from the platform. Several threads may load at once.
class AppReceipt_ZRQ : public NSObject {
 public:
  using PurchaseList = NSArray<AppReceiptIAP_ZRQ>;

  // Pass a closure through std::ref: a copy of it might allocate, and std::bad_alloc must not
  // leave this layer.
  using AttributeCallback = std::function<void(const AttributeValue& value, std::int32_t type)>;

  // The running application's receipt, read anew and autoreleased; null if it has none.
  static AppReceipt_ZRQ* bundleReceipt();

  // The receipt in the file at `path`, read anew and autoreleased; null if there is none to read
  // or `path` is null.
  static AppReceipt_ZRQ* bundleReceiptForFile(const NSString* path);

  // The payload of the PKCS#7 signed-data in the file at `path`, autoreleased and possibly empty;
  // null if the file holds no such thing or `path` is null.
  static NSData* dataFromPCKS7Path(const NSString* path);

  // Calls back for each attribute of a DER attribute set, in order, until the buffer ends or is
  // malformed. The callback may start a walk of its own.
  static void enumerateASN1Attributes(const unsigned char* bytes, std::int64_t length,
                                      const AttributeCallback& callback);

  // The date that `text` names, autoreleased; null if it names none or is null.
  static NSDate* formatRFC3339String(const NSString* text);

  // `data` is the receipt's attribute set, and not null.
  AppReceipt_ZRQ* initWithASN1Data(const NSData* data);

  NSString* bundleIdentifier() const { return _bundleIdentifier.get(); }
  // The whole DER element that holds the identifier, header included, as the hash covers it.
  NSData* bundleIdentifierData() const { return _bundleIdentifierData.get(); }
  NSString* appVersion() const { return _appVersion.get(); }
  NSData* opaqueValue() const { return _opaqueValue.get(); }
  NSData* receiptHash() const { return _receiptHash.get(); }
  // In the receipt's order. Empty rather than null when there are none.
  PurchaseList* inAppPurchases() const { return _inAppPurchases.get(); }
  NSString* originalAppVersion() const { return _originalAppVersion.get(); }
  NSDate* expirationDate() const { return _expirationDate.get(); }
  NSDate* creationDate() const { return _creationDate.get(); }
  NSDate* transactionDate() const { return _transactionDate.get(); }
  NSDate* purchaseDate() const { return _purchaseDate.get(); }

 private:
  void dealloc() override;

  void takeAttribute(const AttributeValue& value, std::int32_t type, const ValueDecoder& decode,
                     NSMutableArray<AppReceiptIAP_ZRQ>& purchases);

  void setBundleIdentifier(NSString* value) { _bundleIdentifier.set(value); }
  void setOriginalAppVersion(NSString* value) { _originalAppVersion.set(value); }
  void setAppVersion(NSString* value) { _appVersion.set(value); }
  void setBundleIdentifierData(NSData* value) { _bundleIdentifierData.set(value); }
  void setOpaqueValue(NSData* value) { _opaqueValue.set(value); }
  void setReceiptHash(NSData* value) { _receiptHash.set(value); }
  void setInAppPurchases(PurchaseList* value) { _inAppPurchases.set(value); }
  void setExpirationDate(NSDate* value) { _expirationDate.set(value); }
  void setCreationDate(NSDate* value) { _creationDate.set(value); }
  void setTransactionDate(NSDate* value) { _transactionDate.set(value); }
  void setPurchaseDate(NSDate* value) { _purchaseDate.set(value); }

  Ref<NSString> _bundleIdentifier;
  Ref<NSString> _originalAppVersion;
  Ref<NSString> _appVersion;
  Ref<NSData> _bundleIdentifierData;
  Ref<NSData> _opaqueValue;
  Ref<NSData> _receiptHash;
  Ref<PurchaseList> _inAppPurchases;
  Ref<NSDate> _creationDate;
  Ref<NSDate> _expirationDate;
  Ref<NSDate> _transactionDate;
  Ref<NSDate> _purchaseDate;
};
