#pragma once

#include "frame/HostState.h"
#include "tests/support/WithHost.h"

// As withHost, for tests that link the frame directly and so stand in for the entry point.
inline void withFrame(double hostVersion, const HostTest& test) {
  withHost({.version = hostVersion}, [&](standin::Host& host) {
    gResolver = standin::Host::resolve;
    rbversion_rbversion = hostVersion;
    host.services().startRecording();
    test(host);
  });
}

inline void withFrame(const HostTest& test) { withFrame(standin::Settings().version, test); }
