#pragma once

#include <cstddef>
#include <string_view>

#include "platform/NSObject.h"

// An immutable run of bytes.
class NSData : public NSObject {
 public:
  // A copy of the bytes, autoreleased. `bytes` may be null when `length` is 0.
  static NSData* dataWithBytes(const void* bytes, std::size_t length);

  // Null when there are none.
  const unsigned char* bytes() const {
    const std::string_view all = contents();
    return all.empty() ? nullptr : reinterpret_cast<const unsigned char*>(all.data());
  }

  std::size_t length() const { return contents().size(); }

 private:
  virtual std::string_view contents() const = 0;
};
