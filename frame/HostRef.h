#pragma once

#include <utility>

#include "frame/HostServices.h"

// Owns one reference to a host value, or none.
//
// The host may throw when it is given a reference back, and a destructor cannot pass that on. So
// the normal path ends with `unlock` or `detach`, and the destructor is there for unwinding.
template <class Handle, auto& unlockService>
class [[nodiscard]] HostRef {
 public:
  // Takes over a reference that the caller owned. Null is allowed.
  explicit HostRef(Handle* owned) noexcept : _handle(owned) {}
  HostRef(const HostRef&) = delete;
  HostRef& operator=(const HostRef&) = delete;

  ~HostRef() {
    try {
      unlock();
    } catch (...) {
      // The exception that is already under way is the one to report.
    }
  }

  Handle* get() const noexcept { return _handle; }
  explicit operator bool() const noexcept { return _handle != nullptr; }

  void swap(HostRef& other) noexcept { std::swap(_handle, other._handle); }

  // Gives the reference back to the host.
  void unlock() {
    if (Handle* handle = detach()) unlockService(handle);
  }

  // Hands the reference to the caller.
  [[nodiscard]] Handle* detach() noexcept { return std::exchange(_handle, nullptr); }

 private:
  Handle* _handle;
};

using ObjectRef = HostRef<REALobjectStruct, services::unlockObject>;
using StringRef = HostRef<REALstringStruct, services::unlockString>;
