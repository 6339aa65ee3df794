/*
 * Hands a caught platform exception to the host: as the companion's object where that selector
 * exists, else as a RuntimeException. If the companion answers null, nothing is raised.
 */
#include "hostclasses/Guard.h"

#include "frame/HostRef.h"
#include "frame/RaiseException.h"
#include "hostclasses/ExceptionCompanion.h"

void ConvertNSException(const NSException& exception) {
  if (!NSException::respondsToSelector(NewNSExceptionZRQ)) {
    RaiseException("RuntimeException", exception.reason());
  } else if (ObjectRef converted{NSException::performSelector(NewNSExceptionZRQ, exception)}) {
    services::raiseException(converted.get());
    converted.unlock();
  }
}
