// The host class AppReceiptZRQ: a receipt, and the two ways to load one.

#include <cstdint>
#include <iterator>

#include "frame/FolderItemURL.h"
#include "frame/HostDate.h"
#include "frame/HostMemoryBlock.h"
#include "frame/HostRef.h"
#include "frame/HostString.h"
#include "frame/PluginMain.h"
#include "frame/RaiseException.h"
#include "hostclasses/CocoaInit.h"
#include "hostclasses/Members.h"
#include "platform/CFURL.h"
#include "receipt/myAppReceipt.h"

namespace {

using std::int64_t;

REALobjectStruct* wrapReceipt(AppReceipt_ZRQ* receipt) {
  return receipt ? WrapModelObject(receipt, AppReceiptClass.name, AppReceiptClass) : nullptr;
}

// Autoreleased, or null.
const NSString* pathOf(REALfolderItemStruct* file) {
  const NSURL* url = Ref(CreateCFURLfromFolderItem(file)).autorelease();
  return url ? Ref(CFURLCopyFileSystemPath(url, kCFURLPOSIXPathStyle)).autorelease() : nullptr;
}

REALobjectStruct* bundleReceiptForFile(REALfolderItemStruct* file) {
  if (!file) {
    RaiseException("NilObjectException", "file is nil");
    return nullptr;
  }
  CocoaInit();
  return guarded([&]() -> REALobjectStruct* {
    const NSString* path = pathOf(file);
    if (!path) {
      RaiseException("NilObjectException", "folderitem is invalid.");
      return nullptr;
    }
    return wrapReceipt(AppReceipt_ZRQ::bundleReceiptForFile(path));
  });
}

REALobjectStruct* bundleReceipt() {
  CocoaInit();
  return guarded([] { return wrapReceipt(AppReceipt_ZRQ::bundleReceipt()); });
}

// A purchase for which the host makes no instance becomes a nil element, so the others keep their
// places.
void insertPurchases(const AppReceipt_ZRQ::PurchaseList& purchases, REALarrayStruct* array) {
  int64_t index = 0;
  for (const Ref<AppReceiptIAP_ZRQ>& purchase : purchases) {
    ObjectRef wrapped(WrapModelObject(purchase.get(), AppReceiptIAPClass.name, AppReceiptIAPClass));
    if (const auto insert = services::objectArrayInsertProc(array)) {
      insert(array, index, wrapped.get());
    }
    wrapped.unlock();
    ++index;
  }
}

// After a platform exception the result is the array as far as it got.
REALarrayStruct* inAppPurchases(REALobjectStruct* instance) {
  constexpr std::int32_t kArrayOfObjects = 4;
  ObjectRef array(services::createArray(kArrayOfObjects, /*upperBound=*/-1));
  if (!array) return nullptr;
  guarded([&] {
    const auto* receipt = static_cast<AppReceipt_ZRQ*>(ModelObjectSlot(instance, AppReceiptClass));
    if (const auto* purchases = receipt ? receipt->inAppPurchases() : nullptr) {
      insertPurchases(*purchases, array.get());
    }
  });
  return array.detach();
}

// An instance that the host's program makes itself holds no receipt, and reads as empty.
void Constructor(REALobjectStruct*) {}

REALstringStruct* bundleIdentifier(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::bundleIdentifier, NSStringRB);
}

REALstringStruct* appVersion(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::appVersion, NSStringRB);
}

REALstringStruct* originalAppVersion(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::originalAppVersion, NSStringRB);
}

_REALdate* expirationDate(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::expirationDate, NSDateRB);
}

_REALdate* creationDate(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::creationDate, NSDateRB);
}

_REALdate* transactionDate(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::transactionDate, NSDateRB);
}

_REALdate* purchaseDate(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::purchaseDate, NSDateRB);
}

REALmemoryBlockStruct* receiptHash(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::receiptHash, NSDataRB);
}

REALmemoryBlockStruct* opaqueValue(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::opaqueValue, NSDataRB);
}

REALmemoryBlockStruct* bundleIdentifierData(REALobjectStruct* instance, int64_t) {
  return readProperty(instance, AppReceiptClass, &AppReceipt_ZRQ::bundleIdentifierData, NSDataRB);
}

const HostPropertyRecord Properties[] = {
    readOnlyProperty("bundleIdentifier", "String", bundleIdentifier),
    readOnlyProperty("appVersion", "String", appVersion),
    readOnlyProperty("originalAppVersion", "String", originalAppVersion),
    readOnlyProperty("expirationDate", "Date", expirationDate),
    readOnlyProperty("creationDate", "Date", creationDate),
    readOnlyProperty("transactionDate", "Date", transactionDate),
    readOnlyProperty("purchaseDate", "Date", purchaseDate),
    readOnlyProperty("receiptHash", "Memoryblock", receiptHash),
    readOnlyProperty("opaqueValue", "Memoryblock", opaqueValue),
    readOnlyProperty("bundleIdentifierData", "Memoryblock", bundleIdentifierData),
};

const HostMethodRecord Methods[] = {
    method(inAppPurchases, "inAppPurchases as AppReceiptIAPZRQ()"),
    method(Constructor, "Constructor", kConstructorFlags),
};

const HostMethodRecord SharedMethods[] = {
    method(bundleReceiptForFile, "receiptForFile(file as folderitem) as AppReceiptZRQ"),
    method(bundleReceipt, "bundleReceipt as AppReceiptZRQ"),
    // Not meant to be called: it is there to name the exception companion's class to the host.
    method(bundleReceipt, "_Exceptions as NSExceptionZRQ"),
};

}  // namespace

constinit HostClassRecord AppReceiptClass = {
    .version = kNewestRecordVersion,
    .name = "AppReceiptZRQ",
    .dataSize = sizeof(void*),
    .constructor = AppReceiptConstructor,
    .destructor = AppReceiptDestructor,
    .properties = Properties,
    .propertyCount = std::ssize(Properties),
    .methods = Methods,
    .methodCount = std::ssize(Methods),
    .flags = kClassFlags,
    .sharedMethods = SharedMethods,
    .sharedMethodCount = std::ssize(SharedMethods),
};
