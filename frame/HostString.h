#pragma once

#include "frame/HostTypes.h"
#include "platform/NSString.h"

// A new host string in UTF-8, with one reference for the caller, of the text up to its first NUL.
// Null for a null or empty string, and for one that cannot be converted.
REALstringStruct* NSStringRB(const NSString* string);
