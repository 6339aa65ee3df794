#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/NSData.h"
#include "platform/NSDate.h"
#include "platform/NSString.h"

// Between platform objects, which come autoreleased, and values that a test can write and print.

constexpr std::int64_t kUnixTimeOfReferenceDate = 978307200;

inline NSString* stringWith(std::string_view bytes) {
  return NSString::initWithFileSystemRepresentation(bytes).autorelease();
}

inline NSData* dataWith(std::string_view bytes) {
  return NSData::dataWithBytes(bytes.data(), bytes.size());
}

inline NSDate* dateAt(std::int64_t unixTime) {
  return NSDate::dateWithTimeIntervalSinceReferenceDate(
      static_cast<double>(unixTime - kUnixTimeOfReferenceDate));
}

inline std::optional<std::string> valueOf(const NSString* string) {
  if (!string) return std::nullopt;
  return std::string(string->contents());
}

inline std::optional<std::string> valueOf(const NSData* data) {
  if (!data) return std::nullopt;
  return std::string(data->bytes(), data->bytes() + data->length());
}

inline std::optional<std::int64_t> valueOf(const NSDate* date) {
  if (!date) return std::nullopt;
  return static_cast<std::int64_t>(date->timeIntervalSinceReferenceDate()) +
         kUnixTimeOfReferenceDate;
}
