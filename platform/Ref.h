#pragma once

#include <concepts>
#include <utility>

#include "platform/NSObject.h"
#include "platform/OutOfMemory.h"

// Owns one reference to a platform object, or none.
template <class T>
class [[nodiscard]] Ref {
 public:
  Ref() = default;

  // Takes over a reference that the caller owned. Null is allowed.
  explicit Ref(T* owned) noexcept : _object(owned) {}

  Ref(Ref&& other) noexcept : _object(other.detach()) {}

  template <std::derived_from<T> Derived>
  Ref(Ref<Derived>&& other) noexcept : _object(other.detach()) {}

  Ref& operator=(Ref other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }

  ~Ref() {
    if (_object) CFRelease(_object);
  }

  T* get() const noexcept { return _object; }
  T* operator->() const noexcept { return _object; }
  explicit operator bool() const noexcept { return _object != nullptr; }

  // The setter of a strong property: retains `value`, which may be null, then releases the old one.
  void set(T* value) {
    if (value) value->retain();
    if (T* old = std::exchange(_object, value)) old->release();
  }

  // Hands the reference to the caller.
  [[nodiscard]] T* detach() noexcept { return std::exchange(_object, nullptr); }

  // Hands the reference to the autorelease pool, and answers the object.
  T* autorelease() {
    T* object = detach();
    if (object) object->autorelease();
    return object;
  }

 private:
  T* _object = nullptr;
};

// A reference of its own to a borrowed object, which is not null.
template <class T>
Ref<T> retained(T* object) noexcept {
  object->retain();
  return Ref<T>(object);
}

// A new object with every field empty, ready for one of its initialisers.
template <class T>
Ref<T> alloc() {
  return Ref<T>(raiseIfOutOfMemory([] { return new T; }));
}
