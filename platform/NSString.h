#pragma once

#include <cstddef>
#include <string_view>

#include "platform/Ref.h"

enum NSStringEncoding { NSASCIIStringEncoding = 1, NSUTF8StringEncoding = 4 };

// An immutable text or path.
class NSString : public NSObject {
 public:
  // The text that the bytes spell, or null if they are not valid in the encoding. The size of a
  // string depends on its text, so the initialisers of this class allocate as well.
  static Ref<NSString> initWithBytes(const void* bytes, std::size_t length,
                                     NSStringEncoding encoding);

  // A path with exactly these bytes: the file system does not insist on UTF-8.
  static Ref<NSString> initWithFileSystemRepresentation(std::string_view path);

  // The stored bytes, with a NUL after them: valid UTF-8, unless they came from the file system.
  virtual std::string_view contents() const = 0;

  // The same path, autoreleased, with a leading tilde expanded and without redundant separators and
  // "." components. ".." stays: collapsed across a symbolic link, it would name another file.
  NSString* stringByStandardizingPath() const;

  // The path for the C library, valid as long as this string. Null if it contains a NUL, which
  // would cut it short to the name of another file.
  const char* fileSystemRepresentation() const;
};
