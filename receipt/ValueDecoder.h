#pragma once

#include <cstdint>
#include <optional>

#include "platform/NSData.h"
#include "platform/NSDate.h"
#include "platform/NSString.h"
#include "receipt/Der.h"
#include "receipt/OpenSSLErrorScope.h"

// The value of most attributes is a DER element of its own. This decodes it, ignoring whatever
// follows it, and gives null or 0 for an element that is damaged or of another kind. `value` is not
// null. Keep one on the stack for the length of a walk.
class ValueDecoder {
 public:
  // A UTF8String. Autoreleased.
  NSString* text(const NSData* value) const;

  // An IA5String that holds an RFC 3339 date. Autoreleased.
  NSDate* date(const NSData* value) const;

  // An INTEGER that fits 64 bits. One of fewer than four octets is never negative: FF is 255.
  std::int64_t integer(const NSData* value) const;

 private:
  std::optional<Octets> innerContents(const NSData* value, int tag) const;
  Ref<NSString> innerString(const NSData* value, int tag, NSStringEncoding encoding) const;

  OpenSSLErrorScope _errors;
};
