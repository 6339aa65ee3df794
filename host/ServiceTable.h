#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/Turn.h"

namespace standin {

// The host's services by name. Every call passes through the table, so that a test can watch it or
// change what it does. A name that was never offered throws.
class ServiceTable {
 public:
  template <auto function>
  void offer(const std::string& name) {
    using Door = Entrance<function>;
    Service& service = _services[name];
    service = {this, name, reinterpret_cast<void*>(Door::call), std::function(function)};
    Door::service = &service;
  }

  // Null for a service that the host lacks.
  void* resolve(const std::string& name);

  // These two matter only to lookups that are still to come.
  void withdraw(const std::string& name) { _services.at(name).withdrawn = true; }
  void restore(const std::string& name) { _services.at(name).withdrawn = false; }
  bool isWithdrawn(const std::string& name) const { return _services.at(name).withdrawn; }

  // `replacement` has exactly the service's signature.
  template <class Replacement>
  void replace(const std::string& name, Replacement replacement) {
    std::any function = std::function(std::move(replacement));
    std::any& current = _services.at(name).implementation;
    if (function.type() != current.type()) throw std::logic_error("wrong signature for " + name);
    current = std::move(function);
  }

  // `action` runs ahead of the service on each call, and may throw.
  void intercept(const std::string& name, std::function<void()> action) {
    _services.at(name).interception = std::move(action);
  }

  // Keeps the names of all lookups and calls from now on, and forgets earlier ones.
  void startRecording();
  const std::vector<std::string>& lookups() const { return _lookups; }
  const std::vector<std::string>& calls() const { return _calls; }

 private:
  struct Service {
    ServiceTable* table = nullptr;
    std::string name;
    void* address = nullptr;
    std::any implementation;
    std::function<void()> interception = nullptr;
    bool withdrawn = false;
  };

  // The plain function whose address the plug-in is given.
  template <auto function>
  struct Entrance;

  template <class Result, class... Arguments, Result (*function)(Arguments...)>
  struct Entrance<function> {
    static inline Service* service = nullptr;

    static Result call(Arguments... arguments) {
      const Turn turn(Turn::host);
      service->table->enter(*service);
      using Implementation = std::function<Result(Arguments...)>;
      return std::any_cast<Implementation&>(service->implementation)(arguments...);
    }
  };

  void enter(const Service& service);

  std::map<std::string, Service> _services;
  bool _recording = false;
  std::vector<std::string> _lookups;
  std::vector<std::string> _calls;
};

}  // namespace standin
