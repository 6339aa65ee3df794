#pragma once

#include "frame/HostTypes.h"
#include "platform/NSData.h"

// A new host "MemoryBlock" with a copy of the bytes and one reference for the caller. Null for null
// or empty data. When the host cannot make the block it raises "OutOfMemoryException" and gives
// null.
REALmemoryBlockStruct* NSDataRB(const NSData* data);
