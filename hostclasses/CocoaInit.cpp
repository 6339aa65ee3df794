#include "hostclasses/CocoaInit.h"

#include "hostclasses/ExceptionCompanion.h"
#include "hostclasses/IdentityMap.h"

namespace {

// A plain flag, set before the work, because the companion may throw or call back into us:
// std::call_once and local statics would try again after the one and hang on the other.
bool CocoaInited = false;

}  // namespace

void CocoaInit() {
  if (CocoaInited) return;
  CocoaInited = true;

  if (!instances && NSException::respondsToSelector(GetInstancesDictionaryZRQ)) {
    instances = NSException::performSelector(GetInstancesDictionaryZRQ);
  }

  static constinit bool ExceptionsInitialized = false;
  if (!ExceptionsInitialized && NSException::respondsToSelector(PrepareNSExceptionZRQ)) {
    NSException::performSelector(PrepareNSExceptionZRQ);
    ExceptionsInitialized = true;
  }
}
