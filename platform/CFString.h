#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/NSString.h"

// CoreFoundation's view of strings: the same objects, with lengths in UTF-16 units. No argument
// may be null. A function that creates a string answers null when memory runs out.

enum CFStringEncoding : std::uint32_t { kCFStringEncodingUTF8 = 0x08000100 };
enum CFStringNormalizationForm { kCFStringNormalizationFormD = 0 };

class NSMutableString : public NSString {
 public:
  std::string_view contents() const override { return _contents; }
  void setContents(std::string contents) noexcept { _contents = std::move(contents); }

 private:
  std::string _contents;
};

std::int64_t CFStringGetLength(const NSString* string);

// Writes the text and a NUL. False if they need more than `capacity` bytes, or if the string is a
// path that is no valid text.
bool CFStringGetCString(const NSString* string, char* buffer, std::int64_t capacity,
                        CFStringEncoding);

// Null too if a surrogate lacks its partner.
NSString* CFStringCreateWithCharacters(const char16_t* units, std::int64_t count);

NSMutableString* CFStringCreateMutableCopy(const NSString* string);

void CFStringNormalize(NSMutableString* string, CFStringNormalizationForm);
