#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <string_view>

#include "platform/Ref.h"

// A `Base` that shares one allocation with its contents, which `Terminators` NUL bytes follow.
// A large receipt makes hundreds of thousands of strings and data objects, most of a few bytes, and
// the time it takes to load goes with the memory that they touch.
template <class Base, std::size_t Terminators = 0>
class InlineStorage final : public Base {
 public:
  static Ref<Base> copyOf(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<Length>::max()) raiseOutOfMemory();
    const std::size_t size = sizeof(InlineStorage) + bytes.size() + Terminators;
    void* memory = raiseIfOutOfMemory([size] { return operator new(size); });
    char* copy = static_cast<char*>(memory) + sizeof(InlineStorage);
    std::fill_n(std::copy(bytes.begin(), bytes.end(), copy), Terminators, '\0');
    return Ref<Base>(::new (memory) InlineStorage(static_cast<Length>(bytes.size())));
  }

  std::string_view contents() const override {
    return {reinterpret_cast<const char*>(this + 1), _length};
  }

  // Unsized, because the allocation is larger than the class.
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* memory) { ::operator delete(memory); }

 private:
  using Length = std::uint32_t;

  explicit InlineStorage(Length length) noexcept : _length(length) {}

  Length _length;
};
