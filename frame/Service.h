#pragma once

#include "frame/HostState.h"

// When the resolver is asked for a service.
enum class Lookup {
  once,        // At first use. An answer of null is kept too.
  untilFound,  // At each use, until the host gives it.
  everyTime,
};

template <class Signature, Lookup>
class Service;

// A host service, called like a function. When the host lacks it, the call does nothing and answers
// null, 0 or false. What the resolver or the service throws passes to the caller. There is no lock.
template <class Result, class... Arguments, Lookup lookup>
class Service<Result(Arguments...), lookup> {
 public:
  using Function = Result (*)(Arguments...);

  explicit constexpr Service(const char* name) : _name(name) {}

  Result operator()(Arguments... arguments) {
    const Function function = find();
    return function ? function(arguments...) : Result();
  }

  // Null when the host lacks the service.
  Function find() {
    if (!_settled) {
      _function = reinterpret_cast<Function>(gResolver(_name));
      _settled = lookup == Lookup::once || (lookup == Lookup::untilFound && _function);
    }
    return _function;
  }

 private:
  const char* _name;
  Function _function = nullptr;
  bool _settled = false;
};

template <class Signature>
using CachedService = Service<Signature, Lookup::once>;

template <class Signature>
using RetriedService = Service<Signature, Lookup::untilFound>;

template <class Signature>
using UncachedService = Service<Signature, Lookup::everyTime>;
