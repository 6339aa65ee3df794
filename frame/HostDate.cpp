/*
 * Splits a date into calendar fields and hands them to a new host Date. They go in together
 * through the host's six-integer constructor or, where the lookup finds none, one property at a
 * time. An owning reference gives the object back if the host throws on the way.
 */
#include "frame/HostDate.h"

#include "frame/HostRef.h"
#include "platform/NSCalendarDate.h"

namespace {

using std::int64_t;

// Initializers must keep this order, seconds before hours, though the host's constructor takes
// hours first.
struct DateFields {
  int64_t year, month, day, second, minute, hour;
};

bool fillByConstructor(_REALdate* date, const DateFields& fields) {
  using Constructor = void (*)(_REALdate*, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t);
  // The cast holds only while `Constructor` matches this declaration. Its defaults do not apply to
  // a call through a pointer, so all six values are passed.
  const auto constructor = reinterpret_cast<Constructor>(services::loadObjectMethod(
      date,
      "Constructor(Year as Integer, Month as Integer = 1, Day as Integer = 1, "
      "hour as Integer = 0, minute as Integer = 0, second as Integer = 0)"));
  if (!constructor) return false;
  constructor(date, fields.year, fields.month, fields.day, fields.hour, fields.minute,
              fields.second);
  return true;
}

void fillByProperties(_REALdate* date, const DateFields& fields) {
  // Start from a day that every month has, so no intermediate date rolls over.
  services::setPropValueInteger(date, "Month", 7);
  // July went first because its 31 days can hold whatever day the object started with.
  services::setPropValueInteger(date, "Day", 7);

  // The day follows its year and month: on the way to 29 February 2024 the object passes 7 July
  // and 7 February 2024.
  services::setPropValueInteger(date, "Year", fields.year);
  services::setPropValueInteger(date, "Month", fields.month);
  services::setPropValueInteger(date, "Day", fields.day);
  services::setPropValueInteger(date, "Hour", fields.hour);
  services::setPropValueInteger(date, "Minute", fields.minute);
  services::setPropValueInteger(date, "Second", fields.second);
}

}  // namespace

_REALdate* NSDateRB(const NSDate* date) {
  if (!date) return nullptr;
  const NSCalendarDate* local =
      alloc<NSCalendarDate>().autorelease()->initWithTimeIntervalSinceReferenceDate(
          date->timeIntervalSinceReferenceDate());
  if (!local) return nullptr;
  const DateFields fields{.year = local->yearOfCommonEra(),
                          .month = local->monthOfYear(),
                          .day = local->dayOfMonth(),
                          .second = local->secondOfMinute(),
                          .minute = local->minuteOfHour(),
                          .hour = local->hourOfDay()};

  ObjectRef result(services::newInstance("Date"));
  // Without a new object both ways of filling are skipped, and the answer is null.
  if (result && !fillByConstructor(result.get(), fields)) fillByProperties(result.get(), fields);
  return result.detach();
}
