/*
 * Answers whether a path exists by asking access() through one constant, stateless instance. A
 * path that contains a NUL counts as absent.
 */
#include "platform/NSFileManager.h"

#include <unistd.h>

const NSFileManager* NSFileManager::defaultManager() {
  static constexpr NSFileManager manager;
  return &manager;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): Foundation's shape
bool NSFileManager::fileExistsAtPath(const NSString* path) const {
  const char* name = path ? path->fileSystemRepresentation() : nullptr;
  return name && access(name, F_OK) == 0;
}
