#include "platform/AutoreleasePool.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Ref.h"

namespace {

// The pools of one thread, as a stack of pages. A pool is known by the number of its first page.
class PoolStack {
 public:
  std::size_t open() {
    _top = nullptr;
    return _pages.size();
  }

  void add(Ref<NSObject>&& reference) {
    if (!_top || _top->size() == _top->capacity()) addPage();
    _top->push_back(std::move(reference));
  }

  // Oldest first and page by page: the heap is then freed front to back, and malloc merges the
  // pieces while they are still in the cache. That halves the time that a large drain takes.
  void drain(std::size_t firstPage) {
    for (std::size_t page = firstPage; page < _pages.size(); ++page) {
      // Off the stack before it is released, since a dealloc may autorelease in turn.
      _top = nullptr;
      const Page released = std::move(_pages[page]);
    }
    _pages.resize(firstPage);
    _top = nullptr;
  }

 private:
  using Page = std::vector<Ref<NSObject>>;
  static constexpr std::size_t kFirstPageSize = 16;
  static constexpr std::size_t kLargestPageSize = 8192;

  void addPage() {
    Page page;
    page.reserve(_top ? std::min(2 * _top->size(), kLargestPageSize) : kFirstPageSize);
    _top = &_pages.emplace_back(std::move(page));
  }

  std::vector<Page> _pages;
  Page* _top = nullptr;  // The last page, if it belongs to the innermost pool.
};

void endOfThread(void* pools) {
  const std::unique_ptr<PoolStack> ending(static_cast<PoolStack*>(pools));
  ending->drain(0);
}

// A key rather than a thread_local. Its destructor runs after those of all thread_local objects,
// and again if anything autoreleases meanwhile; and reading it never allocates.
pthread_key_t poolsKey;
const bool hasPoolsKey = pthread_key_create(&poolsKey, endOfThread) == 0;

// Null until the thread first autoreleases.
PoolStack* threadPools() {
  return hasPoolsKey ? static_cast<PoolStack*>(pthread_getspecific(poolsKey)) : nullptr;
}

PoolStack* makeThreadPools() {
  auto pools = std::make_unique<PoolStack>();
  if (!hasPoolsKey || pthread_setspecific(poolsKey, pools.get()) != 0) raiseOutOfMemory();
  return pools.release();
}

}  // namespace

void NSObject::autorelease() {
  Ref<NSObject> reference(this);
  raiseIfOutOfMemory([&] {
    PoolStack* pools = threadPools();
    (pools ? pools : makeThreadPools())->add(std::move(reference));
  });
}

// A token is the pool's first page plus one, so that none is null.
void* AutoreleasePoolPush() {
  PoolStack* pools = threadPools();
  const std::uintptr_t firstPage = pools ? pools->open() : 0;
  return reinterpret_cast<void*>(firstPage + 1);  // NOLINT(performance-no-int-to-ptr)
}

void AutoreleasePoolPop(void* token) {
  if (PoolStack* pools = threadPools()) pools->drain(reinterpret_cast<std::uintptr_t>(token) - 1);
}
