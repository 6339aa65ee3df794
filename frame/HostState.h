#pragma once

#include <cstdint>

#include "frame/HostTypes.h"

// What the entry point learns about the host, kept until the process ends. No lock guards it.

inline HostResolver gResolver = nullptr;

// The host's version, such as 2013.04; 0.0 if it reports none.
inline double rbversion_rbversion = 0.0;

// The version of the class-definition records that goes with it, 9 to 13.
inline std::int64_t CurrentREALControlVersion = 0;
