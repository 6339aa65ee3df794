/*
 * Keeps a point in time as a count of seconds from the reference date, which other date code uses
 * to convert to and from Unix time.
 */
#pragma once

#include <chrono>

#include "platform/Ref.h"

// An immutable point in time.
class NSDate : public NSObject {
 public:
  // 2001-01-01 00:00:00 UTC.
  static constexpr std::chrono::sys_seconds kReferenceDate =
      std::chrono::sys_days(std::chrono::year(2001) / 1 / 1);

  // Autoreleased.
  static NSDate* dateWithTimeIntervalSinceReferenceDate(double seconds) {
    Ref<NSDate> date = alloc<NSDate>();
    date->_seconds = seconds;
    return date.autorelease();
  }

  double timeIntervalSinceReferenceDate() const { return _seconds; }

 private:
  // Negative before 2001; fractions are kept.
  double _seconds = 0;
};
