#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/HostTypes.h"

namespace standin {

// Anything that the host counts references to, strings included.
class Object {
 public:
  // A handle is the address of an object's body: this many bytes that are the host's business,
  // followed by whatever data a plug-in class asked for.
  static constexpr std::size_t kHeaderSize = 64;

  explicit Object(std::string className, std::size_t bodySize = kHeaderSize)
      : _className(std::move(className)), _body(bodySize) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::string& className() const { return _className; }
  std::byte* body() { return _body.data(); }

  // The value, as a program would print it.
  virtual std::string text() const { return _className; }

 private:
  std::string _className;
  std::vector<std::byte> _body;
};

class Reference;

// The live objects, by handle. No handle is trusted, so misuse is noticed instead of undefined.
class Heap {
 public:
  Heap() = default;
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;
  ~Heap();

  template <class Kind, class... Arguments>
  Reference make(Arguments&&... arguments);

  // Takes over the caller's reference, or adds one. Null gives nil.
  Reference adopt(void* handle);
  Reference share(void* handle);

  void lock(const void* handle);
  void unlock(const void* handle);

  // Throws if the handle is not that of a live object of this kind.
  template <class Kind>
  Kind& get(const void* handle) {
    const auto entry = _live.find(handle);
    auto* object = entry == _live.end() ? nullptr : dynamic_cast<Kind*>(entry->second.object.get());
    if (!object) failOnBadHandle();
    return *object;
  }

  // Every misuse so far, and every object still alive.
  std::vector<std::string> faultsAndLeaks() const;

 private:
  struct Entry {
    std::unique_ptr<Object> object;
    int references = 1;
  };

  [[noreturn]] void failOnBadHandle();

  std::unordered_map<const void*, Entry> _live;
  std::vector<std::string> _faults;
};

// A variable of the host's program: nil, or one reference to an object. The heap outlives it.
class Reference {
 public:
  Reference() = default;
  Reference(const Reference& other) : _heap(other._heap), _handle(other._handle) {
    if (_handle) _heap->lock(_handle);
  }
  Reference(Reference&& other) noexcept
      : _heap(other._heap), _handle(std::exchange(other._handle, nullptr)) {}
  Reference& operator=(Reference other) noexcept {
    std::swap(_heap, other._heap);
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Reference() {
    if (_handle) _heap->unlock(_handle);
  }

  explicit operator bool() const { return _handle != nullptr; }
  bool operator==(const Reference& other) const { return _handle == other._handle; }

  // Throws for nil, and for an object of another kind.
  template <class Kind>
  Kind& as() const {
    if (!_handle) throw std::logic_error("the reference is nil");
    return _heap->get<Kind>(_handle);
  }

  // Empty for nil.
  std::string text() const { return _handle ? as<Object>().text() : ""; }

  REALobjectStruct* handle() const { return static_cast<REALobjectStruct*>(_handle); }

  // Hands the reference to the plug-in.
  template <class Handle = REALobjectStruct>
  [[nodiscard]] Handle* detach() {
    return static_cast<Handle*>(std::exchange(_handle, nullptr));
  }

 private:
  friend class Heap;
  Reference(Heap* heap, void* handle) : _heap(heap), _handle(handle) {}

  Heap* _heap = nullptr;
  void* _handle = nullptr;
};

template <class Kind, class... Arguments>
Reference Heap::make(Arguments&&... arguments) {
  auto object = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
  void* handle = object->body();
  _live[handle].object = std::move(object);
  return adopt(handle);
}

}  // namespace standin
