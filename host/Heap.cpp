#include "host/Heap.h"

namespace standin {

// One at a time, here and in unlock: an object that ends may unlock others, so it leaves the map
// before it is destroyed.
Heap::~Heap() {
  while (!_live.empty()) _live.extract(_live.begin());
}

Reference Heap::adopt(void* handle) { return {this, handle}; }

Reference Heap::share(void* handle) {
  if (handle) lock(handle);
  return adopt(handle);
}

void Heap::lock(const void* handle) {
  if (const auto entry = _live.find(handle); entry == _live.end()) {
    _faults.emplace_back("locked an object that is not alive");
  } else {
    ++entry->second.references;
  }
}

void Heap::unlock(const void* handle) {
  if (const auto entry = _live.find(handle); entry == _live.end()) {
    _faults.emplace_back("unlocked an object that is not alive");
  } else if (--entry->second.references == 0) {
    _live.extract(entry);
  }
}

// Recorded as well as thrown, because the plug-in may catch it.
void Heap::failOnBadHandle() {
  throw std::logic_error(_faults.emplace_back("used a handle that is dead or of the wrong kind"));
}

std::vector<std::string> Heap::faultsAndLeaks() const {
  std::vector<std::string> report = _faults;
  for (const auto& [handle, entry] : _live) {
    report.push_back("leaked a " + entry.object->className());
  }
  return report;
}

}  // namespace standin
