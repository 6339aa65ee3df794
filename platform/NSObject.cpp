#include "platform/NSObject.h"

#include "platform/NSException.h"

void NSObject::release() {
  // Nobody can race with the only holder, which spares most objects the atomic write.
  if (_references.load(std::memory_order_acquire) == 1 ||
      _references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    dealloc();
  }
}

void NSObject::dealloc() { delete this; }

void CFRelease(NSObject* object) noexcept {
  try {
    object->release();
  } catch (const NSException&) {
    // There is nobody to report to. A caller who can report uses release().
  }
}
