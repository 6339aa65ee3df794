/*
 * Replaces the global operator new and delete so that a test can make one chosen allocation fail
 * and can count the heap bytes still held. The forms of new defined here end in allocate, which
 * asks the pending AllocationFailure first, and those of delete end in deallocate, so both sides
 * work on one count.
 */
#include "tests/memory/AllocationFailure.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

AllocationFailure* pending = nullptr;
long liveBytes = 0;

void* allocate(std::size_t size) noexcept {
  // Asked before malloc, so a refused request takes no memory and leaves the count alone.
  if (pending && pending->strikes()) return nullptr;
  void* memory = std::malloc(size);
  // Counts what malloc set aside, which can exceed `size`, because deallocate has to find the same
  // figure from the pointer alone. For null it is 0.
  liveBytes += static_cast<long>(malloc_usable_size(memory));
  return memory;
}

void* allocateOrThrow(std::size_t size) {
  if (void* memory = allocate(size)) return memory;
  throw std::bad_alloc();
}

void deallocate(void* memory) noexcept {
  // Has to come before free, after which the block may no longer be asked for its size.
  liveBytes -= static_cast<long>(malloc_usable_size(memory));
  std::free(memory);
}

}  // namespace

AllocationFailure::AllocationFailure(int allowed, bool (*counts)())
    : _allowed(allowed), _counts(counts) {
  pending = this;
}

AllocationFailure::~AllocationFailure() { pending = nullptr; }

long liveHeapBytes() { return liveBytes; }

// Every form, because a sanitizer's own do not forward to one another.
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { deallocate(memory); }
void operator delete[](void* memory) noexcept { deallocate(memory); }
void operator delete(void* memory, std::size_t) noexcept { deallocate(memory); }
void operator delete[](void* memory, std::size_t) noexcept { deallocate(memory); }
