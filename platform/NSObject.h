#pragma once

#include <atomic>
#include <cstdint>

// The root of the reference-counted classes. An object starts with one reference, which belongs to
// whoever made it, and ends when the last one goes. References may come and go on any thread.
//
// Throughout this layer a Ref owns a reference and a plain pointer does not: it is borrowed from
// the object that gave it, or from the autorelease pool where the function says "autoreleased".
// Only the CF functions with Create or Copy in their name give a plain pointer that is owned.
class NSObject {
 public:
  NSObject(const NSObject&) = delete;
  NSObject& operator=(const NSObject&) = delete;

  // The base initialiser. Like every initialiser it answers the object, or null if the object is
  // not to be used; either way the references stay as they are.
  NSObject* init() { return this; }

  void retain() noexcept { _references.fetch_add(1, std::memory_order_relaxed); }

  // Gives up one reference. What `dealloc` raises passes to the caller.
  void release();

  // Hands one reference to the innermost pool of the calling thread. If the pool cannot grow, the
  // reference is given up and an NSException raised.
  void autorelease();

 protected:
  NSObject() = default;
  virtual ~NSObject() = default;

  // Runs when the last reference goes. An override calls this one last, which frees the object.
  virtual void dealloc();

 private:
  std::atomic<std::uint32_t> _references = 1;
};

// Gives up one reference where nothing may be raised, as in a destructor. `object` is not null.
void CFRelease(NSObject* object) noexcept;
