#include "platform/NSException.h"

#include <map>
#include <mutex>

#include "platform/NeverDestroyed.h"
#include "platform/OutOfMemory.h"

namespace {

struct ClassMethods {
  std::mutex mutex;
  std::map<std::string_view, void (*)()> byName;
};

ClassMethods& classMethods() {
  static NeverDestroyed<ClassMethods> methods;
  return methods.value;
}

}  // namespace

// Defined here so that the type has one identity in every module that throws or catches it.
NSException::~NSException() = default;

void NSException::setMethod(std::string_view name, Method method) {
  ClassMethods& methods = classMethods();
  const std::scoped_lock lock(methods.mutex);
  raiseIfOutOfMemory([&] { methods.byName[name] = method; });
}

NSException::Method NSException::findMethod(std::string_view name) {
  ClassMethods& methods = classMethods();
  const std::scoped_lock lock(methods.mutex);
  const auto entry = methods.byName.find(name);
  return entry == methods.byName.end() ? nullptr : entry->second;
}
