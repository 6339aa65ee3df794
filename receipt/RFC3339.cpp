#include "platform/DispatchOnce.h"
#include "platform/NSDateFormatter.h"
#include "receipt/myAppReceipt.h"

namespace {

Ref<NSDateFormatter> makeFormatter() {
  Ref<NSDateFormatter> formatter = alloc<NSDateFormatter>();
  formatter->setLocale(alloc<NSLocale>()->initWithLocaleIdentifier("en_US_POSIX"));
  formatter->setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ");
  return formatter;
}

}  // namespace

NSDate* AppReceipt_ZRQ::formatRFC3339String(const NSString* text) {
  // Never released, so a thread that is still parsing while the process exits comes to no harm.
  static const NSDateFormatter* formatter = nullptr;
  static dispatch_once_t once;
  dispatch_once(&once, [] { formatter = makeFormatter().detach(); });
  return formatter->dateFromString(text);
}
