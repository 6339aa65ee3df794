#pragma once

#include <cstddef>
#include <vector>

#include "platform/Ref.h"

// An ordered list that holds a reference to each of its objects.
template <class T>
class NSArray : public NSObject {
 public:
  auto begin() const { return _objects.begin(); }
  auto end() const { return _objects.end(); }

 protected:
  std::vector<Ref<T>> _objects;
};

template <class T>
class NSMutableArray : public NSArray<T> {
 public:
  // An empty array, autoreleased, with room for `capacity` objects to begin with.
  static NSMutableArray* arrayWithCapacity(std::size_t capacity) {
    Ref<NSMutableArray> array = alloc<NSMutableArray>();
    raiseIfOutOfMemory([&] { array->_objects.reserve(capacity); });
    return array.autorelease();
  }

  // `object` is not null.
  void addObject(T* object) {
    raiseIfOutOfMemory([&] { this->_objects.push_back(retained(object)); });
  }
};
