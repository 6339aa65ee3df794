#pragma once

#include <atomic>
#include <mutex>

// The token of one piece of run-once work. It lives in static storage.
struct dispatch_once_t {
  std::atomic<bool> done = false;
  std::mutex running;
};

// Runs `work` unless it has completed before; other threads wait for it meanwhile. If it throws,
// the next call tries again, which std::call_once promises too but does not keep on every C
// library.
template <class Work>
void dispatch_once(dispatch_once_t* token, Work work) {
  if (token->done.load(std::memory_order_acquire)) return;
  const std::scoped_lock lock(token->running);
  if (token->done.load(std::memory_order_relaxed)) return;
  work();
  token->done.store(true, std::memory_order_release);
}
