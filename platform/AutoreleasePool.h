#pragma once

// Each thread has its own pools, which nest. What is autoreleased while none is open lives until
// the thread ends.
extern "C" {

// Opens a pool on the calling thread. Never fails.
void* AutoreleasePoolPush(void);  // NOLINT(modernize-redundant-void-arg): a C declaration

// Drains and closes the pool of `token` and any still open inside it, on the thread that opened it.
void AutoreleasePoolPop(void* token);
}

// A pool that is open for as long as this object lives.
class AutoreleasePool {
 public:
  AutoreleasePool() = default;
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;
  ~AutoreleasePool() { AutoreleasePoolPop(_token); }

 private:
  void* _token = AutoreleasePoolPush();
};
