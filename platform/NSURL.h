#pragma once

#include <string_view>

#include "platform/NSString.h"
#include "platform/Ref.h"

// An immutable file URL. It keeps its path as the file system has it, so nothing needs escaping.
class NSURL : public NSObject {
 public:
  // `path` is absolute.
  NSURL* initFileURLWithPath(std::string_view path) {
    _path = NSString::initWithFileSystemRepresentation(path);
    return this;
  }

  NSString* path() const { return _path.get(); }

 private:
  Ref<NSString> _path;
};
