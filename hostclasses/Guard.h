#pragma once

#include "platform/NSException.h"

// Raises the host exception that the companion makes of `exception`, if it makes one. Without a
// companion that can, it raises a "RuntimeException" with the exception's reason.
void ConvertNSException(const NSException& exception);

// Runs `body`. A platform exception becomes a host exception, and the result is then null or 0.
// Exceptions of any other kind pass.
template <class Body>
auto guarded(Body body) -> decltype(body()) {
  try {
    return body();
  } catch (const NSException& exception) {
    ConvertNSException(exception);
    return decltype(body())();
  }
}
