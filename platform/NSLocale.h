#pragma once

#include <string_view>

#include "platform/NSObject.h"

// The conventions by which dates are read.
class NSLocale : public NSObject {
 public:
  // Null for any identifier but "en_US_POSIX" (ASCII digits, Gregorian calendar), the one locale
  // that this layer has.
  NSLocale* initWithLocaleIdentifier(std::string_view identifier) {
    return identifier == "en_US_POSIX" ? this : nullptr;
  }
};
