#pragma once

#include "frame/HostTypes.h"
#include "platform/NSDate.h"

// A new host "Date" in local time, with one reference for the caller. Null for a null date, and
// when the host makes none.
_REALdate* NSDateRB(const NSDate* date);
