// The host class AppReceiptIAPZRQ: one in-app purchase.

#include <cstdint>
#include <iterator>

#include "frame/HostDate.h"
#include "frame/HostString.h"
#include "frame/PluginMain.h"
#include "frame/RaiseException.h"
#include "hostclasses/IdentityMap.h"
#include "hostclasses/Members.h"
#include "receipt/AppReceiptIAP.h"

namespace {

using std::int64_t;

// Gives an instance that the host's program makes itself an empty record.
void Constructor(REALobjectStruct* instance) {
  NSObject*& slot = ModelObjectSlot(instance, AppReceiptIAPClass);
  if (slot) {
    RaiseException("UnsupportedOperationException",
                   "Constructor called too often. Object is already initialized.");
    return;
  }
  guarded([&] {
    Ref<AppReceiptIAP_ZRQ> record = alloc<AppReceiptIAP_ZRQ>();
    if (!record->init()) return;
    slot = record.detach();
    rememberInstance(slot, instance);
  });
}

REALstringStruct* productIdentifier(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptIAPClass, &AppReceiptIAP_ZRQ::productIdentifier,
                      NSStringRB);
}

REALstringStruct* transactionIdentifier(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptIAPClass, &AppReceiptIAP_ZRQ::transactionIdentifier,
                      NSStringRB);
}

int64_t quantity(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptIAPClass, &AppReceiptIAP_ZRQ::quantity);
}

int64_t webOrderLineItemID(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptIAPClass, &AppReceiptIAP_ZRQ::webOrderLineItemID);
}

REALstringStruct* originalTransactionIdentifier(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptIAPClass,
                      &AppReceiptIAP_ZRQ::originalTransactionIdentifier, NSStringRB);
}

_REALdate* purchaseDate(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptIAPClass, &AppReceiptIAP_ZRQ::purchaseDate, NSDateRB);
}

_REALdate* originalPurchaseDate(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptIAPClass, &AppReceiptIAP_ZRQ::originalPurchaseDate,
                      NSDateRB);
}

_REALdate* subscriptionExpirationDate(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptIAPClass, &AppReceiptIAP_ZRQ::subscriptionExpirationDate,
                      NSDateRB);
}

_REALdate* cancellationDate(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptIAPClass, &AppReceiptIAP_ZRQ::cancellationDate, NSDateRB);
}

const HostPropertyRecord Properties[] = {
    readOnlyProperty("productIdentifier", "String", productIdentifier),
    readOnlyProperty("transactionIdentifier", "String", transactionIdentifier),
    readOnlyProperty("quantity", "Integer", quantity),
    readOnlyProperty("webOrderLineItemID", "Integer", webOrderLineItemID),
    readOnlyProperty("originalTransactionIdentifier", "String", originalTransactionIdentifier),
    readOnlyProperty("purchaseDate", "Date", purchaseDate),
    readOnlyProperty("originalPurchaseDate", "Date", originalPurchaseDate),
    readOnlyProperty("subscriptionExpirationDate", "Date", subscriptionExpirationDate),
    readOnlyProperty("cancellationDate", "Date", cancellationDate),
};

const HostMethodRecord Methods[] = {
    method(Constructor, "Constructor", kConstructorFlags),
};

}  // namespace

constinit HostClassRecord AppReceiptIAPClass = {
    .version = kNewestRecordVersion,
    .name = "AppReceiptIAPZRQ",
    .dataSize = sizeof(void*),
    .constructor = AppReceiptIAPConstructor,
    .destructor = AppReceiptIAPDestructor,
    .properties = Properties,
    .propertyCount = std::ssize(Properties),
    .methods = Methods,
    .methodCount = std::ssize(Methods),
    .flags = kClassFlags,
};
