#include "platform/FSRef.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "platform/NeverDestroyed.h"
#include "platform/OutOfMemory.h"

namespace {

// A path does not fit an FSRef, so it is kept here, once, and the FSRef holds its key. Keys are
// hashes rather than a count, so that stray bytes are not mistaken for one.
class PathTable {
 public:
  using Key = std::size_t;

  static PathTable& shared() {
    static NeverDestroyed<PathTable> table;
    return table.value;
  }

  Key keyOf(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    Key key = std::hash<std::string>()(path);
    while (_paths.try_emplace(key, path).first->second != path) ++key;
    return key;
  }

  const char* pathOf(Key key) {
    const std::scoped_lock lock(_mutex);
    const auto entry = _paths.find(key);
    return entry == _paths.end() ? nullptr : entry->second.c_str();
  }

 private:
  std::mutex _mutex;
  std::map<Key, std::string> _paths;
};

}  // namespace

bool FSRefFromPath(const char* path, FSRef* ref) {
  return nullIfOutOfMemory([=] {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error || !std::filesystem::exists(absolute, error)) return false;
    const PathTable::Key key = PathTable::shared().keyOf(absolute.native());
    *ref = {};
    std::memcpy(ref->opaque, &key, sizeof key);
    return true;
  });
}

const char* pathOfFSRef(const FSRef& ref) {
  PathTable::Key key = 0;
  std::memcpy(&key, ref.opaque, sizeof key);
  return PathTable::shared().pathOf(key);
}
