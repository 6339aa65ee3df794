#include <openssl/objects.h>
#include <openssl/pkcs7.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>

#include "platform/NSBundle.h"
#include "platform/NSFileManager.h"
#include "receipt/OpenSSLErrorScope.h"
#include "receipt/SetAsideErrors.h"
#include "receipt/myAppReceipt.h"

namespace {

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
  void operator()(PKCS7* container) const { PKCS7_free(container); }
};

using File = std::unique_ptr<std::FILE, Closer>;
using Container = std::unique_ptr<PKCS7, Closer>;

Container readContainer(const char* path) {
  const File file(std::fopen(path, "rb"));
  if (!file) return nullptr;
  const SetAsideErrors hostsErrors;  // A failed read raises errors for every level of nesting.
  const OpenSSLErrorScope errors;
  return Container(d2i_PKCS7_fp(file.get(), nullptr));
}

// Which member of the union `d` is valid depends on the type, and each content is optional.
const ASN1_OCTET_STRING* payloadOf(const PKCS7& container) {
  if (OBJ_obj2nid(container.type) != NID_pkcs7_signed || !container.d.sign) return nullptr;
  const PKCS7* content = container.d.sign->contents;
  if (!content || OBJ_obj2nid(content->type) != NID_pkcs7_data) return nullptr;
  return content->d.data;
}

}  // namespace

AppReceipt_ZRQ* AppReceipt_ZRQ::bundleReceipt() {
  const NSURL* url = NSBundle::mainBundle()->appStoreReceiptURL();
  return bundleReceiptForFile(url ? url->path() : nullptr);
}

AppReceipt_ZRQ* AppReceipt_ZRQ::bundleReceiptForFile(const NSString* path) {
  if (!NSFileManager::defaultManager()->fileExistsAtPath(path)) return nullptr;
  const NSData* payload = dataFromPCKS7Path(path);
  if (!payload) return nullptr;
  // Into the pool ahead of its values, so that the drain frees them all in one sweep.
  return alloc<AppReceipt_ZRQ>().autorelease()->initWithASN1Data(payload);
}

NSData* AppReceipt_ZRQ::dataFromPCKS7Path(const NSString* path) {
  const char* name = path ? path->stringByStandardizingPath()->fileSystemRepresentation() : nullptr;
  if (!name) return nullptr;
  const Container container = readContainer(name);
  const ASN1_OCTET_STRING* payload = container ? payloadOf(*container) : nullptr;
  if (!payload) return nullptr;
  return NSData::dataWithBytes(payload->data, payload->length);
}
