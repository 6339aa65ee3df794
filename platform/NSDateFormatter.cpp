/*
 * Parses text by a date pattern into an NSDate. The parser walks the pattern and eats matching
 * text from the front, collecting fields and a zone offset, which instant() joins into one UTC
 * time. Any mismatch ends the parse, and the caller gets null.
 */
#include "platform/NSDateFormatter.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

using namespace std::chrono;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One parse of one text. Each `take` consumes what it matches.
class DateParser {
 public:
  explicit DateParser(std::string_view text) : _rest(text) {}

  std::optional<sys_seconds> parse(std::string_view pattern) {
    bool quoted = false;
    while (!pattern.empty()) {
      const char symbol = pattern.front();
      std::size_t width = 1;
      if (symbol == '\'') {
        // The quote itself matches no text; it only switches whether letters are literals.
        quoted = !quoted;
      } else if (quoted || !isLetter(symbol)) {
        if (!take(symbol)) return std::nullopt;
      } else {
        // A run of one letter is one field, and its length is the number of digits: "yyyy-MM"
        // gives 4 for the year. For a run that ends the pattern the search finds nothing, and min
        // cuts the width to what is left.
        width = std::min(pattern.find_first_not_of(symbol), pattern.size());
        if (!takeField(symbol, width)) return std::nullopt;
      }
      pattern.remove_prefix(width);
    }
    // Text left over after the pattern is a failure, not ignored.
    return _rest.empty() ? instant() : std::nullopt;
  }

 private:
  bool take(char literal) {
    if (!_rest.starts_with(literal)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  bool takeNumber(std::size_t digits, int lowest, int highest, int& number) {
    // At most four digits, so the value stays within 9999 and cannot overflow. Exactly this many
    // are read: "7" does not match "dd".
    if (digits > 4 || digits > _rest.size()) return false;
    int value = 0;
    for (const char digit : _rest.substr(0, digits)) {
      if (digit < '0' || digit > '9') return false;
      value = value * 10 + (digit - '0');
    }
    _rest.remove_prefix(digits);
    number = value;
    return value >= lowest && value <= highest;
  }

  bool takeZone() {
    if (take('Z')) return true;
    const bool west = take('-');
    if (!west && !take('+')) return false;
    int zoneHours = 0;
    int zoneMinutes = 0;
    if (!takeNumber(2, 0, 23, zoneHours)) return false;
    // The result is ignored because the colon is optional: "+0200" and "+02:00" mean the same.
    take(':');
    if (!takeNumber(2, 0, 59, zoneMinutes)) return false;
    // East is positive: "-0830" becomes -510 minutes.
    _offset = (hours(zoneHours) + minutes(zoneMinutes)) * (west ? -1 : 1);
    return true;
  }

  bool takeField(char letter, std::size_t width) {
    switch (letter) {
      case 'y': return takeNumber(width, 1, 9999, _year);
      case 'M': return takeNumber(width, 1, 12, _month);
      case 'd': return takeNumber(width, 1, 31, _day);
      case 'H': return takeNumber(width, 0, 23, _hour);
      case 'm': return takeNumber(width, 0, 59, _minute);
      case 's': return takeNumber(width, 0, 59, _second);
      // The zone has its own layout, so the width of the run plays no part.
      case 'Z': return takeZone();
      default: return false;
    }
  }

  std::optional<sys_seconds> instant() const {
    // The field check lets day 31 through for every month; this one knows the calendar and refuses
    // 30 February.
    const year_month_day date = year(_year) / _month / _day;
    if (!date.ok()) return std::nullopt;
    // Subtracting the offset turns local time into UTC: 12:00 at +02:00 becomes 10:00, and at
    // -08:30 it becomes 20:30.
    return sys_days(date) + hours(_hour) + minutes(_minute) + seconds(_second) - _offset;
  }

  std::string_view _rest;
  // Fields that the pattern does not mention keep these defaults, so "HH:mm" alone gives a time on
  // 1 January 1970, in UTC.
  int _year = 1970;
  int _month = 1;
  int _day = 1;
  int _hour = 0;
  int _minute = 0;
  int _second = 0;
  minutes _offset{0};
};

}  // namespace

void NSDateFormatter::setDateFormat(std::string_view pattern) {
  raiseIfOutOfMemory([&] { _pattern = pattern; });
}

NSDate* NSDateFormatter::dateFromString(const NSString* text) const {
  // Without a locale nothing is parsed, whatever the text.
  if (!text || !_locale) return nullptr;
  const std::optional<sys_seconds> instant = DateParser(text->contents()).parse(_pattern);
  if (!instant) return nullptr;
  // Rebases from 1970 to 2001 and widens whole seconds to double: midnight UTC on 2 January 2001
  // gives 86400.
  const duration<double> interval = *instant - NSDate::kReferenceDate;
  return NSDate::dateWithTimeIntervalSinceReferenceDate(interval.count());
}
