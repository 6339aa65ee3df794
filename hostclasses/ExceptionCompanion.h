#pragma once

#include "frame/HostTypes.h"
#include "platform/CFDictionary.h"
#include "platform/NSException.h"

// The exception companion is another plug-in in the same host. It adds these class methods to
// NSException. It may be absent, or offer only some of them.

// The process-wide identity map, or null. It stays the companion's.
constexpr Selector<CFMutableDictionary*()> GetInstancesDictionaryZRQ{"GetInstancesDictionaryZRQ"};

// Readies the companion's exception support. Called at most once.
constexpr Selector<void()> PrepareNSExceptionZRQ{"PrepareNSExceptionZRQ"};

// A host exception that stands for a platform exception, with one reference for the caller, or
// null.
constexpr Selector<REALobjectStruct*(const NSException&)> NewNSExceptionZRQ{"NewNSExceptionZRQ:"};
