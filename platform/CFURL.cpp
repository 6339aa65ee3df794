/*
 * Builds file URLs from path text and hands each result over with one reference for the caller.
 */
#include "platform/CFURL.h"

#include <string>

namespace {

NSURL* createURL(std::string_view path) {
  Ref<NSURL> url = alloc<NSURL>();
  url->initFileURLWithPath(path);
  return url.detach();
}

}  // namespace

NSURL* CFURLCreateFromFSRef(const FSRef* ref) {
  const char* path = pathOfFSRef(*ref);
  return path ? nullIfOutOfMemory([=] { return createURL(path); }) : nullptr;
}

NSURL* CFURLCreateCopyAppendingPathComponent(const NSURL* url, const NSString* component) {
  return nullIfOutOfMemory([=] {
    std::string path(url->path()->contents());
    // Adds a separator only where one is lacking: "/a" and "b" give "/a/b", while "/" gives "/b".
    if (!path.ends_with('/')) path += '/';
    path += component->contents();
    return createURL(path);
  });
}

NSString* CFURLCopyFileSystemPath(const NSURL* url, CFURLPathStyle) {
  NSString* path = url->path();
  // The URL keeps its own path, so the caller gets an extra reference.
  return path->fileSystemRepresentation() ? retained(path).detach() : nullptr;
}
