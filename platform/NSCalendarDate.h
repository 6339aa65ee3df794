#pragma once

#include <cstdint>
#include <ctime>

#include "platform/NSObject.h"

// A point in time, to the second, as the calendar and clock of the process's time zone show it.
class NSCalendarDate : public NSObject {
 public:
  // Null if the calendar does not reach that far.
  NSCalendarDate* initWithTimeIntervalSinceReferenceDate(double seconds);

  std::int64_t yearOfCommonEra() const { return std::int64_t{_fields.tm_year} + 1900; }
  std::int64_t monthOfYear() const { return _fields.tm_mon + 1; }
  std::int64_t dayOfMonth() const { return _fields.tm_mday; }
  std::int64_t hourOfDay() const { return _fields.tm_hour; }
  std::int64_t minuteOfHour() const { return _fields.tm_min; }
  std::int64_t secondOfMinute() const { return _fields.tm_sec; }

 private:
  std::tm _fields{};
};
