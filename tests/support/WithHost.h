#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/Host.h"

using HostTest = std::function<void(standin::Host&)>;
using Names = std::vector<std::string>;

// Runs `test` in a fresh process with a new host and an open pool. A host reference that leaks or
// is released too often fails the test, and so does a host exception that it does not expect.
void withHost(const standin::Settings& settings, const HostTest& test);

// The class and message of the host exception that `call` meets, or "nothing". The call must have
// returned its empty result with it.
std::string raisedBy(const std::function<void()>& call);

// An interception that throws `error` the first time it runs.
template <class Error>
std::function<void()> throwing(Error error) {
  return [error, thrown = false]() mutable {
    if (std::exchange(thrown, true)) return;
    throw error;  // NOLINT(misc-throw-by-value-catch-by-reference): any kind
  };
}

// A replacement for an unlock service that does its work and then, the first time, throws `error`.
template <class Handle, class Error>
auto unlockingAndThrowing(Error error) {
  return [afterwards = throwing(error)](Handle* handle) {
    standin::Host::current().heap().unlock(handle);
    afterwards();
  };
}
