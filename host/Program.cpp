#include "host/Program.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "host/Host.h"

namespace standin {
namespace {

using Handle = REALobjectStruct*;

std::string_view nameOf(const HostClassRecord* record) { return record->name; }
std::string_view nameOf(const HostPropertyRecord& record) { return record.name; }

std::string_view nameOf(const HostMethodRecord& record) {
  const std::string_view declaration = record.declaration;
  return declaration.substr(0, declaration.find_first_of(" ("));
}

template <class Record>
const Record& find(std::span<const Record> records, std::string_view name) {
  for (const Record& record : records) {
    if (nameOf(record) == name) return record;
  }
  throw std::logic_error("the plug-in has no " + std::string(name));
}

const HostMethodRecord& sharedMethodOf(std::string_view className, std::string_view name) {
  const HostClassRecord* record = find(std::span(Host::current().pluginClasses()), className);
  return find(std::span(record->sharedMethods, record->sharedMethodCount), name);
}

const HostMethodRecord& methodOf(const Reference& instance, std::string_view name) {
  const HostClassRecord& record = instance.as<Instance>().record;
  return find(std::span(record.methods, record.methodCount), name);
}

template <class Result, class... Arguments>
Reference call(HostFunction function, Arguments... arguments) {
  return Host::current().call(
      [=] { return reinterpret_cast<Result (*)(Arguments...)>(function)(arguments...); });
}

}  // namespace

Reference construct(std::string_view className) {
  Reference instance = Host::current().newInstance(std::string(className));
  callMethod(instance, "Constructor");
  return instance;
}

Reference callShared(std::string_view className, std::string_view method) {
  return call<Handle>(sharedMethodOf(className, method).function);
}

Reference callShared(std::string_view className, std::string_view method,
                     const Reference& argument) {
  return call<Handle>(sharedMethodOf(className, method).function, argument.handle());
}

Reference callMethod(const Reference& instance, std::string_view method) {
  const HostMethodRecord& record = methodOf(instance, method);
  const bool hasResult = std::string_view(record.declaration).find(" as ") != std::string::npos;
  return hasResult ? call<Handle>(record.function, instance.handle())
                   : call<void>(record.function, instance.handle());
}

Reference getProperty(const Reference& instance, std::string_view property) {
  constexpr std::int64_t kMeaningless = 0x5EED;
  const HostClassRecord& owner = instance.as<Instance>().record;
  const HostPropertyRecord& record =
      find(std::span(owner.properties, owner.propertyCount), property);
  const std::string_view type = record.typeName;
  if (type == "Integer") return call<std::int64_t>(record.getter, instance.handle(), kMeaningless);
  if (type == "String") {
    return call<REALstringStruct*>(record.getter, instance.handle(), kMeaningless);
  }
  return call<Handle>(record.getter, instance.handle(), kMeaningless);
}

void runConstructorMethod(const Reference& instance) {
  const auto method =
      reinterpret_cast<void (*)(Handle)>(methodOf(instance, "Constructor").function);
  runPlugin([&] { method(instance.handle()); });
}

}  // namespace standin
