#include "platform/NSCalendarDate.h"

#include <cmath>

#include "platform/NSDate.h"

NSCalendarDate* NSCalendarDate::initWithTimeIntervalSinceReferenceDate(double seconds) {
  constexpr double kWellWithinTimeT = 0x1p62;
  if (!(std::abs(seconds) < kWellWithinTimeT)) return nullptr;
  const std::time_t unixTime = static_cast<std::time_t>(std::floor(seconds)) +
                               NSDate::kReferenceDate.time_since_epoch().count();
  tzset();  // By itself, localtime_r need not notice that the time zone has changed.
  return localtime_r(&unixTime, &_fields) ? this : nullptr;
}
