#pragma once

#include <string_view>
#include <type_traits>

// The name of a method that is found at run time, together with its type.
template <class Signature>
struct Selector {
  std::string_view name;  // In static storage.
};

// What a platform operation throws. It allocates nothing, so it can report that memory ran out.
class NSException {
 public:
  // `reason` is UTF-8 text in static storage.
  explicit NSException(const char* reason) noexcept : _reason(reason) {}
  NSException(const NSException&) = default;
  virtual ~NSException();

  const char* reason() const noexcept { return _reason; }

  // Any module may add a class method, or replace one, for the rest of the process; every module
  // then sees it. These three may be called on any thread.
  template <class Signature>
  static void addClassMethod(Selector<Signature> selector,
                             std::type_identity_t<Signature>* method) {
    setMethod(selector.name, reinterpret_cast<Method>(method));
  }

  template <class Signature>
  static bool respondsToSelector(Selector<Signature> selector) {
    return findMethod(selector.name) != nullptr;
  }

  // Raises an NSException if there is no such method.
  template <class Signature, class... Arguments>
  static auto performSelector(Selector<Signature> selector, const Arguments&... arguments) {
    const Method method = findMethod(selector.name);
    if (!method) throw NSException("NSException has no such class method.");
    return reinterpret_cast<Signature*>(method)(arguments...);
  }

 private:
  using Method = void (*)();
  static void setMethod(std::string_view name, Method method);
  static Method findMethod(std::string_view name);

  const char* _reason;
};
