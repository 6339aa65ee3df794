#pragma once

#include <new>

#include "platform/NSException.h"

// No operation of this layer lets std::bad_alloc out, because its callers catch NSException alone.
// Whatever allocates runs under one of the two functions below.

[[noreturn]] inline void raiseOutOfMemory() { throw NSException("Out of memory."); }

template <class Operation>
auto raiseIfOutOfMemory(Operation operation) -> decltype(operation()) {
  try {
    return operation();
  } catch (const std::bad_alloc&) {
    raiseOutOfMemory();
  }
}

// For the operations that answer null, or false, when they fail.
template <class Operation>
auto nullIfOutOfMemory(Operation operation) noexcept -> decltype(operation()) {
  try {
    return raiseIfOutOfMemory(operation);
  } catch (const NSException&) {
    return {};
  }
}
