// Feeds each input to the decoder as a payload and to the loader as a file. Besides what the
// sanitizers find, any change to OpenSSL's error queue is a failure.

#include <openssl/err.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/AutoreleasePool.h"
#include "receipt/myAppReceipt.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// The file lives in memory, and each call overwrites it.
Ref<NSString> pathOfFileWith(const std::uint8_t* bytes, std::size_t size) {
  static const int file = memfd_create("receipt", 0);
  require(ftruncate(file, 0) == 0 && pwrite(file, bytes, size, 0) == static_cast<ssize_t>(size));
  return NSString::initWithFileSystemRepresentation("/proc/self/fd/" + std::to_string(file));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size % 2) ERR_raise(ERR_LIB_USER, 1);
  const unsigned long hostsError = ERR_peek_error();

  const AutoreleasePool pool;
  const NSData* payload = NSData::dataWithBytes(bytes, size);
  require(alloc<AppReceipt_ZRQ>()->initWithASN1Data(payload)->inAppPurchases() != nullptr);
  AppReceipt_ZRQ::bundleReceiptForFile(pathOfFileWith(bytes, size).get());

  require(ERR_get_error() == hostsError && ERR_peek_error() == 0);
  return 0;
}
