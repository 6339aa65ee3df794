#include "platform/NSFileManager.h"

#include <sys/stat.h>

const NSFileManager* NSFileManager::defaultManager() {
  static constexpr NSFileManager manager;
  return &manager;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): Foundation's shape
bool NSFileManager::fileExistsAtPath(const NSString* path, bool* isDirectory) const {
  const char* name = path ? path->fileSystemRepresentation() : nullptr;
  struct stat status {};
  if (!name || stat(name, &status) != 0) return false;
  if (isDirectory) *isDirectory = S_ISDIR(status.st_mode);
  return true;
}
