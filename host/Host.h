#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/Heap.h"
#include "host/Objects.h"
#include "host/ServiceTable.h"
#include "host/Turn.h"

namespace standin {

struct Settings {
  double version = 2024.0;
  bool isBuiltApplication = true;
  // Whether "PluginNewInstance" also runs the class's "Constructor" method. Hosts differ.
  bool runsConstructorMethodItself = false;
};

// A host exception, as the host's program meets it. what() gives its class and message.
struct HostException : std::runtime_error {
  HostException(Reference exception, Reference result)
      : runtime_error(exception.text()),
        exception(std::move(exception)),
        result(std::move(result)) {}

  Reference exception;
  Reference result;  // What the call returned all the same.
};

// Stands in for Xojo and for the applications that it builds. A plug-in keeps the addresses of its
// host's services for good, so a process has one host, and uses it from one thread.
class Host {
 public:
  explicit Host(Settings settings = {});

  static Host& current();

  // The resolver that a plug-in is given.
  static void* resolve(const char* name);

  // Loads a module for good and calls its entry point. Throws if it cannot.
  void loadPlugin(const char* path);

  const Settings& settings() const { return _settings; }
  ServiceTable& services() { return _services; }
  Heap& heap() { return _heap; }

  // Runs plug-in code and takes over the handle or integer that it returns. Throws a HostException
  // if one was raised meanwhile.
  template <class Call>
  Reference call(Call intoPlugin) {
    using Result = std::invoke_result_t<Call>;
    Reference result;
    if constexpr (std::is_void_v<Result>) {
      runPlugin(intoPlugin);
    } else if constexpr (std::is_integral_v<Result>) {
      result = _heap.make<Integer>(runPlugin(intoPlugin));
    } else {
      result = _heap.adopt(runPlugin(intoPlugin));
    }
    if (_pendingException) throw HostException(takePendingException(), std::move(result));
    return result;
  }

  // The exception stays pending until the call returns. A later one takes its place.
  void raise(Reference exception) { _pendingException = std::move(exception); }
  Reference takePendingException() { return std::move(_pendingException); }

  void setPluginVersion(std::int32_t version) { _pluginVersion = version; }
  std::int32_t pluginVersion() const { return _pluginVersion; }

  // The record outlives the host. The types in its declarations need not be known yet.
  void registerClass(HostClassRecord& record);
  const std::vector<const HostClassRecord*>& pluginClasses() const { return _pluginClasses; }

  void defineExceptionClass(std::string name) { _exceptionClasses.insert(std::move(name)); }

  // Nil for a class that the host does not know.
  Reference newInstance(const std::string& className);

  // To be asked once the program has let go of everything. Empty if every reference was given back
  // exactly once, or if the plug-in was denied the means to keep count.
  std::vector<std::string> referenceErrors() const;

 private:
  Settings _settings;
  ServiceTable _services;
  std::int32_t _pluginVersion = 0;
  std::vector<const HostClassRecord*> _pluginClasses;
  std::set<std::string> _exceptionClasses = {
      "IllegalCastException", "NilObjectException", "OutOfBoundsException",
      "OutOfMemoryException", "RuntimeException",   "UnsupportedOperationException"};
  Heap _heap;  // Ends before the members above: the destructors of its objects may call services.
  Reference _pendingException;
};

}  // namespace standin
