#pragma once

#include "platform/NSString.h"

// Answers questions about the file system, on any thread.
class NSFileManager {
 public:
  // It lives as long as the process.
  static const NSFileManager* defaultManager();

  // Whether a file or a folder is at `path`, following links. False for a null path.
  bool fileExistsAtPath(const NSString* path) const;
};
