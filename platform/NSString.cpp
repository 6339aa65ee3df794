/*
 * Makes strings by copying the given bytes through TerminatedString; only bytes that come with an
 * encoding are checked first.
 */
#include "platform/NSString.h"

#include "platform/InlineStorage.h"
#include "platform/Unicode.h"

using TerminatedString = InlineStorage<NSString, 1>;

Ref<NSString> NSString::initWithBytes(const void* bytes, std::size_t length,
                                      NSStringEncoding encoding) {
  const std::string_view text(static_cast<const char*>(bytes), length);
  // Any encoding but ASCII is checked as UTF-8. Empty input passes either check.
  const bool valid =
      encoding == NSASCIIStringEncoding ? unicode::isASCII(text) : unicode::isValidUTF8(text);
  return valid ? TerminatedString::copyOf(text) : Ref<NSString>();
}

Ref<NSString> NSString::initWithFileSystemRepresentation(std::string_view path) {
  return TerminatedString::copyOf(path);
}
