#pragma once

#include <string>
#include <string_view>

#include "platform/NSDate.h"
#include "platform/NSLocale.h"
#include "platform/NSString.h"
#include "platform/Ref.h"

// Reads dates by a pattern. Once it is set up, any number of threads may parse at the same time.
class NSDateFormatter : public NSObject {
 public:
  // Without a locale no text parses.
  void setLocale(NSLocale* locale) { _locale.set(locale); }

  // A Unicode date pattern of literals, quoted where they are letters, and these fields:
  //   y M d H m s   a number of exactly as many digits as the letter is repeated, at most four
  //   Z             the zone: Z, ±hhmm or ±hh:mm
  void setDateFormat(std::string_view pattern);

  // The date, autoreleased. Null unless the whole of `text`, which may be null, matches the pattern
  // and every field is in range.
  NSDate* dateFromString(const NSString* text) const;

 private:
  Ref<NSLocale> _locale;
  std::string _pattern;
};
