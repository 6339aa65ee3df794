#pragma once

#include <functional>
#include <utility>

#include "platform/Ref.h"

// A platform object that tells when it ends.
class Witness : public NSObject {
 public:
  static Ref<Witness> make(std::function<void()> onDealloc) {
    Ref<Witness> witness = alloc<Witness>();
    witness->_onDealloc = std::move(onDealloc);
    return witness;
  }

 private:
  // The callback comes last, so that one that throws leaks nothing.
  void dealloc() override {
    const std::function<void()> onDealloc = std::move(_onDealloc);
    NSObject::dealloc();
    onDealloc();
  }

  std::function<void()> _onDealloc;
};
