#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <span>

// Zero-filled room for the length of one call: on the stack for short texts, on the heap for long.
template <class Unit, std::size_t StackUnits>
class ScratchBuffer {
 public:
  std::span<Unit> onStack() { return _stack; }

  // Empty when memory runs out, which is not worth an exception.
  std::span<Unit> onHeap(std::size_t units) noexcept {
    _heap.reset(new (std::nothrow) Unit[units]());
    return {_heap.get(), _heap ? units : 0};
  }

 private:
  std::array<Unit, StackUnits> _stack{};
  std::unique_ptr<Unit[]> _heap;
};
