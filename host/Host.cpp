/*
 * Sets up the one host of the process, loads plug-ins into it and makes the objects they ask for.
 * A resolver is a bare function pointer with no room for a context, so it reaches the host through
 * theHost, which the constructor sets.
 */
#include "host/Host.h"

#include <dlfcn.h>

#include "host/Services.h"

namespace standin {
namespace {

Host* theHost = nullptr;

}  // namespace

Host::Host(Settings settings) : _settings(settings) {
  if (std::exchange(theHost, this)) throw std::logic_error("a process has one host");
  offerServices(_services);
}

Host& Host::current() { return *theHost; }

void* Host::resolve(const char* name) {
  const Turn turn(Turn::host);
  return current()._services.resolve(name);
}

void Host::loadPlugin(const char* path) {
  // RTLD_NOW makes an unresolved function fail here and not at its first call.
  void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? dlsym(module, "REALPluginMain") : nullptr;
  if (!entry) throw std::runtime_error(dlerror());
  // Goes through call, so an exception that the entry point raises in the host comes out as a
  // HostException.
  call([entry] { reinterpret_cast<void (*)(HostResolver)>(entry)(resolve); });
}

void Host::registerClass(HostClassRecord& record) {
  // No two classes get the same offset, so a plug-in that mixes up its records is found out.
  record.dataOffset = _pluginClasses.empty()
                          ? std::int64_t{Object::kHeaderSize}
                          : _pluginClasses.back()->dataOffset + _pluginClasses.back()->dataSize;
  _pluginClasses.push_back(&record);
}

// Built-in names are tried first, so a plug-in class of the same name is not reached.
Reference Host::newInstance(const std::string& className) {
  if (className == "Date") return _heap.make<Date>();
  if (className == "MemoryBlock") return _heap.make<MemoryBlock>(_settings.version < 2017.0);
  if (_exceptionClasses.contains(className)) return _heap.make<Exception>(className);
  for (const HostClassRecord* record : _pluginClasses) {
    if (className == record->name) return _heap.make<Instance>(*record);
  }
  return {};
}

std::vector<std::string> Host::referenceErrors() const {
  for (const char* name : {"REALLockObject", "REALUnlockObject", "REALUnlockString"}) {
    if (_services.isWithdrawn(name)) return {};
  }
  return _heap.faultsAndLeaks();
}

}  // namespace standin
