#pragma once

#include <cstdint>

#include "frame/HostTypes.h"

// A new host string, with one reference for the caller, from `length` bytes in the given encoding.
// UTF-16 and UTF-32 come out as UTF-8; other text keeps its bytes. Null for null `data`, for a
// length outside 1 to 0x7fffffff, and when the host cannot build it. A C++ exception from the host
// is raised as a host exception, and gives null too.
REALstringStruct* REALBuildUnicodeString(const void* data, std::int64_t length,
                                         std::uint32_t encoding);
